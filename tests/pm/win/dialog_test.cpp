// Dialogs from templates: the dialog procedure's round trip, the controls' messages, dialog
// units, the default procedure's keys, and modal calls without an answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pm/win/pmdlg.h"
#include "tests/support/window_fixture.h"

namespace {

// Drives dialogs built from templates and checks what the dialog procedure and the controls
// report. Most modal tests queue an answer first, then call WinDlgBox, which runs that answer
// against the open dialog and turns its return value into the closing command. NewPuzzleProc
// receives a NewPuzzleData through WM_INITDLG, keeps the pointer in the window's QWL_USER slot and
// copies the controls into it on OK, so a test can compare the struct after the dialog is gone.
// Tests that only look at controls use WinLoadDlg, which needs no answer. UnscriptedModalTest
// collects the reported failures in a list, so a dialog that cannot finish can itself be the
// expected outcome.
constexpr ULONG kNewPuzzle = 256;
constexpr ULONG kAbout = 400;

// What the dialog procedure is given and what it reads back on OK.
struct NewPuzzleData {
    LONG rows = 0;
    std::vector<ULONG> messages;  // WM_INITDLG, WM_CONTROL and WM_COMMAND in order
    LONG chosenRows = -1;
    SHORT single = LIT_NONE;
    std::vector<SHORT> multiple;
    std::string entry;
    int inkNotices = 0;
};

// Lists the selected rows in ascending order by passing each hit back as the start of the next
// search. With rows 1 and 3 selected the queries give 1, 3 and then LIT_NONE, which ends the loop;
// with nothing selected the first query ends it and the vector is empty.
std::vector<SHORT> Selected(HWND hwndDlg, ULONG id) {
    std::vector<SHORT> selected;
    for (SHORT at = LIT_FIRST;;) {
        // The reply's half word is unsigned, so it goes back to SHORT before the comparison with
        // the negative LIT_NONE; without the cast the loop would miss its end.
        at = static_cast<SHORT>(SHORT1FROMMR(WinSendDlgItemMsg(hwndDlg, id, LM_QUERYSELECTION, MPFROMSHORT(at), nullptr)));
        if (at == LIT_NONE) return selected;
        selected.push_back(at);
    }
}

MRESULT NewPuzzleProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    // Null until WM_INITDLG has stored the pointer, so the other cases test it before use.
    auto* data = static_cast<NewPuzzleData*>(WinQueryWindowPtr(hwnd, QWL_USER));
    switch (msg) {
        case WM_INITDLG:
            data = static_cast<NewPuzzleData*>(PVOIDFROMMP(mp2));
            // Stored before any control is filled, because a control may notify this procedure
            // while it handles the message, and WM_CONTROL looks the pointer up again.
            WinSetWindowPtr(hwnd, QWL_USER, data);
            data->messages.push_back(msg);
            WinSendDlgItemMsg(hwnd, 258, SPBM_SETCURRENTVALUE, MPFROMLONG(data->rows), nullptr);
            for (const char* name : {"red", "green", "blue", "grey"})
                WinSendDlgItemMsg(hwnd, 266, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(const_cast<char*>(name)));
            // FALSE tells the dialog manager that the procedure did not move the focus itself.
            return MRFROMLONG(FALSE);
        case WM_CONTROL:
            if (data == nullptr) ADD_FAILURE() << "WM_CONTROL before WM_INITDLG";
            // The low half of mp1 is the control's id and the high half its notification code, so
            // only selection changes in list 266 are counted.
            if (data != nullptr && SHORT1FROMMP(mp1) == 266 && SHORT2FROMMP(mp1) == LN_SELECT) ++data->inkNotices;
            return nullptr;
        case WM_COMMAND:
            if (data == nullptr) break;
            // Recorded before the button is examined, so a refused OK and a Cancel both leave an
            // entry.
            data->messages.push_back(msg);
            // Commands other than OK go on to the default procedure, which closes the dialog with
            // the command's id.
            if (SHORT1FROMMP(mp1) != DID_OK) break;
            // The reply says whether the typed text is a valid value. The check comes before the
            // other controls are read, so a refused OK leaves the remaining result fields at their
            // initial values.
            if (!WinSendDlgItemMsg(hwnd, 258, SPBM_QUERYVALUE, MPFROMP(&data->chosenRows), MPFROM2SHORT(0, SPBQ_UPDATEIFVALID)))
                return nullptr;  // stays open, as a dialog with an invalid field does
            // One query is enough here, since this list holds at most one selected row.
            data->single = static_cast<SHORT>(SHORT1FROMMR(WinSendDlgItemMsg(hwnd, 264, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), nullptr)));
            data->multiple = Selected(hwnd, 266);
            char text[64];
            WinQueryDlgItemText(hwnd, 302, sizeof text, text);
            data->entry = text;
            // Comes last: everything has been copied out while the controls still exist.
            WinDismissDlg(hwnd, DID_OK);
            return nullptr;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

class DialogTest : public WindowTest {};

TEST_F(DialogTest, ProcedureRoundTrip) {
    NewPuzzleData data;
    data.rows = 5;
    // Queued before the call below, as WinDlgBox runs the lambda while the dialog is up. The
    // DID_OK it returns reaches NewPuzzleProc as a WM_COMMAND.
    pmtest::Answer(pmtest::Modal::Dialog, [](HWND hwndDlg) -> ULONG {
        LONG shown = 0;
        WinSendDlgItemMsg(hwndDlg, 258, SPBM_QUERYVALUE, MPFROMP(&shown), MPFROM2SHORT(0, SPBQ_DONOTUPDATE));
        EXPECT_EQ(shown, 5) << "WM_INITDLG set the spin button";
        // Sets only the text, so 17 becomes a value no earlier than the query on OK, as with real
        // typing.
        WinSetWindowText(WinWindowFromID(hwndDlg, 258), "17");  // typed by the user
        WinSendDlgItemMsg(hwndDlg, 264, LM_SELECTITEM, MPFROMSHORT(1), MPFROMLONG(TRUE));
        // Two separate selections in the multiple selection list, hence two LN_SELECT notices and
        // the rows {0, 2}.
        WinSendDlgItemMsg(hwndDlg, 266, LM_SELECTITEM, MPFROMSHORT(0), MPFROMLONG(TRUE));
        WinSendDlgItemMsg(hwndDlg, 266, LM_SELECTITEM, MPFROMSHORT(2), MPFROMLONG(TRUE));
        WinSetDlgItemText(hwndDlg, 302, "42");
        return DID_OK;
    });
    const ULONG result = WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, NewPuzzleProc, 0, kNewPuzzle, &data);

