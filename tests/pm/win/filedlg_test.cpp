// The file dialog: the hook's messages in order (WM_INITDLG, LN_SELECT from the file list,
// FDM_VALIDATE), the child window it adds, the chosen name, cancel, and the help button.
#include <gtest/gtest.h>


#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pm/win/pmdlg.h"
#include "pm/win/pmdlgtest.h"
#include "pm/win/pmstddlg.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_fixture.h"

namespace {

// Runs the file dialog against a small temporary directory and checks both the record it fills and
// the messages its hook sees. The fixture creates the files and points the global record at its
// own HookRecord, where SummaryHook logs events in order. Each test prepares a FILEDLG, queues an
// answer that works the open dialog, calls WinFileDlg and then reads lReturn and szFullFile. Where
// the dialog is expected to stay open on its scripted OK, a failure hook collects the report.
constexpr ULONG kSummary = 80;

// What SummaryHook saw during one test, plus the number of refusals it still has to give.
struct HookRecord {
    std::vector<std::string> events;  // "init <directory shown>", "select <text>", "validate <name>"
    int refusals = 1;                 // FDM_VALIDATE answers FALSE this many times first
    ULONG user = 0;
};
// Global because the hook is a plain function without a context argument. It is set only while a
// FileDialogTest is active, and SummaryHook uses it without a null check.
HookRecord* record = nullptr;

// A hook as the open dialog's: a summary line above OK, the selected name shown in it.
MRESULT SummaryHook(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    // For a file dialog QWL_USER holds the caller's FILEDLG, which is why the hook's own log needs
    // another way in.
    auto* fild = static_cast<PFILEDLG>(WinQueryWindowPtr(hwnd, QWL_USER));
    switch (msg) {
        case WM_INITDLG: {
            SWP dialog{}, ok{};
            WinQueryWindowPos(hwnd, &dialog);
            WinQueryWindowPos(WinWindowFromID(hwnd, DID_OK), &ok);
            // With the origin at the lower left, ok.y + ok.cy is the top edge of OK, so the line
            // sits 5 pixels above it. Taking ok.x off the width twice leaves equal margins on both
            // sides.
            WinCreateWindow(hwnd, WC_STATIC, "", WS_VISIBLE | SS_TEXT | DT_VCENTER, ok.x, ok.y + ok.cy + 5,
                            dialog.cx - 2 * ok.x, 25, hwnd, HWND_TOP, kSummary, nullptr, nullptr);
            record->user = fild->ulUser;
            // By now the mask has been split off: a record opened with "*.gdr" shows only the
            // directory here.
            record->events.push_back(std::string("init ") + fild->szFullFile);
            break;
        }
        case WM_CONTROL:
            if (SHORT1FROMMP(mp1) == DID_FILES_LB && SHORT2FROMMP(mp1) == LN_SELECT) {
                // After a deselection no row is found and the text comes back empty, which logs
                // "select " with nothing after it.
                const auto item = SHORT1FROMMR(WinSendDlgItemMsg(hwnd, DID_FILES_LB, LM_QUERYSELECTION,
                                                                 MPFROMSHORT(LIT_FIRST), nullptr));
                char text[128];
                WinSendDlgItemMsg(hwnd, DID_FILES_LB, LM_QUERYITEMTEXT, MPFROM2SHORT(item, sizeof text), MPFROMP(text));
                WinSetDlgItemText(hwnd, kSummary, text);
                record->events.push_back(std::string("select ") + text);
            }
            break;
        case FDM_VALIDATE:
            record->events.push_back(std::string("validate ") + static_cast<const char*>(PVOIDFROMMP(mp1)));
            // Counts down, so with the default of 1 the first OK is refused and the second is
            // accepted.
            if (record->refusals > 0) {
                --record->refusals;
                return MRFROMLONG(FALSE);
            }
            // Both verdicts return directly; passing the message on would let the default
            // procedure's answer replace the hook's.
            return MRFROMLONG(TRUE);
    }
    return WinDefFileDlgProc(hwnd, msg, mp1, mp2);
}

class FileDialogTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        dir = temp.Root();
        std::filesystem::create_directories(dir / "sub");
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before a dialog lists them. Two match "*.gdr" and one does not.
        for (const char* name : {"b.gdr", "a.gdr", "notes.txt"}) std::ofstream(dir / name) << "x";
        record = &hook;
    }
    void TearDown() override {
        // Cleared while the fixture still exists, so the global never points at a destroyed
        // HookRecord.
        record = nullptr;
        WindowTest::TearDown();
    }
    FILEDLG Dialog(ULONG fl, const std::string& fullFile) {
        FILEDLG fild{};
        fild.cbSize = sizeof(FILEDLG);
        fild.fl = fl;
        // The record starts zeroed and the last byte is never written, so the name stays
        // terminated even when it is cut.
        std::strncpy(fild.szFullFile, fullFile.c_str(), CCHMAXFULLFILE - 1);
        return fild;
    }
    // Ends in a slash so that a name or mask can be appended directly.
    std::string Dir() const { return dir.string() + "/"; }

    TempDir temp;
    std::filesystem::path dir;
    HookRecord hook;
};

