# gridora_add_resources(<target> <resource file>)
# Checks the resource file at build time (a fault fails the build with its line) and compiles
# it into <target> as the program's own resources, module 0 (docs/resource-format.md).
# <target> must be an executable or an OBJECT or SHARED library: registration runs at static
# initialisation, and a static library would let the linker drop it. <target> may come from
# another directory.
function(gridora_add_resources target file)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "INTERFACE_LIBRARY")
    message(FATAL_ERROR "gridora_add_resources: ${target} is a ${type}; add the resources to "
                        "the executable or to an OBJECT library")
  endif()
  get_filename_component(input ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(stem ${input} NAME_WE)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_${stem}_resources.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND gridora_rescomp ${input} ${output}
    DEPENDS gridora_rescomp ${input}
    COMMENT "Checking and embedding resources ${file}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
  target_link_libraries(${target} PRIVATE gridora_pm_dos)
  # The rule of a custom command reaches only targets of its own directory.
  get_target_property(target_dir ${target} SOURCE_DIR)
  if(NOT target_dir STREQUAL CMAKE_CURRENT_SOURCE_DIR)
    add_custom_target(${target}_${stem}_resources DEPENDS ${output})
    add_dependencies(${target} ${target}_${stem}_resources)
  endif()
endfunction()
