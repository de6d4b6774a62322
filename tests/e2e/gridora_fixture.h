// The fixture of the end-to-end tests: a private X server and a fresh program directory per test
// (the real gridora and its language folder copied in, its own gridora.ini, HOME pointing there).
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/cell_finder.h"
#include "tests/e2e/x_session.h"

namespace e2e {

constexpr std::uint32_t kUndecided = 0xC0C0C0;  // palette index 15, the sample puzzles' undecided colour

class GridoraTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Where the window is placed (top-left on the screen, as X counts) and its size.
    void WriteSettings(Rect place) const;
    // Copies a file into the program directory under name; its new path.
    std::string CopyIn(const std::string& source, const std::string& name) const;
    // Appends marker to language string id of the directory's module, so that a screenshot tells
    // that text from every other: a row of full blocks.
    void MarkString(int id) const;
    // From now on the program runs as an unprivileged user when the test runs as root, for whom
    // no file permission holds; the directory is handed to that user.
    void RunUnprivileged();

    pid_t StartGridora(const std::vector<std::string>& args = {});
    // The main window (title "Gridora" or "Gridora <file>: ..."), empty when none appears.
    std::string MainWindow() const;
    // Waits for the program to end by itself; its exit code, or nullopt.
    std::optional<int> WaitExit(pid_t pid, std::chrono::milliseconds timeout = std::chrono::seconds(10));
    bool Running(pid_t pid) const;

    // The screen once the program is idle, the pointer off every window.
    Screenshot Settled() const;
    // Answers the box titled titleRegex with keys; false when no such box appeared or it stayed.
    bool Answer(const std::string& titleRegex, const std::string& keys) const;
    // Answers such boxes until one that shows the marker of MarkString is answered; false when
    // none did.
    bool AnswerMarked(const std::string& titleRegex, const std::string& keys) const;

    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    static std::string Read(const std::string& path);
    static std::string BinDir();  // the build's gridora, gdrconv and language/

    std::unique_ptr<XSession> x;
    std::string dir_;

private:
    std::vector<pid_t> started_;
    std::optional<uid_t> user_;
};

// Whether shot holds, inside area, the row of full blocks that MarkString adds.
bool ShowsMarker(const Screenshot& shot, const Rect& area);

// The value of key in section of an INI text, or empty.
std::string IniValue(const std::string& text, const std::string& section, const std::string& key);

// The colour table positions of one section's rows ("Grid" or "Result") of a puzzle file, one
// string of position digits per row of the whole matrix; empty when the section is missing.
std::vector<std::vector<int>> SectionColours(const std::string& fileText, const std::string& section);

}  // namespace e2e
