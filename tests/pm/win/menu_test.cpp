// Menus: attributes through submenus, inserting and deleting items, conditional cascades,
// bitmap items of the tool bar, choosing items, accelerators and scripted popup menus.
#include <gtest/gtest.h>

#include "tests/support/message_log.h"
#include "tests/support/test_window_class.h"
#include "tests/support/window_fixture.h"

namespace {

class MenuTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        RegisterTestClasses(hab);
        ULONG flags = 0x8FB;
        frame = Keep(WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, kTestClass, "Menus", 0, 0, 49, &client));
        menuBar = WinLoadMenu(frame, 0, 50);
        ASSERT_NE(menuBar, 0u);
        WinSetWindowPos(frame, 0, 0, 0, 400, 300, SWP_SIZE | SWP_SHOW);
        pmtest::Pump();
    }
    HWND Submenu(HWND menu, USHORT id) {
        MENUITEM mi{};
        EXPECT_TRUE(LONGFROMMR(WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(id, TRUE), &mi)));
        return mi.hwndSubMenu;
    }
    ULONG Attr(USHORT id) { return LONGFROMMR(WinSendMsg(menuBar, MM_QUERYITEMATTR, MPFROM2SHORT(id, TRUE), MPFROMSHORT(0xFFFF))); }

    HWND frame = 0, client = 0, menuBar = 0;
};

TEST_F(MenuTest, AttributesAreSetInsideSubmenusWhenSearching) {
    ASSERT_TRUE(LONGFROMMR(WinSendMsg(menuBar, MM_SETITEMATTR, MPFROM2SHORT(102, TRUE),
                                      MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED))));
    EXPECT_EQ(pmtest::MenuItemAttributes(menuBar, 102), static_cast<LONG>(MIA_DISABLED));
    EXPECT_FALSE(WinIsMenuItemEnabled(menuBar, 102));
    WinCheckMenuItem(menuBar, 130, TRUE);
    EXPECT_TRUE(WinIsMenuItemChecked(menuBar, 130));
    EXPECT_EQ(Attr(130), MIA_CHECKED);
    WinCheckMenuItem(menuBar, 130, FALSE);
    EXPECT_EQ(Attr(130), 0u);
    // Without the search only the menu's own items count.
    EXPECT_FALSE(LONGFROMMR(WinSendMsg(menuBar, MM_SETITEMATTR, MPFROM2SHORT(103, FALSE),
                                       MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED))));
    EXPECT_EQ(pmtest::MenuItemAttributes(menuBar, 103), 0);
    EXPECT_EQ(pmtest::MenuItemAttributes(menuBar, 999), -1);
}

TEST_F(MenuTest, ItemsAreInsertedAtTheEndAndDeletedUntilNoneRemain) {
    const HWND colours = Submenu(menuBar, 210);
    ASSERT_NE(colours, 0u);
    const char* names[] = {"White\tAlt-1", "Blue\tAlt-2", "Red\tAlt-3"};
    for (USHORT i = 0; i < 3; ++i) {
        MENUITEM mi{MIT_END, MIS_TEXT, 0, static_cast<USHORT>(210 + i), 0, 0};
        EXPECT_EQ(SHORT1FROMMR(WinSendMsg(colours, MM_INSERTITEM, &mi, const_cast<char*>(names[i]))), i);
    }
    EXPECT_EQ(pmtest::MenuItemIds(colours), (std::vector<USHORT>{210, 211, 212}));
    EXPECT_EQ(pmtest::MenuItemText(menuBar, 211), "Blue\tAlt-2");
    char text[8];
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(colours, MM_QUERYITEMTEXT, MPFROM2SHORT(212, sizeof text), text)), 7);
    EXPECT_STREQ(text, "Red\tAlt");
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(colours, MM_QUERYITEMCOUNT, nullptr, nullptr)), 3);
    int deletes = 0;
    for (USHORT id = 210; SHORT1FROMMR(WinSendMsg(colours, MM_DELETEITEM, MPFROM2SHORT(id, TRUE), nullptr)) != 0; ++id)
        ++deletes;
    EXPECT_EQ(deletes, 2);  // the third delete reports that nothing remains
    EXPECT_TRUE(pmtest::MenuItemIds(colours).empty());
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(colours, MM_DELETEITEM, MPFROM2SHORT(210, TRUE), nullptr)), 0);
}

