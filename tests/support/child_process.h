// Runs a program as a child process and collects what it printed and how it ended.
#pragma once

#include <chrono>
#include <string>
#include <vector>

struct ChildResult {
    int exitCode = -1;  // -1 when it did not exit by itself
    int signal = 0;     // the signal that ended it, 0 when none
    bool timedOut = false;
    std::string out;
    std::string err;
};

struct ChildEnvironment {
    std::vector<std::string> set;    // "NAME=value", replacing the test's own
    std::vector<std::string> unset;  // NAME, taken out
};

// Runs program with args in the test's environment changed by env; a child still running after
// timeout is killed, so a hanging program fails the test instead of stalling it.
ChildResult RunChild(const std::string& program, const std::vector<std::string>& args,
                     const ChildEnvironment& env = {},
                     std::chrono::milliseconds timeout = std::chrono::seconds(30));
