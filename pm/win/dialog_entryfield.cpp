// Entry fields (WC_ENTRYFIELD): one line of text that is the window text, with a length limit.
#include <QLineEdit>

#include "pm/win/detail/dialog_controls.h"
#include "pm/win/pmdlg.h"

namespace pm::detail {
namespace {

// The platform's limit for a field nobody has set one for.
constexpr int kDefaultTextLimit = 32;

struct EntryFieldState : WindowState {
    bool changed = false;  // since the last EM_QUERYCHANGED
};

void ShowStyle(Window& window) {
    auto* edit = qobject_cast<QLineEdit*>(window.widget.data());
    if (edit == nullptr) return;
    edit->setReadOnly((window.style & ES_READONLY) != 0);
    edit->setFrame((window.style & ES_MARGIN) != 0);
    edit->setEchoMode((window.style & ES_UNREADABLE) ? QLineEdit::Password : QLineEdit::Normal);
    const ULONG align = window.style & (ES_CENTER | ES_RIGHT);
    edit->setAlignment((align == ES_CENTER  ? Qt::AlignHCenter
                        : align == ES_RIGHT ? Qt::AlignRight
                                            : Qt::AlignLeft) |
                       Qt::AlignVCenter);
}

QWidget* CreateEntryField(Window& window, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(kDefaultTextLimit);
    edit->setText(ToQString(window.text));
    window.text = FromQString(edit->text());  // cut to the limit
    ShowStyle(window);
    const HWND hwnd = window.hwnd;
    // Every change, typed or set, becomes the window text and is told to the owner.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [hwnd](const QString& text) {
        Window* field = FindWindow(hwnd);
        if (field == nullptr) return;
        field->text = FromQString(text);
        if (auto* state = field->State<EntryFieldState>()) state->changed = true;
        NotifyOwner(hwnd, EN_CHANGE);
    });
    return edit;
}

MRESULT EntryFieldProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    auto* edit = ControlWidget<QLineEdit>(hwnd);
    if (edit == nullptr) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    switch (msg) {
        case EM_SETTEXTLIMIT:
            edit->setMaxLength(SHORT1FROMMP(mp1));
            return MRFROMLONG(TRUE);
        case EM_QUERYCHANGED: {
            auto* state = FindWindow(hwnd)->State<EntryFieldState>();
            const bool changed = state != nullptr && state->changed;
            if (state != nullptr) state->changed = false;
            return MRFROMLONG(changed ? TRUE : FALSE);
        }
        case EM_SETSEL: {
            const int length = edit->text().size();
            const int first = std::min<int>(SHORT1FROMMP(mp1), length);
            const int last = std::min<int>(SHORT2FROMMP(mp1), length);
            edit->setSelection(first, std::max(last - first, 0));
            return MRFROMLONG(TRUE);
        }
        case EM_QUERYSEL: {
            if (!edit->hasSelectedText()) return MRFROM2SHORT(edit->cursorPosition(), edit->cursorPosition());
            const int first = edit->selectionStart();
            return MRFROM2SHORT(first, first + edit->selectedText().size());
        }
        case EM_SETREADONLY: {
            const bool was = edit->isReadOnly();
            WinSetWindowBits(hwnd, QWL_STYLE, mp1 != nullptr ? ES_READONLY : 0, ES_READONLY);
            return MRFROMLONG(was ? TRUE : FALSE);
        }
        case EM_QUERYREADONLY:
            return MRFROMLONG(edit->isReadOnly() ? TRUE : FALSE);
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

}  // namespace

void RegisterEntryFieldClass() {
    WindowClass cls;
    cls.name = WC_ENTRYFIELD;
    cls.proc = EntryFieldProc;
    cls.createWidget = CreateEntryField;
    cls.makeState = [] { return std::make_unique<EntryFieldState>(); };
    cls.textChanged = [](Window& window) {
        auto* edit = qobject_cast<QLineEdit*>(window.widget.data());
        if (edit == nullptr) return;
        const QString text = ToQString(window.text);
        if (edit->text() != text) edit->setText(text);
        window.text = FromQString(edit->text());  // cut to the limit
    };
    cls.styleChanged = ShowStyle;
    cls.presParamChanged = ShowPresParamFont;
    RegisterLayerClass(std::move(cls));
}

}  // namespace pm::detail
