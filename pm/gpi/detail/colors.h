// Colour indices as RGB: the default 16-colour table and the desktop's system colours.
#pragma once

#include <QRgb>
#include <optional>

#include "pm/pmdef.h"

namespace pm::detail {

// RGB (opaque) of CLR_WHITE, CLR_BLACK, CLR_DEFAULT (the default foreground, black),
// CLR_BACKGROUND..CLR_PALEGRAY and the SYSCLR_* values; nullopt for any other value.
std::optional<QRgb> RgbOfIndex(LONG index);

}  // namespace pm::detail