    EXPECT_EQ(result, DID_OK);
    EXPECT_EQ(data.messages, (std::vector<ULONG>{WM_INITDLG, WM_COMMAND}));
    EXPECT_EQ(data.chosenRows, 17);
    EXPECT_EQ(data.single, 1);
    EXPECT_EQ(data.multiple, (std::vector<SHORT>{0, 2}));
    EXPECT_EQ(data.entry, "42");
    EXPECT_EQ(data.inkNotices, 2);
    ASSERT_EQ(pmtest::ShownModals().size(), 1u);
    EXPECT_EQ(pmtest::ShownModals()[0].caption, "New puzzle");
    EXPECT_EQ(pmtest::ShownModals()[0].id, kNewPuzzle);
}

TEST_F(DialogTest, InvalidFieldKeepsTheDialogOpenUntilCancel) {
    NewPuzzleData data;
    data.rows = 5;
    pmtest::Answer(pmtest::Modal::Dialog, [](HWND hwndDlg) -> ULONG {
        WinSetWindowText(WinWindowFromID(hwndDlg, 258), "abc");
        // Presses the real button from inside the answer, so the refusal can be observed before
        // the answer returns Cancel.
        WinSendDlgItemMsg(hwndDlg, DID_OK, BM_CLICK, nullptr, nullptr);
        EXPECT_TRUE(WinIsWindowVisible(hwndDlg)) << "the procedure refused OK";
        return DID_CANCEL;
    });
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, NewPuzzleProc, 0, kNewPuzzle, &data), DID_CANCEL);
    // The first WM_COMMAND is the refused OK with "abc" in the field, the second the Cancel that
    // ends the dialog.
    EXPECT_EQ(data.messages, (std::vector<ULONG>{WM_INITDLG, WM_COMMAND, WM_COMMAND}));
}

