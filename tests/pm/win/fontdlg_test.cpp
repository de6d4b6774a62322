// The font dialog: initialising from FATTRS, the 56-byte record it fills, reset and cancel.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pm/win/pmdlg.h"
#include "pm/win/pmdlgtest.h"
#include "pm/win/pmstddlg.h"
#include "tests/support/window_fixture.h"

namespace {

// Opens the font dialog on a prepared FONTDLG and checks what it writes back. Dialog builds the
// record from a FATTRS, an answer reads or changes the choice through the FontChoice helpers, and
// the tests then inspect fAttrs, the sizes and the family buffer. That buffer is the settings' own
// face name, so the FATTRS passed in must outlive the record.
constexpr ULONG kResetButton = 0x0136;

class FontDialogTest : public WindowTest {
protected:
    // As the settings' font command prepares it: the family buffer is the record's own face name.
    FONTDLG Dialog(FATTRS& settingsAttrs, FIXED pointSize) {
        FONTDLG fontDlg{};
        fontDlg.cbSize = sizeof(FONTDLG);
        fontDlg.hpsScreen = WinGetScreenPS(HWND_DESKTOP);
        // Points into the caller's FATTRS, whereas fAttrs below is a copy. A chosen family is
        // therefore written to the settings' face name as well as to the record.
        fontDlg.pszFamilyname = settingsAttrs.szFacename;
        fontDlg.usFamilyBufLen = sizeof settingsAttrs.szFacename;
        fontDlg.fxPointSize = pointSize;
        fontDlg.fl = FNTS_CENTER | FNTS_RESETBUTTON | FNTS_INITFROMFATTRS;
        fontDlg.clrFore = CLR_BLACK;
        fontDlg.clrBack = CLR_WHITE;
        fontDlg.fAttrs = settingsAttrs;
        return fontDlg;
    }
    static FATTRS Face(const char* name, USHORT selection = 0) {
        FATTRS attrs{};
        attrs.usRecordLength = sizeof(FATTRS);
        attrs.fsSelection = selection;
        // Leaves the last byte of the zeroed array alone, so a long name is cut but stays
        // terminated.
        std::strncpy(attrs.szFacename, name, sizeof attrs.szFacename - 1);
        return attrs;
    }
};

TEST_F(FontDialogTest, ChosenFontFillsTheRecord) {
    FATTRS settings = Face("Helv");
    FONTDLG fontDlg = Dialog(settings, MAKEFIXED(10, 0));
    std::string family;
    pmtest::Answer(pmtest::Modal::FontDialog, [&family](HWND hwndDlg) -> ULONG {
        pmtest::FontChoice shown;
        EXPECT_TRUE(pmtest::FontDialogFont(hwndDlg, shown));
        EXPECT_EQ(shown.pointSize, MAKEFIXED(10, 0));
        family = shown.family;
        // Passes back the family that was shown and changes only size and style, so the face name
        // check below covers an unchanged family.
        pmtest::FontDialogChoose(hwndDlg, {shown.family, MAKEFIXED(12, 0), FATTR_SEL_BOLD | FATTR_SEL_ITALIC});
        return DID_OK;
    });
    ASSERT_NE(WinFontDlg(HWND_DESKTOP, HWND_DESKTOP, &fontDlg), 0u);
    EXPECT_EQ(fontDlg.lReturn, static_cast<LONG>(DID_OK));

    const FATTRS& attrs = fontDlg.fAttrs;
    EXPECT_EQ(attrs.usRecordLength, 56);
    EXPECT_EQ(attrs.fsFontUse, FATTR_FONTUSE_OUTLINE);
    EXPECT_EQ(attrs.fsSelection & (FATTR_SEL_BOLD | FATTR_SEL_ITALIC), FATTR_SEL_BOLD | FATTR_SEL_ITALIC);
    EXPECT_STREQ(attrs.szFacename, "Helv") << "the same family keeps the face name it was given";
    // A point is 1/72 inch, so 12 * 96 / 72 gives 16 pixels.
    EXPECT_EQ(attrs.lMaxBaselineExt, 16) << "12 points at 96 dots per inch";
    EXPECT_EQ(fontDlg.fxPointSize, MAKEFIXED(12, 0));
    // Counted in tenths of a point: 12 * 10.
    EXPECT_EQ(fontDlg.sNominalPointSize, 120);
    EXPECT_EQ(fontDlg.usWeight, 7u);
    EXPECT_STREQ(fontDlg.pszFamilyname, "Helv");
    // Everything but the record's own bytes lies where the stored form has it.
    unsigned char bytes[sizeof(FATTRS)];
    std::memcpy(bytes, &attrs, sizeof bytes);
    // Puts the two bytes together low byte first, which fixes the stored byte order as well as the
    // offset.
    EXPECT_EQ(bytes[0] | bytes[1] << 8, 56);
    // The last two of the 56 bytes, so padding anywhere before them would be noticed.
    EXPECT_EQ(bytes[54] | bytes[55] << 8, FATTR_FONTUSE_OUTLINE);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes + 8)), "Helv");
    EXPECT_FALSE(family.empty());
}

