// Strings, menus, accelerator tables and pointers by id from the program's own resources.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/window_fixture.h"

namespace {

using ResourcesTest = WindowTest;

TEST_F(ResourcesTest, StringsAreCutToTheBufferAndNeverWrittenPastIt) {
    struct Case {
        LONG size;
        const char* text;
        LONG length;
    };
    const Case cases[] = {{100, "Hello, world", 12}, {13, "Hello, world", 12}, {12, "Hello, worl", 11},
                          {5, "Hell", 4},           {1, "", 0}};
    for (const Case& c : cases) {
        char buffer[128];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(WinLoadString(hab, 0, 1, c.size, buffer), c.length) << c.size;
        EXPECT_STREQ(buffer, c.text) << c.size;
        EXPECT_EQ(buffer[c.size], '#') << "written past a buffer of " << c.size;
    }
}

TEST_F(ResourcesTest, ACutNeverEndsInsideACharacter) {
    char buffer[8];
    EXPECT_EQ(WinLoadString(hab, 0, 3, 4, buffer), 2);  // "Gr" and not half of the "ü"
    EXPECT_STREQ(buffer, "Gr");
    EXPECT_EQ(WinLoadString(hab, 0, 3, 5, buffer), 4);
    EXPECT_STREQ(buffer, "Gr\xC3\xBC");
}

TEST_F(ResourcesTest, AMissingStringFailsWithAnEmptyBuffer) {
    char buffer[8] = "xxxxxxx";
    EXPECT_EQ(WinLoadString(hab, 0, 999, sizeof buffer, buffer), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(WinGetLastError(hab), PMERR_RESOURCE_NOT_FOUND);
    EXPECT_EQ(WinLoadString(hab, 0, 2, sizeof buffer, buffer), 0);  // an empty string is there
    EXPECT_EQ(WinGetLastError(hab), 0u);
    EXPECT_EQ(WinLoadString(hab, 12345, 1, sizeof buffer, buffer), 0);  // no such module
    EXPECT_NE(WinGetLastError(hab), 0u);
}

TEST_F(ResourcesTest, MissingResourcesFailWithTheLastError) {
    EXPECT_EQ(WinLoadMenu(HWND_OBJECT, 0, 999), 0u);
    EXPECT_EQ(WinGetLastError(hab), PMERR_RESOURCE_NOT_FOUND);
    EXPECT_EQ(WinLoadAccelTable(hab, 0, 999), 0u);
    EXPECT_EQ(WinGetLastError(hab), PMERR_RESOURCE_NOT_FOUND);
    EXPECT_EQ(WinLoadPointer(HWND_DESKTOP, 0, 999), 0u);
    EXPECT_EQ(WinGetLastError(hab), PMERR_RESOURCE_NOT_FOUND);
}

TEST_F(ResourcesTest, APointerBecomesTheFramesIcon) {
    const HPOINTER pointer = WinLoadPointer(HWND_DESKTOP, 0, 49);
    ASSERT_NE(pointer, 0u);
    ULONG flags = FCF_TITLEBAR;
    const HWND frame = Keep(WinCreateStdWindow(HWND_DESKTOP, 0, &flags, nullptr, "Icon", 0, 0, 49, nullptr));
    EXPECT_TRUE(LONGFROMMR(WinSendMsg(frame, WM_SETICON, MPFROMLONG(pointer), nullptr)));
    EXPECT_EQ(LONGFROMMR(WinSendMsg(frame, WM_QUERYICON, nullptr, nullptr)), pointer);
    EXPECT_TRUE(WinDestroyPointer(pointer));
    EXPECT_FALSE(WinDestroyPointer(pointer));
    EXPECT_EQ(WinGetLastError(hab), PMERR_INVALID_HPTR);
}

}  // namespace
