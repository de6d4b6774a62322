// A test fixture for the desktop program's shell: the window fixture with its anchor block
// also in the program's own `hab`, the program-wide state back at its start, and a
// fresh directory that holds the settings file.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "pm/win/pmtest.h"
#include "pm/win/pmwin.h"
#include "shell/program_state.h"
#include "shell/settings.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_fixture.h"

class ShellTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ::hab = hab;
        settings = SettingsRecord{};
        gv = GlobalValues{};
        gv.homeDir = dir.Root() + "/";
        gv.settingsDir = gv.homeDir;
        gv.languageDir = gv.homeDir + "language/";
    }
    // The modal things shown so far, of one kind.
    static std::vector<pmtest::Shown> Shown(pmtest::Modal kind) {
        std::vector<pmtest::Shown> shown;
        for (const pmtest::Shown& modal : pmtest::ShownModals())
            if (modal.kind == kind) shown.push_back(modal);
        return shown;
    }

    TempDir dir;
};
