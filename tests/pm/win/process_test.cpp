// The layer seen from outside, by running a program of its own: start-up without a display and
// handles released by static objects after the entry point has returned.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(ProcessTest, WithoutADisplayInitialisationFailsWithOneLine) {
    const std::vector<std::string> desktop{"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE",
                                           "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"};
    const TempDir runtime;
    struct Case {
        const char* name;
        std::vector<std::string> set;
    };
    const Case cases[] = {
        {"the toolkit's default, no DISPLAY", {}},
        {"xcb, no DISPLAY", {"QT_QPA_PLATFORM=xcb"}},
        {"xcb, a DISPLAY nobody serves", {"QT_QPA_PLATFORM=xcb", "DISPLAY=:32123"}},
        {"the wayland session's default, nothing served", {"XDG_SESSION_TYPE=wayland", "DISPLAY=:32123"}},
        {"wayland then xcb, no compositor socket", {"QT_QPA_PLATFORM=wayland;xcb", "XDG_RUNTIME_DIR=" + runtime.Root(),
                                                     "WAYLAND_DISPLAY=gridora-none", "DISPLAY=:32123"}},
    };
    for (const Case& c : cases) {
        const ChildResult run = RunChild(LAYER_PROBE, {"no-display"}, {c.set, desktop});
        EXPECT_EQ(run.exitCode, 0) << c.name << ": signal " << run.signal << "\n" << run.err;
        EXPECT_EQ(run.out, "hab 0 error 0x1060 queue 0 dc 0 window 0\n") << c.name;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.name << ":\n" << run.err;
        EXPECT_NE(run.err.find("no display could be opened"), std::string::npos) << c.name << ":\n" << run.err;
    }
}

TEST(ProcessTest, AStaticObjectReleasesItsHandlesAfterTheEntryPointReturned) {
    const TempDir runtime;
    const ChildResult run =
        RunChild(LAYER_PROBE, {"static-release"}, {{"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + runtime.Root()}, {}});
    EXPECT_EQ(run.exitCode, 0) << "signal " << run.signal << "\n" << run.err;
    EXPECT_EQ(run.out, "released\n");
    EXPECT_EQ(run.err, "");
}

}  // namespace
