// The standard frame: its controls, their layout through WM_QUERYFRAMECTLCOUNT and
// WM_FORMATFRAME (also with a subclass that adds a tool bar and a status line), commands
// passed on to the client, and closing.
#include <gtest/gtest.h>

#include "pm/gpi/pmgpitest.h"
#include "tests/support/message_log.h"
#include "tests/support/test_window_class.h"

namespace {

constexpr ULONG kStandardFlags = 0x8FB;

class FrameTest : public TestClassWindowTest {
protected:
    HWND MakeFrame() {
        ULONG flags = kStandardFlags;
        frame = Keep(WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, kTestClass, "Gridora", 0, 0, 49, &client));
        return frame;
    }
    SWP PosOf(HWND hwnd) {
        SWP swp{};
        EXPECT_TRUE(WinQueryWindowPos(hwnd, &swp));
        return swp;
    }

    HWND frame = 0, client = 0;
};

TEST_F(FrameTest, TheClientIsCreatedAfterTheScrollBarsInsideTheCall) {
    HWND vscrollInCreate = 0;
    TestHandler() = [&](HWND hwnd, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
        if (msg == WM_CREATE) vscrollInCreate = WinWindowFromID(WinQueryWindow(hwnd, QW_PARENT), FID_VERTSCROLL);
        return std::nullopt;
    };
    MakeFrame();
    ASSERT_NE(frame, 0u);
    EXPECT_EQ(WinWindowFromID(frame, FID_CLIENT), client);
    EXPECT_NE(vscrollInCreate, 0u);
    EXPECT_EQ(vscrollInCreate, WinWindowFromID(frame, FID_VERTSCROLL));
    EXPECT_NE(WinWindowFromID(frame, FID_HORZSCROLL), 0u);
    EXPECT_EQ(WinWindowFromID(frame, FID_MENU), 0u);
    EXPECT_EQ(WinQueryWindowUShort(frame, QWS_ID), 49);
    EXPECT_EQ(pmtest::WindowText(frame), "Gridora");
    EXPECT_TRUE(WinIsWindowVisible(client));
}

TEST_F(FrameTest, SizingTheFrameLaysOutScrollBarsAndClient) {
    MakeFrame();
    WinSetWindowPos(frame, 0, 30, 40, 400, 300, SWP_SIZE | SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
    const LONG cxV = WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL);
    const LONG cyH = WinQuerySysValue(HWND_DESKTOP, SV_CYHSCROLL);
    const SWP c = PosOf(client), v = PosOf(WinWindowFromID(frame, FID_VERTSCROLL)),
              h = PosOf(WinWindowFromID(frame, FID_HORZSCROLL));
    EXPECT_EQ((std::vector<LONG>{c.x, c.y, c.cx, c.cy}), (std::vector<LONG>{0, cyH, 400 - cxV, 300 - cyH}));
    EXPECT_EQ((std::vector<LONG>{v.x, v.y, v.cx, v.cy}), (std::vector<LONG>{400 - cxV, cyH, cxV, 300 - cyH}));
    EXPECT_EQ((std::vector<LONG>{h.x, h.y, h.cx, h.cy}), (std::vector<LONG>{0, 0, 400 - cxV, cyH}));
    const SWP f = PosOf(frame);
    EXPECT_EQ((std::vector<LONG>{f.x, f.y, f.cx, f.cy}), (std::vector<LONG>{30, 40, 400, 300}));
}

// The frame subclass of the main window: a tool bar under the menu bar and a status line at
// the bottom of the client area, added to the frame's own layout.
HWND gMenuBar = 0, gToolBar = 0, gStatus = 0;
LONG gCxVScroll = 0;