TEST_F(DialogTest, ControlsFromTheTemplateInDialogUnits) {
    NewPuzzleData data;
    // Loading creates the window and sends WM_INITDLG but runs no modal loop; the dialog stays
    // hidden.
    const HWND hwndDlg = Keep(WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, NewPuzzleProc, 0, kNewPuzzle, &data));
    ASSERT_NE(hwndDlg, 0u);
    EXPECT_FALSE(WinIsWindowVisible(hwndDlg));
    SWP dialog{}, ok{}, cancel{}, spin{};
    WinQueryWindowPos(hwndDlg, &dialog);
    WinQueryWindowPos(WinWindowFromID(hwndDlg, DID_OK), &ok);
    WinQueryWindowPos(WinWindowFromID(hwndDlg, DID_CANCEL), &cancel);
    WinQueryWindowPos(WinWindowFromID(hwndDlg, 258), &spin);
    // 40 units wide at x 10: four times as wide as its distance from the left edge.
    EXPECT_GT(ok.x, 0);
    // Ratios are compared instead of pixels, since the size of a dialog unit depends on the font.
    // At 1.5 pixels a unit, x 10 gives 15 and width 40 gives 60, which is 4 * 15; the tolerance
    // absorbs the rounding that the factor enlarges.
    EXPECT_NEAR(ok.cx, 4 * ok.x, 2);
    EXPECT_NEAR(cancel.x, 6 * ok.x, 2);
    EXPECT_NEAR(dialog.cx, 22 * ok.x, 6);
    // Lower-left origin: the buttons (y 6) are below the spin buttons (y 130).
    EXPECT_LT(ok.y, spin.y);
    EXPECT_LT(spin.y + spin.cy, dialog.cy);
    EXPECT_EQ(pmtest::WindowText(WinWindowFromID(hwndDlg, 267)), "Colours");
    // Both items come from the template, as the procedure fills only list 266.
    EXPECT_EQ(SHORT1FROMMR(WinSendDlgItemMsg(hwndDlg, 264, LM_QUERYITEMCOUNT, nullptr, nullptr)), 2);
}

TEST_F(DialogTest, SpinButtonValueQueries) {
    NewPuzzleData data;
    data.rows = 9;
    const HWND hwndDlg = Keep(WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, NewPuzzleProc, 0, kNewPuzzle, &data));
    ASSERT_NE(hwndDlg, 0u);
    // One typed text with the expected verdict. The value is what the query stores even for an
    // invalid text, namely the last valid one: typing "201" over 9 gives false and 9.
    struct Case {
        ULONG id;
        const char* typed;
        bool valid;
        LONG value;
    };
    // 258 is numeric from 1 to 200 and shows 9; 259 goes over "small", "medium", "large".
    const Case cases[] = {
        {258, "17", true, 17}, {258, " 12 ", true, 12}, {258, "0", false, 9}, {258, "201", false, 9},
        {258, "", false, 9},   {258, "4x", false, 9},   {259, "medium", true, 1}, {259, "huge", false, 0},
    };
    for (const Case& c : cases) {
        const HWND spin = WinWindowFromID(hwndDlg, c.id);
        // Puts a known value back before each case, so an invalid text falls back to 9 or to index
        // 0 and not to the previous case's result.
        WinSendMsg(spin, SPBM_SETCURRENTVALUE, MPFROMLONG(c.id == 258 ? 9 : 0), nullptr);
        WinSetWindowText(spin, c.typed);
        // No case expects -1, so a query that stored nothing would show up.
        LONG value = -1;
        const bool valid = WinSendMsg(spin, SPBM_QUERYVALUE, MPFROMP(&value), MPFROM2SHORT(0, SPBQ_DONOTUPDATE)) != nullptr;
        EXPECT_EQ(valid, c.valid) << c.id << " \"" << c.typed << "\"";
        EXPECT_EQ(value, c.value) << c.id << " \"" << c.typed << "\"";
    }
    const HWND spin = WinWindowFromID(hwndDlg, 258);
    // The refused 201 must also leave the 9 from the loop in place, which the last check of this
    // test relies on.
    EXPECT_FALSE(WinSendMsg(spin, SPBM_SETCURRENTVALUE, MPFROMLONG(201), nullptr)) << "outside the limits";
    WinSetWindowText(spin, "oops");
    LONG value = -1;
    WinSendMsg(spin, SPBM_QUERYVALUE, MPFROMP(&value), MPFROM2SHORT(0, SPBQ_ALWAYSUPDATE));
    EXPECT_EQ(pmtest::WindowText(spin), "9") << "an invalid text is replaced by the value";
}

