# Tests of the window core.
gridora_add_test(pm_win_core_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/messages_test.cpp
  LIBS gridora_pm_win)
