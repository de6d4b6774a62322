// A window class for tests whose procedure runs a test's handler and passes everything else
// to the default processing.
#pragma once

#include <functional>
#include <optional>

#include "pm/win/pmwin.h"
#include "tests/support/window_fixture.h"

using MessageHandler = std::function<std::optional<MRESULT>(HWND, ULONG, MPARAM, MPARAM)>;

// The handler of every window of the test classes; reset by each test that sets it.
inline MessageHandler& TestHandler() {
    static MessageHandler handler;
    return handler;
}

inline MRESULT TestWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (TestHandler()) {
        if (auto result = TestHandler()(hwnd, msg, mp1, mp2)) return *result;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

constexpr PCSZ kTestClass = "TestWindow";
constexpr PCSZ kRedrawClass = "TestRedrawWindow";

inline void RegisterTestClasses(HAB hab) {
    WinRegisterClass(hab, kTestClass, TestWindowProc, 0, 0);
    WinRegisterClass(hab, kRedrawClass, TestWindowProc, CS_SIZEREDRAW, 0);
}

// The window fixture with the test classes registered and no handler before or after a test.
class TestClassWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        RegisterTestClasses(hab);
        TestHandler() = nullptr;
    }
    void TearDown() override {
        TestHandler() = nullptr;
        WindowTest::TearDown();
    }
};
