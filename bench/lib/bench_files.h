// Benchmark helpers: a work directory removed at exit, whole files written and read, the
// grid's key names, and the memory an operation takes at its peak.
#pragma once

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

inline const std::string& BenchDir() {
    static const std::string dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "gridora-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    static const struct Remover {
        ~Remover() { std::filesystem::remove_all(dir); }
    } remover;
    return dir;
}

inline void WriteWholeFile(const std::string& path, const std::string& text) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out || std::fwrite(text.data(), 1, text.size(), out) != text.size()) std::abort();
    std::fclose(out);
}

inline std::string ReadWholeFile(const std::string& path) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) std::abort();
    std::fseek(in, 0, SEEK_END);
    const long size = std::ftell(in);
    std::fseek(in, 0, SEEK_SET);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (std::fread(bytes.data(), 1, bytes.size(), in) != bytes.size()) std::abort();
    std::fclose(in);
    return bytes;
}

// The grid's key names "Row0" .. "Row<rows - 1>", made once per count.
template <int rows>
const std::vector<std::string>& RowKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (int r = 0; r < rows; ++r) k.push_back("Row" + std::to_string(r));
        return k;
    }();
    return keys;
}

// A line "Name:   <n> kB" of /proc/self/status, in bytes.
inline long long StatusBytes(const char* name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(name, 0) == 0) return std::atoll(line.c_str() + std::string(name).size()) * 1024;
    std::abort();
}

// How far the resident set rises above where it stood while operation runs: the peak mark is
// reset before it (Linux's clear_refs), so that each measurement in one run stands alone.
// Large blocks always come from and go back to the system, and the heap gives back what it
// can first, so that memory freed by earlier work does not hide what the operation takes.
template <typename Operation>
long long PeakGrowth(Operation operation) {
    ::mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const long long before = StatusBytes("VmRSS:");
    operation();
    return StatusBytes("VmHWM:") - before;
}
