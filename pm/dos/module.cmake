# Resource modules: the text resource format, its parser, DosLoadModule/DosFreeModule, and
# gridora_rescomp, the build step that checks and embeds the program's own resources.
target_sources(gridora_pm_dos PRIVATE
  module_load.cpp
  resource_lexer.cpp
  resource_names.cpp
  resource_parse_dialog.cpp
  resource_parse_menu.cpp
  resource_parse_picture.cpp
  resource_parser.cpp
  resource_registry.cpp
  resource_set.cpp
  resource_statement.cpp
)

add_executable(gridora_rescomp resource_compiler.cpp)
target_link_libraries(gridora_rescomp PRIVATE gridora_pm_dos)

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/GridoraResources.cmake)
