// The font dialog on the toolkit's own (non-native) font dialog inside a dialog frame; the
// chosen font goes back as FATTRS of an outline font.
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPointer>
#include <cmath>
#include <map>

#include "pm/gpi/detail/application.h"
#include "pm/gpi/detail/fonts.h"
#include "pm/gpi/detail/last_error.h"
#include "pm/gpi/detail/lasting.h"
#include "pm/win/detail/dialog.h"
#include "pm/win/detail/dialog_controls.h"
#include "pm/win/detail/fontdlg.h"
#include "pm/win/detail/stddlg_frame.h"
#include "pm/win/pmdlg.h"
#include "pm/win/pmstddlg.h"

namespace pm::detail {
namespace {

constexpr ULONG kResetButton = 0x0136;
constexpr double kFixedOne = 65536.0;

// Esc in the toolkit dialog is the frame's Cancel.
class EmbeddedFontDialog : public QFontDialog {
public:
    HWND hwndDlg = 0;

    void reject() override {
        PressDialogButton(hwndDlg, DID_CANCEL);
    }
};

struct FontDialogState {
    PFONTDLG record = nullptr;
    QPointer<EmbeddedFontDialog> dialog;
    QFont initial;
    QString initialFace;  // the face name the caller gave, kept while its font stays chosen
};

std::map<HWND, FontDialogState>& states() {
    static Lasting<std::map<HWND, FontDialogState>> instance;
    return *instance;
}

FontDialogState* StateOf(HWND hwndDlg) {
    auto found = states().find(hwndDlg);
    return found != states().end() && FindWindow(hwndDlg) != nullptr && found->second.dialog ? &found->second
                                                                                              : nullptr;
}

double PointsOf(const QFont& font) {
    if (font.pointSizeF() > 0) return font.pointSizeF();
    return font.pixelSize() > 0 ? font.pixelSize() * 72.0 / GPI_FONT_RESOLUTION : 10.0;
}

// Width classes 1 (ultra-condensed) to 9 (ultra-expanded) from the toolkit's stretch.
USHORT WidthClassOf(int stretch) {
    static constexpr int kStretches[] = {50, 62, 75, 87, 100, 112, 125, 150, 200};
    USHORT widthClass = 1;
    for (int i = 0; i < 9; ++i)
        if (stretch >= kStretches[i]) widthClass = static_cast<USHORT>(i + 1);
    return stretch == 0 ? 5 : widthClass;
}

// Weight classes 1 (ultra-light) to 9 (ultra-bold), 5 normal and 7 bold, from the toolkit's
// weights 100 to 900 (400 normal, 700 bold).
USHORT WeightClassOf(int weight) {
    if (weight <= QFont::Light) return static_cast<USHORT>(std::max(weight, 100) / 100);
    if (weight <= QFont::Medium) return 5;
    return static_cast<USHORT>(std::min(weight, 900) / 100);
}

void FillRecord(FONTDLG& record, const QFont& font, const QString& keptFace) {
    FATTRS attrs = FattrsFromFont(font);
    if (!keptFace.isEmpty()) {
        const QByteArray face = keptFace.toLatin1();
        std::fill(std::begin(attrs.szFacename), std::end(attrs.szFacename), '\0');
        std::memcpy(attrs.szFacename, face.constData(),
                    std::min<std::size_t>(static_cast<std::size_t>(face.size()), sizeof attrs.szFacename - 1));
    }
    record.fAttrs = attrs;
    if (record.pszFamilyname != nullptr && record.usFamilyBufLen > 0)
        CopyCut(attrs.szFacename, record.usFamilyBufLen, record.pszFamilyname);
    const double points = PointsOf(font);
    record.fxPointSize = static_cast<FIXED>(std::lround(points * kFixedOne));
    record.sNominalPointSize = static_cast<SHORT>(std::lround(points * 10));
    record.usWeight = WeightClassOf(font.weight());
    record.usWidth = WidthClassOf(font.stretch());
    const QFontMetrics metrics(font);
    record.lEmHeight = static_cast<LONG>(std::lround(points * GPI_FONT_RESOLUTION / 72.0));
    record.lXHeight = metrics.xHeight();
    record.lExternalLeading = metrics.leading();
}

MRESULT FontDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    FontDialogState* state = StateOf(hwnd);
    if (state != nullptr && msg == WM_COMMAND && SHORT1FROMMP(mp1) == DID_OK) {
        const QFont chosen = state->dialog->currentFont();
        FillRecord(*state->record, chosen, chosen.family() == state->initial.family() ? state->initialFace : QString());
        WinDismissDlg(hwnd, DID_OK);
        return nullptr;
    }
    if (state != nullptr && msg == WM_COMMAND && SHORT1FROMMP(mp1) == kResetButton) {
        state->dialog->setCurrentFont(state->initial);
        return nullptr;
    }
    MRESULT result = WinDefDlgProc(hwnd, msg, mp1, mp2);
    if (msg == WM_SIZE) LayoutStdDialog(hwnd);
    return result;
}

// The family the desktop really uses for a font ("Sans Serif" is only a name for one), as the
// dialog lists families.
QFont Resolved(QFont font) {
    font.setFamily(QFontInfo(font).family());
    return font;
}

// The dialog picks its style entry by name and falls back to the first one ("Oblique" before
// "Book"), so the font names its family's own style of the same slant and weight.
QFont WithStyleName(QFont font) {
    for (const QString& style : QFontDatabase::styles(font.family())) {
        // QFontDatabase::italic() does not count an oblique style; the font does.
        const QFont styled = QFontDatabase::font(font.family(), style, 10);
        if (styled.italic() == font.italic() && styled.bold() == font.bold()) {
            font.setStyleName(style);
            break;
        }
    }
    return font;
}

// The initial font: the attribute record (FNTS_INITFROMFATTRS) or the family name, at the
// point size given.
QFont InitialFont(const FONTDLG& record, QString& face) {
    FATTRS attrs{};
    if (record.fl & FNTS_INITFROMFATTRS) {
        attrs = record.fAttrs;
    } else if (record.pszFamilyname != nullptr) {
        CopyCut(std::string(record.pszFamilyname, strnlen(record.pszFamilyname, record.usFamilyBufLen)),
                sizeof attrs.szFacename, attrs.szFacename);
    }
    face = FaceNameOf(attrs);
    return WithStyleName(Resolved(FontFromFattrs(attrs, record.fxPointSize)));
}

HWND Fail(PFONTDLG pfntd, ERRORID error) {
    if (pfntd != nullptr) pfntd->lSRC = FNTS_ERR_INVALID_PARAMETER;
    SetLastError(error);
    return 0;
}

}  // namespace

