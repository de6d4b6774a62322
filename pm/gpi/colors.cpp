// Colour indices as RGB: the default table of the 16 indices and the desktop's system colours.
#include "pm/gpi/detail/colors.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>

#include "pm/gpi/detail/application.h"
#include "pm/gpi/pmgpi.h"

namespace pm::detail {

namespace {

// The same table paints the grid, the preview and the colour swatches.
constexpr std::array<QRgb, 16> kDefaultTable = {
    0xFFFFFFFF, 0xFF0000FF, 0xFFFF0000, 0xFFFF00FF, 0xFF00FF00, 0xFF00FFFF, 0xFFFFFF00, 0xFF000000,
    0xFF808080, 0xFF000080, 0xFF800000, 0xFF800080, 0xFF008000, 0xFF008080, 0xFF808000, 0xFFC0C0C0,
};

std::optional<QPalette::ColorRole> RoleOf(LONG index) {
    switch (index) {
    case SYSCLR_WINDOW: return QPalette::Base;
    case SYSCLR_WINDOWTEXT: return QPalette::Text;
    case SYSCLR_DIALOGBACKGROUND: return QPalette::Window;
    case SYSCLR_WINDOWSTATICTEXT: return QPalette::WindowText;
    case SYSCLR_MENU: return QPalette::Window;
    case SYSCLR_MENUTEXT: return QPalette::WindowText;
    case SYSCLR_WINDOWFRAME: return QPalette::Shadow;
    case SYSCLR_HILITEBACKGROUND: return QPalette::Highlight;
    case SYSCLR_HILITEFOREGROUND: return QPalette::HighlightedText;
    case SYSCLR_BUTTONLIGHT: return QPalette::Light;
    case SYSCLR_BUTTONMIDDLE: return QPalette::Button;
    case SYSCLR_BUTTONDARK: return QPalette::Dark;
    case SYSCLR_SHADOW: return QPalette::Shadow;
    default: return std::nullopt;
    }
}

}  // namespace

std::optional<QRgb> RgbOfIndex(LONG index) {
    if (index >= CLR_BACKGROUND && index <= CLR_PALEGRAY) return kDefaultTable[index];
    if (index == CLR_WHITE) return 0xFFFFFFFF;
    if (index == CLR_BLACK || index == CLR_DEFAULT) return 0xFF000000;
    const auto role = RoleOf(index);
    if (!role) return std::nullopt;
    EnsureApplication();
    return QGuiApplication::palette().color(QPalette::Active, *role).rgb() | 0xFF000000u;
}

}  // namespace pm::detail
