// Test support: runs the built gdrconv in a fresh temporary directory and handles its files.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <sys/types.h>
#include <string>
#include <vector>

struct TRunResult {
    std::string banner;  // the first two lines
    std::string report;  // everything after them
    int status = -1;
};

// A fresh directory under the system's temporary directory, removed with all it holds.
class TScratchDir {
public:
    TScratchDir();
    ~TScratchDir();
    TScratchDir(const TScratchDir&) = delete;
    TScratchDir& operator=(const TScratchDir&) = delete;

    const std::string& Path() const { return path; }
    std::string operator/(const std::string& name) const { return path + "/" + name; }

private:
    std::string path;
};

// Runs gdrconv with these arguments in directory cwd, with at most memoryLimit bytes of
// address space and files of at most fileSizeLimit bytes, each when it is not 0.
TRunResult RunGdrconv(const std::string& cwd, const std::vector<std::string>& args,
                      std::size_t memoryLimit = 0, std::size_t fileSizeLimit = 0);

// Starts gdrconv the same way, its output discarded; the caller waits for the process.
pid_t StartGdrconv(const std::string& cwd, const std::vector<std::string>& args);

std::string Bytes(std::initializer_list<int> bytes);
// "EJP0" followed by the given bytes.
std::string Ejp(std::initializer_list<int> bytes);

// A new puzzle file as the converter writes it, CR LF line ends, rows given as hex digits.
std::string PuzzleText(int rows, int cols, int fixedRows, int fixedCols,
                       const std::vector<std::string>& gridRows);

// Whether text has this shape: '#' stands for a digit, '~' for a digit or a space, '@' for a
// letter, '+' for a decimal number with an optional minus sign; every other character for
// itself.
bool HasShape(const std::string& text, const std::string& shape);

// The report's lines without their line ends, sorted: the search's order is the directory's.
std::vector<std::string> SortedLines(const std::string& text);

void WriteBytes(const std::string& path, const std::string& bytes);
// The file's bytes, or nothing when it does not exist.
std::optional<std::string> ReadBytes(const std::string& path);
