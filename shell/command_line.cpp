// Reading the desktop program's command line.
#include "shell/command_line.h"

TCommandLine parseCommandLine(int argc, const char* const* argv) {
    TCommandLine line;
    bool optionsEnd = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (!optionsEnd && arg == "--") {
            optionsEnd = true;
        } else if (!optionsEnd && arg == "--help") {
            return {TCommandLine::clHelp, "", ""};
        } else if (!optionsEnd && arg == "--version") {
            return {TCommandLine::clVersion, "", ""};
        } else if ((!optionsEnd && arg.size() > 1 && arg[0] == '-') || !line.file.empty()) {
            return {TCommandLine::clWrong, "", arg};
        } else {
            line.file = arg;
        }
    }
    return line;
}

std::string usageLine() { return "Usage: gridora [FILE]   plays or edits the nonogram puzzle FILE (.gdr); --help, --version"; }

std::string versionLine() { return std::string("gridora ") + GRIDORA_VERSION; }
