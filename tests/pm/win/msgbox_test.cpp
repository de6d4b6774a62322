// Message boxes: the styles the program uses and their results, what the record keeps, and
// answers that are none of the box's buttons.
#include <gtest/gtest.h>

#include "pm/win/pmdlg.h"
#include "tests/support/window_fixture.h"

namespace {

class MessageBoxTest : public WindowTest {};

TEST_F(MessageBoxTest, StylesAndResults) {
    struct Case {
        const char* caption;  // null: the default caption
        ULONG style;
        ULONG answer;
        const char* shownCaption;
    };
    const Case cases[] = {
        {nullptr, MB_OK | MB_ERROR | MB_MOVEABLE, MBID_OK, "Error"},
        {"Question", MB_YESNO | MB_QUERY | MB_MOVEABLE, MBID_YES, "Question"},
        {"Question", MB_YESNO | MB_QUERY | MB_MOVEABLE, MBID_NO, "Question"},
        {"Solved", MB_OK | MB_MOVEABLE, MBID_OK, "Solved"},
        {"Choice", MB_YESNOCANCEL | MB_WARNING, MBID_CANCEL, "Choice"},
        {"Retry", MB_RETRYCANCEL | MB_INFORMATION, MBID_RETRY, "Retry"},
    };
    for (const Case& c : cases) {
        pmtest::ResetModals();
        pmtest::Answer(pmtest::Modal::MessageBox, c.answer);
        EXPECT_EQ(WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, "Some <b>text</b>", c.caption, 7, c.style), c.answer)
            << std::hex << c.style;
        ASSERT_EQ(pmtest::ShownModals().size(), 1u);
        const pmtest::Shown& shown = pmtest::ShownModals()[0];
        EXPECT_EQ(shown.kind, pmtest::Modal::MessageBox);
        EXPECT_EQ(shown.text, "Some <b>text</b>");
        EXPECT_EQ(shown.caption, c.shownCaption);
        EXPECT_EQ(shown.style, c.style);
        EXPECT_EQ(shown.id, 7u);
    }
}

TEST_F(MessageBoxTest, BadButtonStyle) {
    EXPECT_EQ(WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, "x", "y", 0, 0x000F), MBID_ERROR);
    EXPECT_EQ(WinGetLastError(hab), PMERR_INVALID_FLAG);
    EXPECT_TRUE(pmtest::ShownModals().empty());
}

// Without an answer, or with one the box has no button for, the failure is reported and the box
// answers what closing it would.
TEST_F(MessageBoxTest, FailuresAnswerTheCancelButton) {
    std::vector<std::string> failures;
    pmtest::SetFailureHook([&failures](const std::string& what) { failures.push_back(what); });
    EXPECT_EQ(WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, "Discard?", "Question", 0, MB_YESNO | MB_QUERY), MBID_NO);
    pmtest::Answer(pmtest::Modal::MessageBox, MBID_YES);
    EXPECT_EQ(WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, "Saved", "Done", 0, MB_OK), MBID_OK);
    pmtest::Answer(pmtest::Modal::MessageBox, MBID_OK);
    EXPECT_EQ(WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, "Retry?", "", 0, MB_RETRYCANCEL), MBID_CANCEL);
    EXPECT_EQ(failures.size(), 3u);
}

TEST_F(MessageBoxTest, Alarm) {
    EXPECT_TRUE(WinAlarm(HWND_DESKTOP, WA_ERROR));
    EXPECT_FALSE(WinAlarm(HWND_DESKTOP, 3));
}

}  // namespace
