# The window core: anchor block, queue, windows, frames, controls, menus, resources, test support.
target_sources(gridora_pm_win PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/def_window_proc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/last_error.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modal_script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pres_params.cpp
  ${CMAKE_CURRENT_LIST_DIR}/queue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/surface_widget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_coords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_create.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_pos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_registry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_text.cpp
)
