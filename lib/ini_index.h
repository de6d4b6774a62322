// TIniIndex: where an INI file's sections and their lines are, by name, so that a lookup costs
// the same however long the file is. It answers exactly as scanning the line list would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "lib/ini_lines.h"

// When there is no memory for the index, lookups scan the lines instead: slower, same answers.
class TIniIndex {
public:
    // The index reads the list, which must outlive it. Names are never copied: the table
    // holds where a line is, and its name is read from the list when a lookup needs it.
    explicit TIniIndex(const TIniLines& lines) : lines(lines) {}
    TIniIndex(const TIniIndex&) = delete;
    TIniIndex& operator=(const TIniIndex&) = delete;

    // Line of the first section header with the name, or -1.
    std::int32_t FindSection(std::string_view name);

    // Line of the first line of any kind named key in the section whose header is at line
    // header (as FindSection gives it), or -1; then end receives the line where the section
    // ends: its next header, or the end of the list.
    std::int32_t FindKey(std::int32_t header, std::string_view key, std::int32_t& end);

    // To be called after a line was inserted at line at. Section headers are only ever
    // appended at the end. A line inserted at the end of a section, or before the first one,
    // is followed cheaply; one inserted inside a section drops the index until the next lookup.
    void LineInserted(std::int32_t at);

    // Any other change to the list of lines.
    void Invalidate() { built = false; }

private:
    // One name of the table, in 8 bytes: scope -1 holds the section headers, with the
    // section's number as value; scope s the lines of section s, with the line's distance from
    // its header. Both fit 28 bits, as every line number does; a few bits of the hash tell
    // most other names apart without reading them. 0 is an empty slot.
    using Slot = std::uint64_t;
    static Slot Pack(std::uint64_t hash, std::int32_t scope, std::int32_t value);
    static std::uint64_t Tag(std::uint64_t hash) { return (hash >> 57 | 0x80) << 56; }
    static std::int32_t ScopeOf(Slot slot) {
        return static_cast<std::int32_t>((slot >> 28) & 0x0FFFFFFF) - 1;
    }
    static std::int32_t ValueOf(Slot slot) { return static_cast<std::int32_t>(slot & 0x0FFFFFFF); }

    bool EnsureBuilt();
    void Build();
    std::int32_t ScanSection(std::string_view name) const;
    std::int32_t ScanKey(std::int32_t header, std::string_view key, std::int32_t& end) const;
    void Follow(std::int32_t at);
    std::int32_t Start(std::int32_t section) const;
    std::int32_t End(std::int32_t section, std::int32_t lineCount) const;
    std::int32_t SectionOf(std::int32_t line) const;
    void ShiftAfter(std::int32_t section);

    static std::uint64_t Hash(std::int32_t scope, std::string_view name);
    std::string_view NameOf(const Slot& slot) const;
    std::size_t Probe(std::uint64_t hash, std::int32_t scope, std::string_view name) const;
    std::int32_t Find(std::int32_t scope, std::string_view name) const;
    // False when the scope holds the name already: the earlier line is the one found.
    bool Add(std::int32_t scope, std::string_view name, std::int32_t value);
    void Grow();

    const TIniLines& lines;
    bool built = false;
    // Open addressing with linear probing; a power of two in size, at most three quarters full.
    std::vector<Slot> table;
    std::size_t used = 0;
    // Header line of every section in file order, not counting the pending shift.
    std::vector<std::int32_t> starts;
    // Per section: an earlier section has its name, so its lines are not in the table.
    std::vector<bool> shadowed;
    // Sections after shiftedAfter start shift lines later than starts says: runs of keys
    // added to one section then cost nothing for the sections behind it.
    std::int32_t shiftedAfter = -1;
    std::int32_t shift = 0;
};
