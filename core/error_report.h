// Where the puzzle core sends error texts it cannot show itself (the program binds its error box).
#pragma once

#include <string>

using TErrorReporter = void (*)(const std::string& text);

// nullptr restores the default, which prints the text on standard error.
void SetErrorReporter(TErrorReporter reporter);
void ReportError(const std::string& text);