MRESULT FrameSubclass(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    auto old = reinterpret_cast<PFNWP>(WinQueryWindowPtr(hwnd, QWL_USER));
    if (msg == WM_QUERYFRAMECTLCOUNT) return MRFROMSHORT(SHORT1FROMMR(old(hwnd, msg, mp1, mp2)) + 2);
    if (msg != WM_FORMATFRAME) return old(hwnd, msg, mp1, mp2);
    const USHORT n = SHORT1FROMMR(old(hwnd, msg, mp1, mp2));
    auto* swp = static_cast<SWP*>(mp1);
    SWP* clientSwp = nullptr;
    SWP* menuSwp = nullptr;
    for (USHORT i = 0; i < n; ++i) {
        if (swp[i].hwnd == WinWindowFromID(hwnd, FID_CLIENT)) clientSwp = &swp[i];
        if (swp[i].hwnd == gMenuBar) menuSwp = &swp[i];
    }
    SWP& tool = swp[n + 1];
    tool.fl = menuSwp->fl;
    tool.hwnd = gToolBar;
    tool.hwndInsertBehind = HWND_TOP;
    tool.cx = clientSwp->cx;
    tool.cy = clientSwp->cy;
    WinSendMsg(gToolBar, WM_ADJUSTWINDOWPOS, &tool, nullptr);
    tool.x = menuSwp->x;
    tool.y = menuSwp->y - tool.cy;
    clientSwp->cy -= tool.cy;
    SWP& status = swp[n];
    status.fl = SWP_SIZE | SWP_MOVE;
    status.hwnd = gStatus;
    status.hwndInsertBehind = HWND_TOP;
    status.cy = menuSwp->cy;
    status.cx = menuSwp->cx - gCxVScroll;
    status.x = clientSwp->x;
    status.y = clientSwp->y;
    clientSwp->cy -= status.cy;
    clientSwp->y += status.cy;
    return MRFROMSHORT(n + 2);
}

TEST_F(FrameTest, ASubclassAddsToolBarAndStatusLineToTheLayout) {
    MakeFrame();
    gStatus = WinCreateWindow(frame, WC_STATIC, "", 0x80000401, 0, 0, 0, 0, frame, HWND_TOP, 60, nullptr, nullptr);
    const PFNWP old = WinSubclassWindow(frame, FrameSubclass);
    WinSetWindowPtr(frame, QWL_USER, reinterpret_cast<PVOID>(old));
    gToolBar = WinLoadMenu(frame, 0, 70);
    gMenuBar = WinLoadMenu(frame, 0, 50);
    ASSERT_NE(gToolBar, 0u);
    ASSERT_NE(gMenuBar, 0u);
    EXPECT_EQ(WinWindowFromID(frame, FID_MENU), gMenuBar);  // the menu bar was loaded last
    gCxVScroll = WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL);
    WinSetWindowPos(frame, 0, 0, 0, 500, 400, SWP_SIZE | SWP_MOVE | SWP_SHOW);

    const LONG cyH = WinQuerySysValue(HWND_DESKTOP, SV_CYHSCROLL);
    const SWP menu = PosOf(gMenuBar), tool = PosOf(gToolBar), status = PosOf(gStatus), c = PosOf(client);
    EXPECT_EQ(menu.y + menu.cy, 400);
    EXPECT_EQ(menu.cx, 500);
    EXPECT_GT(tool.cy, 0);
    EXPECT_EQ(tool.x, 0);
    EXPECT_EQ(tool.y, menu.y - tool.cy);
    EXPECT_EQ(tool.cx, 500 - gCxVScroll);
    EXPECT_EQ((std::vector<LONG>{status.x, status.y, status.cx, status.cy}),
              (std::vector<LONG>{0, cyH, 500 - gCxVScroll, menu.cy}));
    EXPECT_EQ(c.y, status.y + status.cy);
    EXPECT_EQ(c.y + c.cy, tool.y);
    EXPECT_EQ(c.cx, 500 - gCxVScroll);

    // The status line shows its text on its background.
    const LONG background = SYSCLR_DIALOGBACKGROUND;
    WinSetPresParam(gStatus, PP_BACKGROUNDCOLORINDEX, sizeof background, const_cast<LONG*>(&background));
    WinSetWindowText(gStatus, "Start pos=(7, 4)");
    EXPECT_EQ(pmtest::WindowText(gStatus), "Start pos=(7, 4)");
    EXPECT_EQ(pmtest::Pixel(gStatus, status.cx - 2, 1), pmtest::RgbOfIndex(SYSCLR_DIALOGBACKGROUND));

    // The pointer over the status line moves over the frame: the status line lets it through.
    pmtest::Pump();
    MessageLog log;
    pmtest::Mouse(frame, WM_MOUSEMOVE, 5, status.y + 2);
    pmtest::Pump();
    const auto got = log.Of(frame);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].msg, WM_MOUSEMOVE);
    EXPECT_EQ(static_cast<SHORT>(SHORT2FROMMP(got[0].mp1)), status.y + 2);
    POINTL pointer;
    WinQueryPointerPos(HWND_DESKTOP, &pointer);
    WinMapWindowPoints(HWND_DESKTOP, client, &pointer, 1);
    EXPECT_LT(pointer.y, 0);  // below the client
}

