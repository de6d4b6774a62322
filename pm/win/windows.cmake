# The window core: anchor block, queue, windows, frames, controls, menus, resources, test support.
target_sources(gridora_pm_win PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/last_error.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modal_script.cpp
)
