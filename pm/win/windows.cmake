# The window core: anchor block, queue, windows, frames, controls, menus, resources, test support.
target_sources(gridora_pm_win PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/accel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core_classes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/def_window_proc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/last_error.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_bar_widget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_load.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_popup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modal_script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pres_params.cpp
  ${CMAKE_CURRENT_LIST_DIR}/queue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resources_win.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scroll_bar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/static_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/surface_widget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_support.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_coords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_create.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_pos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_registry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_text.cpp
)
