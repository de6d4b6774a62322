// Help instances: creation from an HTML file, association with a frame, the contents window.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "pm/win/pmdlg.h"
#include "pm/win/pmdlgtest.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_fixture.h"

namespace {

class HelpTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        dir = temp.Root();
        library = (dir / "english.html").string();
        std::ofstream(library) << "<html><body><h1>Gridora</h1></body></html>\n";
    }
    HELPINIT Init(const std::string& file) {
        name = file;
        HELPINIT init{};
        init.cb = sizeof(HELPINIT);
        init.phtHelpTable = HELPTABLE_RESOURCE(49);
        init.pszHelpWindowTitle = title;
        init.pszHelpLibraryName = name.data();
        return init;
    }
    TempDir temp;
    std::filesystem::path dir;
    std::string library, name;
    char title[8] = "Gridora";
};

TEST_F(HelpTest, MissingFileFails) {
    for (const std::string& file : {(dir / "french.html").string(), dir.string(), std::string()}) {
        HELPINIT init = Init(file);
        EXPECT_EQ(WinCreateHelpInstance(hab, &init), 0u) << file;
        EXPECT_EQ(init.ulReturnCode, HMERR_OPEN_LIB_FILE);
        EXPECT_EQ(WinGetLastError(hab), HMERR_OPEN_LIB_FILE);
    }
    // Step 15 associates whatever the creation gave: no instance, no association.
    ULONG flags = FCF_TITLEBAR;
    const HWND frame = Keep(WinCreateStdWindow(HWND_DESKTOP, 0, &flags, nullptr, "Main", 0, 0, 49, nullptr));
    EXPECT_FALSE(WinAssociateHelpInstance(0, frame));
}

TEST_F(HelpTest, ThePlatformsRecordSizeIsRefused) {
    HELPINIT init = Init(library);
    init.cb = 44;
    EXPECT_EQ(WinCreateHelpInstance(hab, &init), 0u);
    EXPECT_EQ(WinGetLastError(hab), PMERR_PARAMETER_OUT_OF_RANGE);
}

TEST_F(HelpTest, ContentsShowTheHtmlFile) {
    HELPINIT init = Init(library);
    const HWND help = WinCreateHelpInstance(hab, &init);
    ASSERT_NE(help, 0u);
    EXPECT_EQ(init.ulReturnCode, 0u);
    ULONG flags = FCF_TITLEBAR;
    HWND client = 0;
    WinRegisterClass(hab, "HelpTestClient", WinDefWindowProc, 0, 0);
    const HWND frame = Keep(WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "HelpTestClient", "Main", 0, 0, 49, &client));
    ASSERT_TRUE(WinAssociateHelpInstance(help, frame));
    EXPECT_FALSE(WinAssociateHelpInstance(help, client)) << "only frames";
    EXPECT_EQ(WinQueryHelpInstance(client), help) << "found from the client through its frame";

    EXPECT_FALSE(pmtest::HelpWindowOf(help).shown);
    WinSendMsg(help, HM_HELP_CONTENTS, nullptr, nullptr);
    const pmtest::HelpWindow shown = pmtest::HelpWindowOf(help);
    EXPECT_TRUE(shown.shown);
    EXPECT_EQ(std::filesystem::path(shown.file), std::filesystem::path(library));
    EXPECT_EQ(shown.title, "Gridora");

    EXPECT_TRUE(WinDestroyHelpInstance(help));
    EXPECT_EQ(WinQueryHelpInstance(client), 0u);
    EXPECT_FALSE(WinDestroyHelpInstance(help));
}

}  // namespace