bool FontInDialog(HWND hwndDlg, FontChoice& choice) {
    const FontDialogState* state = StateOf(hwndDlg);
    if (state == nullptr) return false;
    const QFont font = state->dialog->currentFont();
    choice.family = FromQString(font.family());
    choice.pointSize = static_cast<FIXED>(std::lround(PointsOf(font) * kFixedOne));
    choice.fsSelection = FattrsFromFont(font).fsSelection;
    return true;
}

bool ChooseFontInDialog(HWND hwndDlg, const FontChoice& choice) {
    FontDialogState* state = StateOf(hwndDlg);
    if (state == nullptr) return false;
    QFont font = Resolved(QFont(ToQString(choice.family)));
    font.setPointSizeF(choice.pointSize / kFixedOne);
    const bool italic = choice.fsSelection & FATTR_SEL_ITALIC;
    const bool bold = choice.fsSelection & FATTR_SEL_BOLD;
    font.setItalic(italic);
    font.setBold(bold);
    font = WithStyleName(font);
    font.setUnderline(choice.fsSelection & FATTR_SEL_UNDERSCORE);
    font.setStrikeOut(choice.fsSelection & FATTR_SEL_STRIKEOUT);
    state->dialog->setCurrentFont(font);
    return true;
}

}  // namespace pm::detail

using namespace pm::detail;

HWND WinFontDlg(HWND hwndParent, HWND hwndOwner, PFONTDLG pfntd) {
    if (pfntd == nullptr || pfntd->cbSize != sizeof(FONTDLG)) return Fail(pfntd, PMERR_PARAMETER_OUT_OF_RANGE);
    EnsureApplication();
    QString face;
    const QFont initial = InitialFont(*pfntd, face);
    auto* toolkit = new EmbeddedFontDialog();
    toolkit->setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::NoButtons);
    toolkit->setCurrentFont(initial);

    std::vector<StdDialogButton> buttons{{DID_OK, "OK", BS_DEFAULT}, {DID_CANCEL, "Cancel", 0}};
    if (pfntd->fl & FNTS_RESETBUTTON) buttons.push_back({kResetButton, "Reset", 0});
    const char* title = pfntd->pszTitle ? pfntd->pszTitle : "Font";
    const HWND hwndDlg = CreateStdDialog(hwndParent, hwndOwner, title, toolkit, buttons, 0,
                                         (pfntd->fl & FNTS_CENTER) != 0, pfntd->x, pfntd->y);
    if (hwndDlg == 0) return Fail(pfntd, WinGetLastError(0));
    toolkit->hwndDlg = hwndDlg;
    std::erase_if(states(), [](const auto& entry) { return FindWindow(entry.first) == nullptr; });
    states()[hwndDlg] = FontDialogState{pfntd, toolkit, toolkit->currentFont(), face};
    MakeDialog(hwndDlg, FontDialogProc);

    const pmtest::Shown shown{pmtest::Modal::FontDialog, "", title, pfntd->fl, 0};
    const ULONG result = RunDialog(hwndDlg, shown, [hwndDlg](ULONG command) {
        PressDialogButton(hwndDlg, command);
    });
    pfntd->lReturn = result == DID_OK ? DID_OK : DID_CANCEL;
    pfntd->lSRC = FNTS_SUCCESSFUL;
    states().erase(hwndDlg);
    WinDestroyWindow(hwndDlg);
    return hwndDlg;
}
