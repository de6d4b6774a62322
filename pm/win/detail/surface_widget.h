// The widget of a window of a registered class: shows its surface, turns input into messages.
#pragma once

#include <QWidget>

#include "pm/pmdef.h"

namespace pm::detail {

QWidget* MakeSurfaceWidget(HWND hwnd, QWidget* parent);

}  // namespace pm::detail
