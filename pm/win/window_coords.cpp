// Conversions between the platform's lower-left coordinates and the toolkit's, and texts.
#include "pm/win/detail/window.h"

namespace pm::detail {

QRect ToDevice(const Window& window, const RECTL& rect) {
    return QRect(rect.xLeft, window.cy - rect.yTop, rect.xRight - rect.xLeft, rect.yTop - rect.yBottom);
}

RECTL FromDevice(const Window& window, const QRect& rect) {
    return RECTL{rect.left(), window.cy - (rect.top() + rect.height()), rect.left() + rect.width(),
                 window.cy - rect.top()};
}

QPoint ToDevicePoint(const Window& window, LONG x, LONG y) { return QPoint(x, window.cy - 1 - y); }

POINTL FromDevicePoint(const Window& window, const QPoint& point) {
    return POINTL{point.x(), window.cy - 1 - point.y()};
}

QString ToQString(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string FromQString(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace pm::detail