TEST_F(FrameTest, CommandsAndScrollMessagesReachTheClient) {
    MakeFrame();
    MessageLog log;
    WinSendMsg(frame, WM_COMMAND, MPFROMSHORT(121), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    WinSendMsg(frame, WM_VSCROLL, MPFROMSHORT(FID_VERTSCROLL), MPFROM2SHORT(0, SB_LINEDOWN));
    WinSendMsg(frame, WM_USER + 100, nullptr, nullptr);
    EXPECT_SEQUENCE(log, client, {WM_COMMAND, sent}, {WM_COMMAND, defwinproc}, {WM_VSCROLL, sent},
                    {WM_VSCROLL, defwinproc}, {WM_USER + 100, sent}, {WM_USER + 100, defwinproc});
}

TEST_F(FrameTest, CloseFromTheSystemMenuReachesTheClientAndEndsTheLoop) {
    MakeFrame();
    pmtest::Pump();
    MessageLog log;
    WinPostMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    EXPECT_TRUE(pmtest::Pump());
    EXPECT_SEQUENCE(log, client, {WM_CLOSE, sent}, {WM_CLOSE, defwinproc});
}

TEST_F(FrameTest, AClientThatKeepsTheWindowOpenStopsTheClose) {
    MakeFrame();
    pmtest::Pump();
    TestHandler() = [](HWND, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
        if (msg == WM_CLOSE) return MRFROMLONG(0);
        return std::nullopt;
    };
    WinPostMsg(frame, WM_CLOSE, nullptr, nullptr);
    EXPECT_FALSE(pmtest::Pump());
    EXPECT_TRUE(WinIsWindow(hab, frame));
}

// The main frame keeps the preview just above itself when its z-order changes.
HWND gPreview = 0;

MRESULT KeepPreviewAbove(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    auto old = reinterpret_cast<PFNWP>(WinQueryWindowPtr(hwnd, QWL_USER));
    if (msg == WM_ADJUSTWINDOWPOS) {
        auto* swp = static_cast<SWP*>(mp1);
        if ((swp->fl & SWP_ZORDER) && WinIsWindowVisible(gPreview)) {
            WinSetWindowPos(gPreview, swp->hwndInsertBehind, 0, 0, 0, 0, SWP_ZORDER);
            swp->hwndInsertBehind = gPreview;
        }
    }
    return old(hwnd, msg, mp1, mp2);
}

TEST_F(FrameTest, AdjustWindowPosCanPlaceTheFrameBehindAnother) {
    MakeFrame();
    ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER;
    gPreview = Keep(WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, kTestClass, "Preview", 0, 0, 400, nullptr));
    WinSetWindowPos(gPreview, HWND_TOP, 0, 0, 200, 200, SWP_SIZE | SWP_SHOW | SWP_ZORDER);
    WinSetWindowPos(frame, 0, 0, 0, 300, 300, SWP_SIZE | SWP_SHOW);
    const PFNWP old = WinSubclassWindow(frame, KeepPreviewAbove);
    WinSetWindowPtr(frame, QWL_USER, reinterpret_cast<PVOID>(old));
    WinSetWindowPos(frame, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
    EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP), gPreview);
    EXPECT_EQ(WinQueryWindow(gPreview, QW_NEXT), frame);
    SWP swp;
    WinQueryWindowPos(frame, &swp);
    EXPECT_EQ(swp.hwndInsertBehind, gPreview);
}

}  // namespace
