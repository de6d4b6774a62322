// The one Qt application object of the program, created on first need.
#pragma once

namespace pm::detail {

// Creates the QApplication when none exists yet (argument list: the program name only) and
// keeps it for the rest of the run. Window and graphics calls use it; nothing else may create one.
void EnsureApplication();

}  // namespace pm::detail
