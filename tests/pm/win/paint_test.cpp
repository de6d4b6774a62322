// Painting: drawing through WinGetPS reaches the window at once, WinBeginPaint draws only what
// was invalid, and resizing invalidates the new part or, for CS_SIZEREDRAW, everything.
#include <gtest/gtest.h>

#include "tests/support/test_window_class.h"

namespace {

class PaintTest : public TestClassWindowTest {
protected:
    HWND Make(PCSZ cls, LONG cx, LONG cy) {
        return Keep(WinCreateWindow(HWND_DESKTOP, cls, "", WS_VISIBLE, 0, 0, cx, cy, 0, HWND_TOP, 1, nullptr, nullptr));
    }
};

TEST_F(PaintTest, DrawingOutsidePaintReachesTheWindow) {
    const HWND hwnd = Make(kTestClass, 40, 30);
    pmtest::Pump();
    const HPS hps = WinGetPS(hwnd);
    ASSERT_NE(hps, 0u);
    RECTL box{5, 5, 10, 10};
    WinFillRect(hps, &box, CLR_GREEN);
    WinReleasePS(hps);
    EXPECT_EQ(pmtest::Pixel(hwnd, 5, 5), 0x00FF00u);
    EXPECT_EQ(pmtest::Pixel(hwnd, 9, 9), 0x00FF00u);
    EXPECT_NE(pmtest::Pixel(hwnd, 10, 10), 0x00FF00u);
    EXPECT_EQ(pmtest::Pixel(hwnd, 40, 0), 0xFF000000u);  // outside
    EXPECT_FALSE(WinReleasePS(hps));
}

TEST_F(PaintTest, BeginPaintDrawsOnlyWhatWasInvalid) {
    const HWND hwnd = Make(kTestClass, 40, 30);
    pmtest::Pump();
    RECTL painted{};
    TestHandler() = [&](HWND window, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
        if (msg != WM_PAINT) return std::nullopt;
        const HPS hps = WinBeginPaint(window, 0, &painted);
        RECTL all{0, 0, 40, 30};
        WinFillRect(hps, &all, CLR_RED);
        WinEndPaint(hps);
        return MRFROMLONG(0);
    };
    RECTL part{0, 0, 20, 10};
    WinInvalidateRect(hwnd, &part, FALSE);
    RECTL update;
    ASSERT_TRUE(WinQueryUpdateRect(hwnd, &update));
    EXPECT_EQ((std::vector<LONG>{update.xLeft, update.yBottom, update.xRight, update.yTop}),
              (std::vector<LONG>{0, 0, 20, 10}));
    pmtest::Pump();
    EXPECT_EQ((std::vector<LONG>{painted.xLeft, painted.yBottom, painted.xRight, painted.yTop}),
              (std::vector<LONG>{0, 0, 20, 10}));
    EXPECT_EQ(pmtest::Pixel(hwnd, 19, 9), 0xFF0000u);
    EXPECT_NE(pmtest::Pixel(hwnd, 20, 9), 0xFF0000u);
    EXPECT_NE(pmtest::Pixel(hwnd, 19, 10), 0xFF0000u);
    EXPECT_FALSE(WinQueryUpdateRect(hwnd, &update));
}

TEST_F(PaintTest, WhatWasDrawnStaysWhenTheWindowGrows) {
    const HWND hwnd = Make(kTestClass, 20, 20);
    pmtest::Pump();
    HPS hps = WinGetPS(hwnd);
    RECTL corner{0, 0, 5, 5};
    WinFillRect(hps, &corner, CLR_BLUE);
    WinReleasePS(hps);
    WinSetWindowPos(hwnd, 0, 0, 0, 30, 40, SWP_SIZE);
    EXPECT_EQ(pmtest::Pixel(hwnd, 0, 0), 0x0000FFu);  // anchored at the lower left
    RECTL update;
    ASSERT_TRUE(WinQueryUpdateRect(hwnd, &update));  // only the new part
    EXPECT_EQ((std::vector<LONG>{update.xLeft, update.yBottom, update.xRight, update.yTop}),
              (std::vector<LONG>{0, 0, 30, 40}));
    const HWND redraw = Make(kRedrawClass, 20, 20);
    pmtest::Pump();
    WinSetWindowPos(redraw, 0, 0, 0, 10, 10, SWP_SIZE);
    ASSERT_TRUE(WinQueryUpdateRect(redraw, &update));  // shrinking invalidates everything
    EXPECT_EQ((std::vector<LONG>{update.xLeft, update.yBottom, update.xRight, update.yTop}),
              (std::vector<LONG>{0, 0, 10, 10}));
}

TEST_F(PaintTest, SizesStayWithinWhatMessagesCarry) {
    const HWND hwnd = Make(kTestClass, 10, 10);
    WinSetWindowPos(hwnd, 0, 0, 0, 40000, 12, SWP_SIZE);
    SWP swp;
    WinQueryWindowPos(hwnd, &swp);
    EXPECT_EQ(swp.cx, 32767);
    const HPS hps = WinGetPS(hwnd);
    RECTL box{32760, 0, 32767, 12};
    EXPECT_TRUE(WinFillRect(hps, &box, CLR_RED));
    WinReleasePS(hps);
}

TEST_F(PaintTest, UpdateWindowPaintsAtOnce) {
    const HWND hwnd = Make(kTestClass, 10, 10);
    pmtest::Pump();
    int paints = 0;
    TestHandler() = [&](HWND, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
        if (msg == WM_PAINT) ++paints;
        return std::nullopt;
    };
    WinInvalidateRect(hwnd, nullptr, FALSE);
    WinUpdateWindow(hwnd);
    EXPECT_EQ(paints, 1);
    pmtest::Pump();
    EXPECT_EQ(paints, 1);
}

TEST_F(PaintTest, AHiddenWindowGetsNoPaintUntilShown) {
    const HWND hwnd = Keep(WinCreateWindow(HWND_DESKTOP, kTestClass, "", 0, 0, 0, 10, 10, 0, HWND_TOP, 1, nullptr, nullptr));
    int paints = 0;
    TestHandler() = [&](HWND, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
        if (msg == WM_PAINT) ++paints;
        return std::nullopt;
    };
    WinInvalidateRect(hwnd, nullptr, FALSE);
    pmtest::Pump();
    EXPECT_EQ(paints, 0);
    WinShowWindow(hwnd, TRUE);
    pmtest::Pump();
    EXPECT_EQ(paints, 1);
}

}  // namespace