TEST_F(MenuTest, AConditionalCascadeKeepsItsStyleAndDefaultItem) {
    const HWND newMenu = Submenu(menuBar, 101);
    ASSERT_NE(newMenu, 0u);
    WinSetWindowBits(newMenu, QWL_STYLE, MS_CONDITIONALCASCADE, MS_CONDITIONALCASCADE);
    WinSendMsg(newMenu, MM_SETDEFAULTITEMID, MPFROMSHORT(102), nullptr);
    EXPECT_TRUE(WinQueryWindowULong(newMenu, QWL_STYLE) & MS_CONDITIONALCASCADE);
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(newMenu, MM_QUERYDEFAULTITEMID, nullptr, nullptr)), 102);
}

TEST_F(MenuTest, TheToolBarIsARowOfBitmapItems) {
    const HWND toolBar = WinLoadMenu(frame, 0, 70);
    ASSERT_NE(toolBar, 0u);
    EXPECT_NE(pmtest::MenuItemHandle(toolBar, 102), 0u);
    EXPECT_EQ(pmtest::MenuItemHandle(toolBar, 250), 0u);  // bitmap 250 is not in the resources
    EXPECT_EQ(WinGetLastError(hab), 0u);                  // which is no failure of the load
    SWP swp{SWP_SIZE, 0, 300, 0, 0, HWND_TOP, toolBar, 0, 0};
    WinSendMsg(toolBar, WM_ADJUSTWINDOWPOS, &swp, nullptr);
    EXPECT_GE(swp.cy, 4);
    EXPECT_LE(swp.cy, 20);
    WinSetWindowPos(toolBar, 0, 0, 100, 300, swp.cy, SWP_SIZE | SWP_MOVE | SWP_SHOW);
    EXPECT_EQ(pmtest::Pixel(toolBar, 4, swp.cy - 4), 0xFF0000u);  // the red picture of item 102

    const HPS screen = WinGetScreenPS(HWND_DESKTOP);
    const HBITMAP swatch = GpiLoadBitmap(screen, 0, 211, 0, 0);
    WinReleasePS(screen);
    ASSERT_NE(swatch, 0u);
    EXPECT_TRUE(LONGFROMMR(WinSendMsg(toolBar, MM_SETITEMHANDLE, MPFROMSHORT(250), MPFROMLONG(swatch))));
    EXPECT_EQ(pmtest::MenuItemHandle(toolBar, 250), swatch);
    WinSendMsg(toolBar, MM_SETITEMHANDLE, MPFROMSHORT(250), MPFROMLONG(0));
    WinDestroyWindow(toolBar);
    GpiDeleteBitmap(swatch);
}

TEST_F(MenuTest, ClickingAToolBarItemSendsItsCommandToTheOwner) {
    const HWND toolBar = WinLoadMenu(frame, 0, 70);
    WinSetWindowPos(toolBar, 0, 0, 100, 300, 12, SWP_SIZE | SWP_MOVE | SWP_SHOW);
    pmtest::Pump();
    MessageLog log;
    SWP swp;
    WinQueryWindowPos(toolBar, &swp);  // the menu chose the height its items need
    pmtest::Mouse(toolBar, WM_BUTTON1DOWN, 3, swp.cy - 4);
    pmtest::Mouse(toolBar, WM_BUTTON1UP, 3, swp.cy - 4);
    pmtest::Pump();
    const auto got = log.Of(client);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].msg, WM_COMMAND);
    EXPECT_EQ(SHORT1FROMMP(got[0].mp1), 102);
    EXPECT_EQ(SHORT1FROMMP(got[0].mp2), CMDSRC_MENU);
}

