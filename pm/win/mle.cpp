// Multi-line entry fields (WC_MLE): the window text is the field's text; MLS_* styles.
#include <QPlainTextEdit>

#include "pm/win/detail/controls.h"
#include "pm/win/detail/window.h"

namespace pm::detail {
namespace {

struct MleState : WindowState {
    LONG limit = -1;
    bool changed = false;
};

QPlainTextEdit* EditOf(const Window& window) { return dynamic_cast<QPlainTextEdit*>(window.widget.data()); }

void ShowStyle(Window& window) {
    QPlainTextEdit* edit = EditOf(window);
    if (edit == nullptr) return;
    edit->setReadOnly(window.style & MLS_READONLY);
    edit->setLineWrapMode((window.style & MLS_WORDWRAP) ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    edit->setFrameShape((window.style & MLS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
    edit->setVerticalScrollBarPolicy((window.style & MLS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy((window.style & MLS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    edit->setTabChangesFocus(window.style & MLS_IGNORETAB);
    edit->setUndoRedoEnabled(!(window.style & MLS_DISABLEUNDO));
}

void ShowText(Window& window) {
    if (QPlainTextEdit* edit = EditOf(window)) {
        const QSignalBlocker blocker(edit);
        edit->setPlainText(ToQString(window.text));
    }
}

MRESULT MleProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    Window* window = FindWindow(hwnd);
    MleState* state = window ? window->State<MleState>() : nullptr;
    if (state == nullptr) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    switch (msg) {
        case MLM_SETREADONLY: {
            const bool was = (window->style & MLS_READONLY) != 0;
            WinSetWindowBits(hwnd, QWL_STYLE, LONGFROMMP(mp1) ? MLS_READONLY : 0, MLS_READONLY);
            return MRFROMLONG(was);
        }
        case MLM_QUERYREADONLY:
            return MRFROMLONG((window->style & MLS_READONLY) != 0);
        case MLM_QUERYTEXTLENGTH:
            return MRFROMLONG(window->text.size());
        case MLM_SETTEXTLIMIT:
            state->limit = static_cast<LONG>(LONGFROMMP(mp1));
            return nullptr;
        case MLM_QUERYTEXTLIMIT:
            return MRFROMLONG(state->limit);
        case MLM_QUERYCHANGED:
            return MRFROMLONG(state->changed);
        case MLM_SETCHANGED: {
            const bool was = state->changed;
            state->changed = LONGFROMMP(mp1) != 0;
            return MRFROMLONG(was);
        }
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

}  // namespace

void RegisterMleClass() {
    WindowClass cls;
    cls.name = WC_MLE;
    cls.proc = MleProc;
    cls.makeState = [] { return std::make_unique<MleState>(); };
    cls.createWidget = [](Window& window, QWidget* parent) -> QWidget* {
        auto* edit = new QPlainTextEdit(parent);
        const HWND hwnd = window.hwnd;
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [hwnd, edit] {
            Window* target = FindWindow(hwnd);
            if (target == nullptr) return;
            QString text = edit->toPlainText();
            const MleState* state = target->State<MleState>();
            if (state && state->limit >= 0 && text.size() > state->limit) {
                text.truncate(state->limit);
                const QSignalBlocker blocker(edit);
                edit->setPlainText(text);
            }
            target->text = FromQString(text);
            if (auto* mle = target->State<MleState>()) mle->changed = true;
        });
        window.widget = edit;
        ShowStyle(window);
        ShowText(window);
        return edit;
    };
    cls.textChanged = ShowText;
    cls.styleChanged = ShowStyle;
    RegisterLayerClass(std::move(cls));
}

}  // namespace pm::detail
