// The desktop program's command line: a puzzle file to open, or --help, or --version.
#pragma once

#include <string>

struct TCommandLine {
    enum Action { clRun, clHelp, clVersion, clWrong } action = clRun;
    std::string file;   // clRun: the puzzle to open after start-up, or empty
    std::string wrong;  // clWrong: what was not understood
};

TCommandLine parseCommandLine(int argc, const char* const* argv);

// One line each, for standard output (help, version) and standard error (a wrong line).
std::string usageLine();
std::string versionLine();
