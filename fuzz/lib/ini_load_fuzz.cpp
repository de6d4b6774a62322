// Fuzz target: the INI loader and its getters on arbitrary file bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "lib/ini_file.h"

namespace {

// One scratch file per process, rewritten for every input.
const std::string& ScratchPath() {
    static const std::string path = [] {
        const char* base = std::getenv("TMPDIR");
        return std::string(base && *base ? base : "/tmp") + "/gridora-ini-fuzz-" +
               std::to_string(::getpid()) + ".ini";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = ScratchPath();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return 0;
    const bool written = std::fwrite(data, 1, size, file) == size;
    std::fclose(file);
    if (!written) return 0;

    try {
        TvxIniFile ini(path);
        // Names taken from the input itself reach the lookups, as well as the usual ones.
        const std::string probe(reinterpret_cast<const char*>(data), size < 8 ? size : 8);
        for (const char* section : {"Main", "Colour", "Grid", "Result", ""}) {
            ini.SectionExists(section);
            ini.GetInt(section, "rows", -1);
            ini.GetHex(section, "cols", -1);
            ini.GetBool(section, "isSolved", 2);
            ini.GetDouble(section, "x", 0.5);
            ini.GetString(section, probe, "");
            unsigned char row[64];
            ini.GetBinary(section, "Row0", row, sizeof row);
            ini.GetBinary(section, probe, row, 4);
        }
        ini.GetString(probe, probe, "");
        ini.Release();
    } catch (const TIniError&) {
    }
    std::remove(path.c_str());
    return 0;
}
