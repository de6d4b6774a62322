// A test fixture with the window layer in test mode, an anchor block and a queue, failures of
// modal calls reported to the test, and the windows a test made destroyed after it.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "pm/win/pmtest.h"
#include "pm/win/pmwin.h"

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        pmtest::EnableTestMode();
        pmtest::SetFailureHook([](const std::string& what) { ADD_FAILURE() << what; });
        hab = WinInitialize(0);
        hmq = WinCreateMsgQueue(hab, 0);
        ASSERT_NE(hab, 0u);
        ASSERT_NE(hmq, 0u);
        WinGetLastError(hab);
    }
    void TearDown() override {
        for (HWND hwnd : windows_)
            if (WinIsWindow(hab, hwnd)) WinDestroyWindow(hwnd);
        pmtest::Pump();
        EXPECT_EQ(pmtest::PendingAnswers(), 0u) << "scripted answers left over";
        pmtest::ResetModals();
        pmtest::SetFailureHook({});
        WinDestroyMsgQueue(hmq);
    }
    // Destroyed after the test.
    HWND Keep(HWND hwnd) {
        windows_.push_back(hwnd);
        return hwnd;
    }

    HAB hab = 0;
    HMQ hmq = 0;

private:
    std::vector<HWND> windows_;
};
