// Test helper: a fresh directory per test, removed with everything in it afterwards.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gridora-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        root = pattern;
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ignored;
        // Tests take write bits away; give them back so that everything can be removed.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ignored))
            if (!entry.is_symlink()) ::chmod(entry.path().c_str(), 0700);
        ::chmod(root.c_str(), 0700);
        std::filesystem::remove_all(root, ignored);
    }

    std::string Path(const std::string& name) const { return root + "/" + name; }
    const std::string& Root() const { return root; }

    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::string path = Path(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Names in the directory, for checking that nothing was left behind.
    std::size_t EntryCount() const {
        std::size_t n = 0;
        for (auto it = std::filesystem::directory_iterator(root); it != std::filesystem::directory_iterator(); ++it) ++n;
        return n;
    }

private:
    std::string root;
};
