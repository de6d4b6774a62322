// A test fixture for the desktop program's shell: the window layer in test mode with an anchor
// block and a queue in the program's own `hab`, the program-wide state back at its start, and a
// fresh directory that holds the settings file.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "pm/win/pmtest.h"
#include "pm/win/pmwin.h"
#include "shell/program_state.h"
#include "shell/settings.h"
#include "tests/pm/dos/temp_dir.h"

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        pmtest::EnableTestMode();
        pmtest::SetFailureHook([](const std::string& what) { ADD_FAILURE() << what; });
        ::hab = WinInitialize(0);
        hmq = WinCreateMsgQueue(::hab, 0);
        ASSERT_NE(::hab, 0u);
        ASSERT_NE(hmq, 0u);
        WinGetLastError(::hab);
        settings = SettingsRecord{};
        gv = GlobalValues{};
        gv.homeDir = dir.Root() + "/";
        gv.configDir = gv.homeDir;
        gv.languageDir = gv.homeDir + "language/";
    }
    void TearDown() override {
        pmtest::Pump();
        EXPECT_EQ(pmtest::PendingAnswers(), 0u) << "scripted answers left over";
        pmtest::ResetModals();
        pmtest::SetFailureHook({});
        WinDestroyMsgQueue(hmq);
    }

    // The modal things shown so far, of one kind.
    static std::vector<pmtest::Shown> Shown(pmtest::Modal kind) {
        std::vector<pmtest::Shown> shown;
        for (const pmtest::Shown& modal : pmtest::ShownModals())
            if (modal.kind == kind) shown.push_back(modal);
        return shown;
    }

    HMQ hmq = 0;
    TempDir dir;
};
