# Tests of the resource parser, the program's own resources and module loading.
gridora_add_test(pm_resource_test
  SOURCES resource_parse_test.cpp resource_module_test.cpp resource_names_test.cpp
          resource_compiler_test.cpp
  LIBS gridora_pm_dos gridora_test_support)
target_compile_definitions(pm_resource_test PRIVATE
  RESOURCE_SAMPLE="${CMAKE_CURRENT_LIST_DIR}/resource_sample.rc"
  RESOURCE_CONSTANTS_HEADER="${PROJECT_SOURCE_DIR}/pm/pmresconst.h"
  RESCOMP="$<TARGET_FILE:gridora_rescomp>")
gridora_add_resources(pm_resource_test resource_sample.rc)
