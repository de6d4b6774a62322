// Dialogs outside test mode: WinProcessDlg runs the queue until the dialog is dismissed, and a
// WM_QUIT that arrives meanwhile ends the dialog and stays for the outer loop.
#include <gtest/gtest.h>

#include "pm/win/pmdlg.h"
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

}  // namespace
