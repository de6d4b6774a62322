// The images behind pointer handles.
#pragma once

#include <QImage>

#include "pm/pmdef.h"

namespace pm::detail {

// The pointer's picture (ARGB32, transparent where the pointer is), null for a bad handle.
const QImage* PointerImage(HPOINTER hptr);

}  // namespace pm::detail