TEST_F(DialogTest, ListBoxSelectionAndItems) {
    NewPuzzleData data;
    const HWND hwndDlg = Keep(WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, NewPuzzleProc, 0, kNewPuzzle, &data));
    ASSERT_NE(hwndDlg, 0u);
    const HWND multi = WinWindowFromID(hwndDlg, 266);
    // Selected in descending order to show that the query goes by row and not by the order of
    // selection.
    for (SHORT row : {3, 1}) WinSendMsg(multi, LM_SELECTITEM, MPFROMSHORT(row), MPFROMLONG(TRUE));
    EXPECT_EQ(Selected(hwndDlg, 266), (std::vector<SHORT>{1, 3}));
    WinSendMsg(multi, LM_SELECTITEM, MPFROMSHORT(3), MPFROMLONG(FALSE));
    EXPECT_EQ(Selected(hwndDlg, 266), (std::vector<SHORT>{1}));
    // LIT_NONE as the row clears the whole selection in one step.
    WinSendMsg(multi, LM_SELECTITEM, MPFROMSHORT(LIT_NONE), MPFROMLONG(FALSE));
    EXPECT_TRUE(Selected(hwndDlg, 266).empty());
    // Two selections, one deselection and one clearing of the remaining row make four notices.
    EXPECT_EQ(data.inkNotices, 4) << "every change of the selection is told";

    // Single selection: a new selection replaces the old one, whatever the start index.
    const HWND single = WinWindowFromID(hwndDlg, 264);
    WinSendMsg(single, LM_SELECTITEM, MPFROMSHORT(1), MPFROMLONG(TRUE));
    WinSendMsg(single, LM_SELECTITEM, MPFROMSHORT(0), MPFROMLONG(TRUE));
    // In the multiple selection list a start index is searched past; here row 0 is returned
    // although the search starts at 0.
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(single, LM_QUERYSELECTION, MPFROMSHORT(0), nullptr)), 0);
    EXPECT_FALSE(WinSendMsg(single, LM_SELECTITEM, MPFROMSHORT(7), MPFROMLONG(TRUE)));

    // Sorted insertion and texts cut to the buffer.
    WinSendMsg(single, LM_DELETEALL, nullptr, nullptr);
    // Sorting puts them as Apple, fig, pear, so the queries below find "Apple" at 0 and "pear" at
    // 2.
    for (const char* name : {"pear", "Apple", "fig"})
        WinSendMsg(single, LM_INSERTITEM, MPFROMSHORT(LIT_SORTASCENDING), MPFROMP(const_cast<char*>(name)));
    char text[4] = "xxx";
    // Four bytes hold three characters and the terminator; the reply counts the characters without
    // the terminator.
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(single, LM_QUERYITEMTEXT, MPFROM2SHORT(0, sizeof text), MPFROMP(text))), 3);
    EXPECT_STREQ(text, "App");
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(single, LM_QUERYITEMTEXT, MPFROM2SHORT(2, sizeof text), MPFROMP(text))), 3);
    EXPECT_STREQ(text, "pea");
    // Row 9 does not exist: the reply is 0 and the buffer is emptied, so the old "pea" does not
    // remain.
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(single, LM_QUERYITEMTEXT, MPFROM2SHORT(9, sizeof text), MPFROMP(text))), 0);
    EXPECT_STREQ(text, "");
    // The selection made before LM_DELETEALL must not pass to the newly inserted items.
    EXPECT_EQ(static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(single, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), nullptr))),
              LIT_NONE);
}

