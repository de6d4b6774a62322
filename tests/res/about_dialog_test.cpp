// The About dialog: its frame, the group box, the OK button in the middle and four centred
// lines in the fonts they are meant to have.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "pm/dos/resources.h"
#include "tests/support/dialog_labels.h"
#include "tests/support/window_fixture.h"

namespace {

TEST(AboutDialog, HasItsFrameGroupButtonAndFourCentredLines) {
    const pm::res::DialogTemplate* about = pm::res::FindDialog(NULLHANDLE, 400);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->title, "About");
    EXPECT_EQ(about->cx, 200);
    EXPECT_EQ(about->cy, 76);

    const pm::res::DialogControl* group = nullptr;
    const pm::res::DialogControl* ok = nullptr;
    std::vector<const pm::res::DialogControl*> lines;
    for (const pm::res::DialogControl& control : about->controls) {
        if (control.id == 513) group = &control;
        if (control.id == DID_OK) ok = &control;
        if (control.windowClass == WC_STATIC && (control.style & 0xF) == SS_TEXT) lines.push_back(&control);
    }
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->style & 0xF, SS_GROUPBOX);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->windowClass, WC_BUTTON);
    EXPECT_EQ(ok->text, "OK");
    EXPECT_TRUE(ok->style & BS_DEFAULT);
    EXPECT_EQ(2 * ok->x + ok->cx, about->cx) << "the button sits in the middle";

    const char* fonts[] = {"14.Tms Rmn", "10.Tms Rmn", "8.Helv", "8.Helv"};
    ASSERT_EQ(lines.size(), std::size(fonts));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]->text);
        EXPECT_EQ(lines[i]->font, fonts[i]);
        EXPECT_TRUE(lines[i]->style & DT_CENTER);
        EXPECT_EQ(2 * lines[i]->x + lines[i]->cx, about->cx);
        EXPECT_FALSE(lines[i]->text.empty());
        // Inside the group box, each below the one before.
        EXPECT_GE(lines[i]->x, group->x);
        EXPECT_LE(lines[i]->x + lines[i]->cx, group->x + group->cx);
        EXPECT_GE(lines[i]->y, group->y);
        EXPECT_LE(lines[i]->y + lines[i]->cy, group->y + group->cy);
        if (i > 0) {
            EXPECT_LE(lines[i]->y + lines[i]->cy, lines[i - 1]->y);
        }
    }
    EXPECT_EQ(lines[0]->text, std::string("Gridora ") + GRIDORA_VERSION);
}

class AboutBox : public WindowTest {};

TEST_F(AboutBox, ShowsEveryLineWhole) {
    const HWND about = Keep(WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, nullptr, NULLHANDLE, 400, nullptr));
    ASSERT_NE(about, 0u);
    pmtest::Pump();
    EXPECT_EQ(dialog_labels::CutLabels(about, *pm::res::FindDialog(NULLHANDLE, 400)), std::vector<std::string>{});
}

}  // namespace