TEST_F(FontDialogTest, AnotherFamilyIsNamedAsChosen) {
    FATTRS settings = Face("System VIO");
    FONTDLG fontDlg = Dialog(settings, MAKEFIXED(9, 0));
    pmtest::FontChoice initial, chosen;
    pmtest::Answer(pmtest::Modal::FontDialog, [&](HWND hwndDlg) -> ULONG {
        pmtest::FontDialogFont(hwndDlg, initial);
        pmtest::FontDialogChoose(hwndDlg, {"Serif", MAKEFIXED(9, 0), 0});
        // Read back after choosing, because "Serif" may resolve to a family with another name on
        // this desktop; the record is compared with the resolved name.
        pmtest::FontDialogFont(hwndDlg, chosen);
        return DID_OK;
    });
    WinFontDlg(HWND_DESKTOP, HWND_DESKTOP, &fontDlg);
    EXPECT_EQ(fontDlg.lReturn, static_cast<LONG>(DID_OK));
    // If both names resolved to one family, the checks below would prove nothing, so the test
    // stops here.
    ASSERT_NE(initial.family, chosen.family) << "the desktop's monospace and serif fonts differ";
    EXPECT_EQ(std::string(fontDlg.fAttrs.szFacename), chosen.family);
    EXPECT_EQ(std::string(fontDlg.pszFamilyname), chosen.family);
}

// The desktop's monospace family lists "Oblique" before its upright "Book": the dialog must
// still open on the upright style it was given, so that choosing only a size keeps it.
TEST_F(FontDialogTest, AnUprightFontOpensUpright) {
    FATTRS settings = Face("System VIO");
    FONTDLG fontDlg = Dialog(settings, MAKEFIXED(10, 0));
    pmtest::FontChoice initial;
    pmtest::Answer(pmtest::Modal::FontDialog, [&initial](HWND hwndDlg) -> ULONG {
        pmtest::FontDialogFont(hwndDlg, initial);
        return DID_OK;
    });
    WinFontDlg(HWND_DESKTOP, HWND_DESKTOP, &fontDlg);
    EXPECT_EQ(initial.fsSelection & (FATTR_SEL_ITALIC | FATTR_SEL_BOLD), 0);
    // OK without any change must not add a style the caller did not ask for.
    EXPECT_EQ(fontDlg.fAttrs.fsSelection & (FATTR_SEL_ITALIC | FATTR_SEL_BOLD), 0);
}

TEST_F(FontDialogTest, ResetAndCancel) {
    FATTRS settings = Face("Helv", FATTR_SEL_UNDERSCORE);
    FONTDLG fontDlg = Dialog(settings, MAKEFIXED(11, 0));
    // A full copy taken before the call, so that the cancelled record can be compared byte by
    // byte.
    const FATTRS before = fontDlg.fAttrs;
    pmtest::Answer(pmtest::Modal::FontDialog, [](HWND hwndDlg) -> ULONG {
        pmtest::FontChoice initial, reset;
        pmtest::FontDialogFont(hwndDlg, initial);
        EXPECT_EQ(initial.fsSelection & FATTR_SEL_UNDERSCORE, FATTR_SEL_UNDERSCORE) << "FNTS_INITFROMFATTRS";
        // Moves away from the initial state in size, 11 to 20 points, and drops the underscore, so
        // the reset has something to undo.
        pmtest::FontDialogChoose(hwndDlg, {initial.family, MAKEFIXED(20, 0), 0});
        WinSendDlgItemMsg(hwndDlg, kResetButton, BM_CLICK, nullptr, nullptr);
        pmtest::FontDialogFont(hwndDlg, reset);
        EXPECT_EQ(reset.pointSize, MAKEFIXED(11, 0));
        // The dialog has been changed and reset by now; Cancel must still leave the record as it
        // was.
        return DID_CANCEL;
    });
    ASSERT_NE(WinFontDlg(HWND_DESKTOP, HWND_DESKTOP, &fontDlg), 0u);
    EXPECT_EQ(fontDlg.lReturn, static_cast<LONG>(DID_CANCEL));
    EXPECT_EQ(std::memcmp(&fontDlg.fAttrs, &before, sizeof before), 0);
    EXPECT_EQ(fontDlg.fxPointSize, MAKEFIXED(11, 0));

    fontDlg.cbSize = 168;
    // The size is checked before a dialog opens, so no answer is queued for this call.
    EXPECT_EQ(WinFontDlg(HWND_DESKTOP, HWND_DESKTOP, &fontDlg), 0u);
    EXPECT_EQ(WinGetLastError(hab), PMERR_PARAMETER_OUT_OF_RANGE);
    WinReleasePS(fontDlg.hpsScreen);
}

}  // namespace
