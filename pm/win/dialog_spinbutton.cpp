// Spin buttons (WC_SPINBUTTON): a number between limits, or one text of an array; the text in
// the field is the window text and may be invalid until the value is queried.
#include <QLineEdit>
#include <QSpinBox>
#include <climits>
#include <vector>

#include "pm/win/detail/dialog_controls.h"
#include "pm/win/pmdlg.h"

namespace pm::detail {
namespace {

class SpinField : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

    QLineEdit* Edit() const { return lineEdit(); }

    // Text mode when the array is not empty: the value is an index into it.
    std::vector<QString> array;

    // The value the text stands for, when it is a valid one.
    std::optional<int> Parse(const QString& text) const {
        const QString trimmed = text.trimmed();
        if (!array.empty()) {
            for (std::size_t i = 0; i < array.size(); ++i)
                if (array[i] == trimmed) return static_cast<int>(i);
            return std::nullopt;
        }
        bool ok = false;
        const long number = trimmed.toLong(&ok);
        if (!ok || number < minimum() || number > maximum()) return std::nullopt;
        return static_cast<int>(number);
    }

    QString TextOf(int value) const { return textFromValue(value); }
    void ShowValue() { Edit()->setText(textFromValue(value())); }

protected:
    QString textFromValue(int value) const override {
        if (array.empty()) return QSpinBox::textFromValue(value);
        return value >= 0 && static_cast<std::size_t>(value) < array.size() ? array[value] : QString();
    }
    int valueFromText(const QString& text) const override { return Parse(text).value_or(value()); }
    QValidator::State validate(QString& text, int& pos) const override {
        if (array.empty()) return QSpinBox::validate(text, pos);
        return Parse(text) ? QValidator::Acceptable : QValidator::Intermediate;
    }
};

QWidget* CreateSpinButton(Window& window, QWidget* parent) {
    auto* spin = new SpinField(parent);
    spin->setRange(0, INT_MAX);
    spin->setReadOnly((window.style & SPBS_READONLY) != 0);
    spin->setFrame((window.style & SPBS_NOBORDER) == 0);
    const ULONG just = window.style & SPBS_JUSTCENTER;
    spin->setAlignment((just == SPBS_JUSTCENTER ? Qt::AlignHCenter
                        : just == SPBS_JUSTRIGHT ? Qt::AlignRight
                                                 : Qt::AlignLeft) |
                       Qt::AlignVCenter);
    window.text = FromQString(spin->Edit()->text());
    const HWND hwnd = window.hwnd;
    QObject::connect(spin->Edit(), &QLineEdit::textChanged, spin, [hwnd](const QString& text) {
        if (Window* field = FindWindow(hwnd)) field->text = FromQString(text);
    });
    QObject::connect(spin, &QSpinBox::valueChanged, spin, [hwnd] { NotifyOwner(hwnd, SPBN_CHANGE); });
    return spin;
}

bool QueryValue(SpinField& spin, MPARAM buffer, USHORT cchBuffer, USHORT how) {
    const std::optional<int> parsed = spin.Parse(spin.Edit()->text());
    if (parsed && how != SPBQ_DONOTUPDATE) spin.setValue(*parsed);
    if (!parsed && how == SPBQ_ALWAYSUPDATE) spin.ShowValue();
    const int value = parsed.value_or(spin.value());
    if (buffer != nullptr) {
        if (cchBuffer == 0)
            *static_cast<LONG*>(buffer) = value;
        else
            CopyCut(FromQString(spin.TextOf(value)), cchBuffer, static_cast<PSZ>(buffer));
    }
    return parsed.has_value();
}

MRESULT SpinButtonProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    auto* spin = ControlWidget<SpinField>(hwnd);
    if (spin == nullptr) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    switch (msg) {
        case SPBM_SETLIMITS:
        case SPBM_OVERRIDESETLIMITS: {
            const auto upper = static_cast<LONG>(LONGFROMMP(mp1));
            const auto lower = static_cast<LONG>(LONGFROMMP(mp2));
            if (lower > upper) return MRFROMLONG(FALSE);
            spin->array.clear();
            spin->setRange(lower, upper);
            return MRFROMLONG(TRUE);
        }
        case SPBM_QUERYLIMITS:
            if (mp1 != nullptr) *static_cast<LONG*>(mp1) = spin->maximum();
            if (mp2 != nullptr) *static_cast<LONG*>(mp2) = spin->minimum();
            return MRFROMLONG(TRUE);
        case SPBM_SETARRAY: {
            const auto* texts = static_cast<const PCSZ*>(mp1);
            const ULONG count = LONGFROMMP(mp2);
            if (texts == nullptr || count == 0 || count > 32767) return MRFROMLONG(FALSE);
            spin->array.clear();
            for (ULONG i = 0; i < count; ++i) spin->array.push_back(ToQString(texts[i] ? texts[i] : ""));
            spin->setRange(0, static_cast<int>(count) - 1);
            spin->setValue(0);
            spin->ShowValue();
            return MRFROMLONG(TRUE);
        }
        case SPBM_SETCURRENTVALUE: {
            const auto value = static_cast<LONG>(LONGFROMMP(mp1));
            if (value < spin->minimum() || value > spin->maximum()) return MRFROMLONG(FALSE);
            spin->setValue(value);
            spin->ShowValue();  // also when an invalid text stood there for the same value
            return MRFROMLONG(TRUE);
        }
        case SPBM_QUERYVALUE:
            return MRFROMLONG(QueryValue(*spin, mp1, SHORT1FROMMP(mp2), SHORT2FROMMP(mp2)) ? TRUE : FALSE);
        case SPBM_SPINUP:
        case SPBM_SPINDOWN: {
            const int steps = static_cast<int>(LONGFROMMP(mp1));
            spin->stepBy(msg == SPBM_SPINUP ? steps : -steps);
            return MRFROMLONG(TRUE);
        }
        case SPBM_SETTEXTLIMIT:
            spin->Edit()->setMaxLength(SHORT1FROMMP(mp1));
            return MRFROMLONG(TRUE);
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

}  // namespace

void RegisterSpinButtonClass() {
    WindowClass cls;
    cls.name = WC_SPINBUTTON;
    cls.proc = SpinButtonProc;
    cls.createWidget = CreateSpinButton;
    // A text set from outside stands in the field as typed, valid or not.
    cls.textChanged = [](Window& window) {
        auto* spin = dynamic_cast<SpinField*>(window.widget.data());
        if (spin != nullptr && spin->Edit()->text() != ToQString(window.text))
            spin->Edit()->setText(ToQString(window.text));
    };
    cls.presParamChanged = ShowPresParamFont;
    RegisterLayerClass(std::move(cls));
}

}  // namespace pm::detail