TEST_F(FileDialogTest, HookMessagesInOrder) {
    FILEDLG fild = Dialog(FDS_OPEN_DIALOG | FDS_HELPBUTTON | FDS_CENTER, Dir() + "*.gdr");
    fild.pfnDlgProc = SummaryHook;
    fild.ulUser = 2;
    pmtest::Answer(pmtest::Modal::FileDialog, [this](HWND hwndDlg) -> ULONG {
        // Neither notes.txt nor the directory "sub" counts among the matching files.
        EXPECT_EQ(SHORT1FROMMR(WinSendDlgItemMsg(hwndDlg, DID_FILES_LB, LM_QUERYITEMCOUNT, nullptr, nullptr)), 2)
            << "the files that match the mask";
        SWP dialog{}, ok{}, summary{};
        WinQueryWindowPos(hwndDlg, &dialog);
        WinQueryWindowPos(WinWindowFromID(hwndDlg, DID_OK), &ok);
        EXPECT_TRUE(WinQueryWindowPos(WinWindowFromID(hwndDlg, kSummary), &summary));
        EXPECT_EQ(summary.y, ok.y + ok.cy + 5);
        EXPECT_GT(summary.cx, 0);
        EXPECT_LE(summary.y + summary.cy, dialog.cy);

        pmtest::FileDialogSelect(hwndDlg, "b.gdr");
        EXPECT_EQ(pmtest::WindowText(WinWindowFromID(hwndDlg, kSummary)), "b.gdr");
        // An empty name clears the selection, which also sends LN_SELECT, so the hook must empty
        // its summary line.
        pmtest::FileDialogSelect(hwndDlg, "");
        EXPECT_EQ(pmtest::WindowText(WinWindowFromID(hwndDlg, kSummary)), "");
        pmtest::FileDialogSelect(hwndDlg, "a.gdr");
        EXPECT_FALSE(pmtest::FileDialogPressOk(hwndDlg)) << "the hook refuses the first time";
        EXPECT_TRUE(WinIsWindowVisible(hwndDlg));
        // The second OK. The hook's refusal is used up by now, so this one is accepted.
        return DID_OK;
    });
    // A nonzero result says only that the dialog ran; the button that ended it is in lReturn.
    ASSERT_NE(WinFileDlg(HWND_DESKTOP, HWND_DESKTOP, &fild), 0u);

    EXPECT_EQ(fild.lReturn, static_cast<LONG>(DID_OK));
    EXPECT_EQ(std::string(fild.szFullFile), Dir() + "a.gdr");
    EXPECT_EQ(hook.user, 2u);
    // The name is validated twice with the same full path, once for the refused OK and once for
    // the accepted one.
    const std::vector<std::string> expected{"init " + Dir(), "select b.gdr", "select ", "select a.gdr",
                                            "validate " + Dir() + "a.gdr", "validate " + Dir() + "a.gdr"};
    EXPECT_EQ(hook.events, expected);
    ASSERT_EQ(pmtest::ShownModals().size(), 1u);
    EXPECT_EQ(pmtest::ShownModals()[0].kind, pmtest::Modal::FileDialog);
    EXPECT_EQ(pmtest::ShownModals()[0].style, FDS_OPEN_DIALOG | FDS_HELPBUTTON | FDS_CENTER);
}

