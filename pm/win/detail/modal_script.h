// The modal calls' side of the modal script registry of pm/win/pmtest.h.
#pragma once

#include "pm/win/pmtest.h"

namespace pm::detail {

// For a modal call in test mode: records shown, then takes the next answer. With a callback
// answer, runs it with hwndModal (the modal window, created and initialised, or 0) and gives
// its result. Answers false after reporting a failure (no answer, or one of another kind);
// the caller then returns its cancel result at once. Never blocks.
bool TakeModalAnswer(const pmtest::Shown& shown, HWND hwndModal, ULONG& result);

// Reports a failure through the test failure hook (or prints it and aborts).
void ReportTestFailure(const std::string& what);

}  // namespace pm::detail
