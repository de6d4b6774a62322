// Presentation parameters: setting and querying them, and reading colours and fonts from them.
#include <QFontDatabase>
#include <cstring>

#include "pm/gpi/detail/colors.h"
#include "pm/gpi/detail/fonts.h"
#include "pm/gpi/detail/last_error.h"
#include "pm/win/detail/window.h"

namespace pm::detail {
namespace {

std::optional<LONG> LongParam(const Window& window, ULONG id) {
    auto found = window.presParams.find(id);
    if (found == window.presParams.end() || found->second.size() < sizeof(LONG)) return std::nullopt;
    LONG value = 0;
    std::memcpy(&value, found->second.data(), sizeof value);
    return value;
}

}  // namespace

std::optional<QRgb> PresParamColor(const Window& window, ULONG ppRgb, ULONG ppIndex) {
    if (auto rgb = LongParam(window, ppRgb)) return qRgb((*rgb >> 16) & 0xFF, (*rgb >> 8) & 0xFF, *rgb & 0xFF);
    if (auto index = LongParam(window, ppIndex)) return RgbOfIndex(*index);
    return std::nullopt;
}

QFont PresParamFont(const Window& window, const QFont& fallback) {
    auto found = window.presParams.find(PP_FONTNAMESIZE);
    if (found == window.presParams.end()) return fallback;
    const std::string text(reinterpret_cast<const char*>(found->second.data()),
                           strnlen(reinterpret_cast<const char*>(found->second.data()), found->second.size()));
    const auto dot = text.find('.');
    if (dot == std::string::npos || dot == 0) return fallback;
    int points = 0;
    for (std::size_t i = 0; i < dot; ++i) {
        if (text[i] < '0' || text[i] > '9' || points > 1000) return fallback;
        points = points * 10 + (text[i] - '0');
    }
    QFont font = FontForFace(ToQString(text.substr(dot + 1)));
    if (points > 0) font.setPointSize(points);
    return font;
}

}  // namespace pm::detail

using namespace pm::detail;

BOOL WinSetPresParam(HWND hwnd, ULONG id, ULONG cbParam, PVOID pbParam) {
    Window* window = ValidWindow(hwnd);
    if (window == nullptr) return FALSE;
    if (pbParam == nullptr || cbParam == 0 || cbParam > 4096) {
        SetLastError(PMERR_PARAMETER_OUT_OF_RANGE);
        return FALSE;
    }
    const auto* bytes = static_cast<const BYTE*>(pbParam);
    window->presParams[id] = std::vector<BYTE>(bytes, bytes + cbParam);
    if (window->cls->presParamChanged) window->cls->presParamChanged(*window);
    if (window->widget) window->widget->update();
    if (FindWindow(hwnd)) Send(hwnd, WM_PRESPARAMCHANGED, MPFROMLONG(id), nullptr);
    return TRUE;
}

ULONG WinQueryPresParam(HWND hwnd, ULONG id, ULONG cbBuf, PVOID pbParam) {
    Window* window = ValidWindow(hwnd);
    if (window == nullptr) return 0;
    auto found = window->presParams.find(id);
    if (found == window->presParams.end()) return 0;
    if (pbParam != nullptr && cbBuf >= found->second.size())
        std::memcpy(pbParam, found->second.data(), found->second.size());
    return static_cast<ULONG>(found->second.size());
}