TEST_F(FileDialogTest, SaveAsTakesTheTypedName) {
    FILEDLG fild = Dialog(FDS_SAVEAS_DIALOG | FDS_ENABLEFILELB | FDS_HELPBUTTON | FDS_CENTER, Dir());
    // This name does not exist on disk, which Save As accepts, unlike the open dialog.
    pmtest::AnswerFileDialog(Dir() + "new");
    ASSERT_NE(WinFileDlg(HWND_DESKTOP, HWND_DESKTOP, &fild), 0u);
    EXPECT_EQ(fild.lReturn, static_cast<LONG>(DID_OK));
    EXPECT_EQ(std::string(fild.szFullFile), Dir() + "new");
    EXPECT_EQ(pmtest::ShownModals()[0].caption, "Save As");

    // An existing file is taken as well: the question is the caller's.
    FILEDLG again = Dialog(FDS_SAVEAS_DIALOG, Dir());
    // A bare name is completed with the directory shown, giving Dir() + "b.gdr".
    pmtest::AnswerFileDialog("b.gdr");
    WinFileDlg(HWND_DESKTOP, HWND_DESKTOP, &again);
    EXPECT_EQ(std::string(again.szFullFile), Dir() + "b.gdr");
}

TEST_F(FileDialogTest, CancelKeepsTheName) {
    FILEDLG fild = Dialog(FDS_OPEN_DIALOG, Dir() + "*.gdr");
    pmtest::Answer(pmtest::Modal::FileDialog, [](HWND hwndDlg) -> ULONG {
        // Selects a file first, so the test shows that Cancel discards a pending choice and leaves
        // the mask in the record.
        pmtest::FileDialogSelect(hwndDlg, "a.gdr");
        return DID_CANCEL;
    });
    ASSERT_NE(WinFileDlg(HWND_DESKTOP, HWND_DESKTOP, &fild), 0u);
    EXPECT_EQ(fild.lReturn, static_cast<LONG>(DID_CANCEL));
    EXPECT_EQ(std::string(fild.szFullFile), Dir() + "*.gdr");
}

TEST_F(FileDialogTest, OkEntersADirectoryAndRefusesAMissingFile) {
    std::vector<std::string> failures;
    pmtest::SetFailureHook([&failures](const std::string& what) { failures.push_back(what); });
    FILEDLG fild = Dialog(FDS_OPEN_DIALOG, Dir() + "*.gdr");
    fild.pfnDlgProc = SummaryHook;
    // The hook would now accept any name, so a refusal can only come from the dialog itself.
    hook.refusals = 0;
    pmtest::Answer(pmtest::Modal::FileDialog, [this](HWND hwndDlg) -> ULONG {
        pmtest::FileDialogType(hwndDlg, "sub");
        // OK on a directory moves into it and leaves the dialog open, hence false.
        EXPECT_FALSE(pmtest::FileDialogPressOk(hwndDlg));
        auto* shown = static_cast<PFILEDLG>(WinQueryWindowPtr(hwndDlg, QWL_USER));
        EXPECT_EQ(std::string(shown->szFullFile), Dir() + "sub/") << "the directory shown";
        pmtest::FileDialogType(hwndDlg, "missing.gdr");
        return DID_OK;
    });
    WinFileDlg(HWND_DESKTOP, HWND_DESKTOP, &fild);
    EXPECT_EQ(fild.lReturn, static_cast<LONG>(DID_CANCEL));
    EXPECT_EQ(failures.size(), 1u) << "the dialog stayed open on its scripted OK";
    // The one event is "init": neither OK got as far as the hook.
    EXPECT_EQ(hook.events.size(), 1u) << "no FDM_VALIDATE for a directory or a missing file";
}

