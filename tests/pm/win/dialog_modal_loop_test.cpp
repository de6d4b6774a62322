// Dialogs outside test mode: WinProcessDlg (and the file dialog) run the queue until the dialog
// is dismissed, and a WM_QUIT that arrives meanwhile ends the dialog and stays for the outer loop.
#include <gtest/gtest.h>

#include "pm/win/pmdlg.h"
#include "pm/win/pmstddlg.h"
#include "pm/win/pmtest.h"

namespace {

constexpr ULONG kAbout = 400;
constexpr ULONG kClick = WM_USER + 1;

// Clicks OK with the pointer once the dialog runs, as the user would.
MRESULT ClickingProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_INITDLG) WinPostMsg(hwnd, kClick, nullptr, nullptr);
    if (msg == kClick) {
        const HWND ok = WinWindowFromID(hwnd, DID_OK);
        pmtest::Mouse(ok, WM_BUTTON1DOWN, 3, 3);
        pmtest::Mouse(ok, WM_BUTTON1UP, 3, 3);
        return nullptr;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

MRESULT QuittingProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_INITDLG) WinPostMsg(0, WM_QUIT, nullptr, nullptr);
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// A file dialog hook that cancels once the dialog runs.
MRESULT CancellingHook(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_INITDLG)
        WinPostMsg(hwnd, WM_COMMAND, MPFROM2SHORT(DID_CANCEL, 0), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
    return WinDefFileDlgProc(hwnd, msg, mp1, mp2);
}

class ModalLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(pmtest::TestMode());
        hab = WinInitialize(0);
        hmq = WinCreateMsgQueue(hab, 0);
    }
    void TearDown() override { WinDestroyMsgQueue(hmq); }
    HAB hab = 0;
    HMQ hmq = 0;
};

TEST_F(ModalLoopTest, ClickOnOkEndsTheDialog) {
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, ClickingProc, 0, kAbout, nullptr), DID_OK);
}

TEST_F(ModalLoopTest, QuitEndsTheDialogAndReachesTheOuterLoop) {
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, QuittingProc, 0, kAbout, nullptr), DID_CANCEL);
    QMSG msg{};
    EXPECT_FALSE(WinGetMsg(hab, &msg, 0, 0, 0));
    EXPECT_EQ(msg.msg, WM_QUIT);
}

TEST_F(ModalLoopTest, FileDialogRunsTheQueueToo) {
    FILEDLG fild{};
    fild.cbSize = sizeof(FILEDLG);
    fild.fl = FDS_OPEN_DIALOG | FDS_CENTER;
    fild.pfnDlgProc = CancellingHook;
    ASSERT_NE(WinFileDlg(HWND_DESKTOP, HWND_DESKTOP, &fild), 0u);
    EXPECT_EQ(fild.lReturn, static_cast<LONG>(DID_CANCEL));
}

}  // namespace