TEST_F(DialogTest, EntryFieldTextAndLimit) {
    NewPuzzleData data;
    const HWND hwndDlg = Keep(WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, NewPuzzleProc, 0, kNewPuzzle, &data));
    ASSERT_NE(hwndDlg, 0u);
    const HWND entry = WinWindowFromID(hwndDlg, 302);
    EXPECT_EQ(pmtest::WindowText(entry), "12");
    const std::string longText(40, 'x');
    WinSetWindowText(entry, longText.c_str());
    // Forty characters are cut to 32, so the limit applies to text set by the program as well.
    EXPECT_EQ(WinQueryWindowTextLength(entry), 32) << "the platform's default limit";
    WinSendMsg(entry, EM_SETTEXTLIMIT, MPFROMSHORT(4), nullptr);
    WinSetWindowText(entry, "123456");
    char text[16];
    EXPECT_EQ(WinQueryDlgItemText(hwndDlg, 302, sizeof text, text), 4u);
    EXPECT_STREQ(text, "1234");
    WinSendMsg(entry, EM_SETSEL, MPFROM2SHORT(0, 8), nullptr);
    // The requested end 8 lies past the four characters and is pulled back to 4. Both ends come
    // packed in one LONG, so they are compared in one go.
    EXPECT_EQ(LONGFROMMR(WinSendMsg(entry, EM_QUERYSEL, nullptr, nullptr)), LONGFROMMP(MPFROM2SHORT(0, 4)));
    EXPECT_TRUE(WinSendMsg(entry, EM_QUERYCHANGED, nullptr, nullptr));
    // The query before this one also reset the flag, and nothing has changed the text since.
    EXPECT_FALSE(WinSendMsg(entry, EM_QUERYCHANGED, nullptr, nullptr));
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonAndEscCancels) {
    pmtest::Answer(pmtest::Modal::Dialog, [](HWND hwndDlg) -> ULONG {
        pmtest::Key(hwndDlg, KC_VIRTUALKEY, 0, VK_NEWLINE);
        // Handles the key while the answer is still running, so Enter has closed the dialog before
        // the return value is looked at.
        pmtest::Pump();
        return DID_CANCEL;  // no longer counts: Enter ended the dialog
    });
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, nullptr, 0, kAbout, nullptr), DID_OK);
    pmtest::Answer(pmtest::Modal::Dialog, [](HWND hwndDlg) -> ULONG {
        pmtest::Key(hwndDlg, KC_VIRTUALKEY, 0, VK_ESC);
        pmtest::Pump();
        // The opposite of the expected result, so DID_CANCEL below can only come from the Esc key.
        return DID_OK;
    });
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, nullptr, 0, kAbout, nullptr), DID_CANCEL);
}

TEST_F(DialogTest, TemplatesThatCannotBeLoaded) {
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, nullptr, 0, 999, nullptr), DID_ERROR);
    EXPECT_EQ(WinGetLastError(hab), PMERR_RESOURCE_NOT_FOUND);
    // Template 401 fails for a different reason than 999, a window class, and WinLoadDlg reports
    // failure as a null handle where WinDlgBox gives DID_ERROR.
    EXPECT_EQ(WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, nullptr, 0, 401, nullptr), 0u);
    EXPECT_EQ(WinGetLastError(hab), PMERR_INVALID_WINDOW_CLASS);
}

// Modal calls in test mode never block: without an answer, or when the dialog does not end
// on its answer, the failure is reported and the call returns its cancel result at once.
class UnscriptedModalTest : public DialogTest {
protected:
    // Installed after the base setup. The lambda holds this fixture's pointer and appends to
    // failures, so a test can count the reports.
    void SetUp() override {
        DialogTest::SetUp();
        pmtest::SetFailureHook([this](const std::string& what) { failures.push_back(what); });
    }
    std::vector<std::string> failures;
};

TEST_F(UnscriptedModalTest, DialogWithoutAnswer) {
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, nullptr, 0, kAbout, nullptr), DID_CANCEL);
    EXPECT_EQ(failures.size(), 1u);
}

TEST_F(UnscriptedModalTest, DialogThatStaysOpen) {
    NewPuzzleData data;
    pmtest::Answer(pmtest::Modal::Dialog, [](HWND hwndDlg) -> ULONG {
        // An empty spin button is invalid, so NewPuzzleProc refuses the scripted OK; the call then
        // reports one failure and returns DID_CANCEL.
        WinSetWindowText(WinWindowFromID(hwndDlg, 258), "");
        return DID_OK;
    });
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, NewPuzzleProc, 0, kNewPuzzle, &data), DID_CANCEL);
    EXPECT_EQ(failures.size(), 1u);
}

TEST_F(UnscriptedModalTest, AnswerOfAnotherKind) {
    // A message box answer does not serve a dialog, so the result is the same as with no answer
    // queued.
    pmtest::Answer(pmtest::Modal::MessageBox, MBID_OK);
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, nullptr, 0, kAbout, nullptr), DID_CANCEL);
    EXPECT_EQ(failures.size(), 1u);
}

}  // namespace
