// The Qt font a presentation space draws text with: its selected logical font and character box.
#pragma once

#include <QFont>

#include "pm/gpi/detail/objects.h"

namespace pm::detail {

// The size an image font or the default font gets when its record names none.
constexpr int kDefaultFontPixels = 13;

QFont CurrentFont(const PresentationSpace& ps);

// The face name of the selected logical font, as it was asked for.
QString CurrentFaceName(const PresentationSpace& ps);

}  // namespace pm::detail