// szFullFile holds CCHMAXFULLFILE bytes: a longer name is refused rather than cut to another file's.
TEST_F(FileDialogTest, NameTooLongForTheRecord) {
    // The directory's 200 characters, a slash and the 74 of the file name make 275 before Dir() is
    // added. The length is split over two parts because file systems commonly limit a single name
    // to 255 bytes.
    const std::filesystem::path deep = dir / std::string(200, 'd');
    std::filesystem::create_directories(deep);
    const std::string name = std::string(70, 'n') + ".gdr";
    std::ofstream(deep / name) << "x";
    std::vector<std::string> failures;
    pmtest::SetFailureHook([&failures](const std::string& what) { failures.push_back(what); });
    FILEDLG fild = Dialog(FDS_OPEN_DIALOG, Dir() + "*.gdr");
    fild.pfnDlgProc = SummaryHook;
    hook.refusals = 0;
    pmtest::AnswerFileDialog((deep / name).string());
    WinFileDlg(HWND_DESKTOP, HWND_DESKTOP, &fild);
    EXPECT_EQ(fild.lReturn, static_cast<LONG>(DID_CANCEL));
    // The refused name must not reach the record, not even in part.
    EXPECT_EQ(std::string(fild.szFullFile), Dir() + "*.gdr");
    EXPECT_EQ(hook.events.size(), 1u) << "no FDM_VALIDATE";
    EXPECT_EQ(failures.size(), 1u) << "the dialog stayed open on its scripted OK";
}

TEST_F(FileDialogTest, HelpButtonOnlyWithHelp) {
    const std::string library = (dir / "english.html").string();
    std::ofstream(library) << "<p>help</p>";
    ULONG flags = FCF_TITLEBAR;
    HWND client = 0;
    WinRegisterClass(hab, "FileDialogTestClient", WinDefWindowProc, 0, 0);
    const HWND frame =
        Keep(WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "FileDialogTestClient", "Main", 0, 0, 49, &client));

    FILEDLG fild = Dialog(FDS_OPEN_DIALOG | FDS_HELPBUTTON, Dir() + "*.gdr");
    pmtest::Answer(pmtest::Modal::FileDialog, [](HWND hwndDlg) -> ULONG {
        // FDS_HELPBUTTON alone is not enough: the button appears only when a help instance can be
        // found for the owner.
        EXPECT_EQ(WinWindowFromID(hwndDlg, DID_HELP_PB), 0u) << "no help instance";
        return DID_CANCEL;
    });
    WinFileDlg(HWND_DESKTOP, client, &fild);

    HELPINIT init{};
    init.cb = sizeof(HELPINIT);
    init.pszHelpLibraryName = const_cast<char*>(library.c_str());
    const HWND help = WinCreateHelpInstance(hab, &init);
    // Associated with the frame while the dialog's owner is the client, so the lookup has to climb
    // from the owner to its parent.
    ASSERT_TRUE(WinAssociateHelpInstance(help, frame));
    pmtest::Answer(pmtest::Modal::FileDialog, [help](HWND hwndDlg) -> ULONG {
        const HWND button = WinWindowFromID(hwndDlg, DID_HELP_PB);
        EXPECT_NE(button, 0u);
        // Help opens without ending the dialog, which still needs the DID_CANCEL below.
        WinSendMsg(button, BM_CLICK, nullptr, nullptr);
        EXPECT_TRUE(pmtest::HelpWindowOf(help).shown);
        return DID_CANCEL;
    });
    WinFileDlg(HWND_DESKTOP, client, &fild);
    EXPECT_EQ(fild.lReturn, static_cast<LONG>(DID_CANCEL));
    WinDestroyHelpInstance(help);
}

TEST_F(FileDialogTest, BadRecords) {
    FILEDLG fild = Dialog(FDS_OPEN_DIALOG, Dir());
    fild.cbSize = 328;
    // No answer is queued in this test, since a rejected record must fail before a dialog opens.
    // The error is reported both in lSRC and as the last error.
    EXPECT_EQ(WinFileDlg(HWND_DESKTOP, HWND_DESKTOP, &fild), 0u);
    EXPECT_EQ(fild.lSRC, FDS_ERR_INVALID_PARAMETER);
    EXPECT_EQ(WinGetLastError(hab), PMERR_PARAMETER_OUT_OF_RANGE);
    // Open and Save As exclude each other. The record is built afresh, so its size is valid again
    // and the flags are the only fault.
    fild = Dialog(FDS_OPEN_DIALOG | FDS_SAVEAS_DIALOG, Dir());
    EXPECT_EQ(WinFileDlg(HWND_DESKTOP, HWND_DESKTOP, &fild), 0u);
    EXPECT_TRUE(pmtest::ShownModals().empty());
}

}  // namespace
