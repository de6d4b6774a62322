// Static controls: text with its alignment (SS_TEXT, DT_*), group boxes and plain rectangles,
// in the colours and font of their presentation parameters. Mouse input passes through them.
#include <QApplication>
#include <QPainter>

#include "pm/gpi/detail/colors.h"
#include "pm/win/detail/controls.h"
#include "pm/win/detail/dialog_controls.h"
#include "pm/win/detail/window.h"

namespace pm::detail {
namespace {

constexpr ULONG kPrimaryStyle = 0x000F;
constexpr int kTextMargin = 2;

Qt::Alignment AlignmentOf(ULONG style) {
    Qt::Alignment alignment = (style & DT_CENTER) ? Qt::AlignHCenter : (style & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    alignment |= (style & DT_VCENTER) ? Qt::AlignVCenter : (style & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
    return alignment;
}

QColor ColorOr(std::optional<QRgb> rgb, LONG fallbackIndex) {
    if (rgb) return QColor(*rgb);
    return QColor(RgbOfIndex(fallbackIndex).value_or(qRgb(0, 0, 0)));
}

class StaticWidget : public QWidget {
public:
    StaticWidget(HWND hwnd, QWidget* parent) : QWidget(parent), hwnd_(hwnd) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const Window* window = FindWindow(hwnd_);
        if (window == nullptr) return;
        QPainter painter(this);
        const auto background = PresParamColor(*window, PP_BACKGROUNDCOLOR, PP_BACKGROUNDCOLORINDEX);
        const QColor foreground = ColorOr(PresParamColor(*window, PP_FOREGROUNDCOLOR, PP_FOREGROUNDCOLORINDEX),
                                          SYSCLR_WINDOWSTATICTEXT);
        const ULONG style = window->style;
        const QString text = ToQString(window->text);
        switch (style & kPrimaryStyle) {
            case SS_TEXT: {
                if (background) painter.fillRect(rect(), QColor(*background));
                painter.setFont(PresParamFont(*window, QApplication::font()));
                painter.setPen(foreground);
                int flags = static_cast<int>(AlignmentOf(style));
                if (style & DT_WORDBREAK) flags |= Qt::TextWordWrap;
                if (style & DT_MNEMONIC) flags |= Qt::TextShowMnemonic;
                painter.drawText(rect().adjusted(kTextMargin, 0, -kTextMargin, 0), flags,
                                 (style & DT_MNEMONIC) ? MnemonicText(window->text) : text);
                break;
            }
            case SS_GROUPBOX: {
                painter.setFont(PresParamFont(*window, QApplication::font()));
                const int half = painter.fontMetrics().height() / 2;
                painter.setPen(ColorOr(std::nullopt, SYSCLR_BUTTONDARK));
                painter.drawRect(rect().adjusted(0, half, -1, -1));
                if (!text.isEmpty()) {
                    const QString title = QLatin1Char(' ') + QString(text).remove(QLatin1Char('~')) + QLatin1Char(' ');
                    const QRect titleRect(8, 0, painter.fontMetrics().horizontalAdvance(title), 2 * half + 1);
                    painter.fillRect(titleRect, background ? QColor(*background) : palette().window().color());
                    painter.setPen(foreground);
                    painter.drawText(titleRect, Qt::AlignCenter, title);
                }
                break;
            }
            case SS_FGNDRECT:
            case SS_FGNDFRAME:
                painter.setPen(foreground);
                if ((style & kPrimaryStyle) == SS_FGNDRECT) painter.fillRect(rect(), foreground);
                else painter.drawRect(rect().adjusted(0, 0, -1, -1));
                break;
            case SS_BKGNDRECT:
            case SS_BKGNDFRAME:
                if (background) painter.fillRect(rect(), QColor(*background));
                break;
            default:
                if (background) painter.fillRect(rect(), QColor(*background));
                break;
        }
    }

private:
    HWND hwnd_;
};

MRESULT StaticProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return WinDefWindowProc(hwnd, msg, mp1, mp2); }

void Repaint(Window& window) {
    if (window.widget) window.widget->update();
}

}  // namespace

void RegisterStaticClass() {
    WindowClass cls;
    cls.name = WC_STATIC;
    cls.proc = StaticProc;
    cls.createWidget = [](Window& window, QWidget* parent) -> QWidget* { return new StaticWidget(window.hwnd, parent); };
    cls.textChanged = Repaint;
    cls.styleChanged = Repaint;
    cls.presParamChanged = Repaint;
    RegisterLayerClass(std::move(cls));
}

}  // namespace pm::detail