TEST_F(MenuTest, AcceleratorKeysBecomeCommandsOfTheFrame) {
    const HACCEL accel = WinLoadAccelTable(hab, 0, 50);
    ASSERT_NE(accel, 0u);
    ASSERT_TRUE(WinSetAccelTable(hab, accel, frame));
    EXPECT_EQ(WinQueryAccelTable(hab, frame), accel);
    struct Case {
        USHORT kc, ch, vk;
        ULONG msg;
        USHORT command;
    };
    const Case cases[] = {
        {KC_ALT, '1', 0, WM_COMMAND, 210},  {KC_CTRL, 'n', 0, WM_COMMAND, 102},
        {KC_CTRL | KC_SHIFT, 'N', 0, WM_COMMAND, 102},
        {0, 0, VK_F3, WM_COMMAND, 110},     {0, '1', 0, WM_CHAR, 0},
        {KC_SHIFT, 0, VK_F3, WM_CHAR, 0},   {KC_CTRL | KC_ALT, 'n', 0, WM_CHAR, 0},
    };
    for (const Case& c : cases) {
        MessageLog log;
        pmtest::Key(client, c.kc, c.ch, c.vk);
        pmtest::Pump();
        const auto got = log.Of(client);
        ASSERT_FALSE(got.empty()) << c.ch << "/" << c.vk;
        EXPECT_EQ(got[0].msg, c.msg) << c.ch << "/" << c.vk;
        if (c.msg == WM_COMMAND) {
            EXPECT_EQ(SHORT1FROMMP(got[0].mp1), c.command);
            EXPECT_EQ(SHORT1FROMMP(got[0].mp2), CMDSRC_ACCELERATOR);
        }
    }
    EXPECT_TRUE(WinDestroyAccelTable(accel));
}

TEST_F(MenuTest, APopupMenuTakesItsChoiceFromTheScript) {
    const HWND popup = WinLoadMenu(frame, 0, 51);
    ASSERT_NE(popup, 0u);
    EXPECT_FALSE(WinIsWindowVisible(popup));
    EXPECT_EQ(WinWindowFromID(frame, FID_MENU), menuBar);  // a popup template does not hide the menu bar
    for (USHORT i = 0; i < 2; ++i) {
        MENUITEM mi{MIT_END, MIS_TEXT, 0, static_cast<USHORT>(210 + i), 0, 0};
        WinSendMsg(popup, MM_INSERTITEM, &mi, const_cast<char*>(i == 0 ? "White" : "Black"));
    }
    pmtest::Answer(pmtest::Modal::PopupMenu, 211);
    MessageLog log;
    EXPECT_TRUE(WinPopupMenu(client, client, popup, 10, 20, 0, 0x2C6));
    pmtest::Pump();
    const auto got = log.Of(client);
    ASSERT_EQ(got.size(), 2u);  // the command, and its default processing
    EXPECT_EQ(got[0].msg, WM_COMMAND);
    EXPECT_EQ(got[0].kind, posted);
    EXPECT_EQ(SHORT1FROMMP(got[0].mp1), 211);
    ASSERT_EQ(pmtest::ShownModals().size(), 1u);
    EXPECT_EQ(pmtest::ShownModals()[0].kind, pmtest::Modal::PopupMenu);
    EXPECT_EQ(pmtest::ShownModals()[0].text, "White\nBlack");
    EXPECT_EQ(pmtest::ShownModals()[0].style, 0x2C6u);

    pmtest::Answer(pmtest::Modal::PopupMenu, 0);  // dismissed without a choice
    log.Clear();
    WinPopupMenu(client, client, popup, 10, 20, 0, 0x2C6);
    pmtest::Pump();
    EXPECT_TRUE(log.Of(client).empty());
}

TEST_F(MenuTest, AnUnscriptedOrImpossibleChoiceFailsAtOnce) {
    const HWND popup = WinLoadMenu(frame, 0, 51);
    MENUITEM mi{MIT_END, MIS_TEXT, MIA_DISABLED, 210, 0, 0};
    WinSendMsg(popup, MM_INSERTITEM, &mi, const_cast<char*>("White"));
    std::vector<std::string> failures;
    pmtest::SetFailureHook([&](const std::string& what) { failures.push_back(what); });
    EXPECT_TRUE(WinPopupMenu(client, client, popup, 0, 0, 0, 0));  // returns, never waits
    ASSERT_EQ(failures.size(), 1u);
    pmtest::Answer(pmtest::Modal::PopupMenu, 210);  // a disabled item cannot be chosen
    WinPopupMenu(client, client, popup, 0, 0, 0, 0);
    EXPECT_EQ(failures.size(), 2u);
    pmtest::Answer(pmtest::Modal::MessageBox, 1);  // an answer of another kind
    WinPopupMenu(client, client, popup, 0, 0, 0, 0);
    EXPECT_EQ(failures.size(), 3u);
    pmtest::SetFailureHook([](const std::string& what) { ADD_FAILURE() << what; });
}

}  // namespace
