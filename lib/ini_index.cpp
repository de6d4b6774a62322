// TIniIndex: building the index of an INI file's lines and keeping it in step with insertions.
#include "lib/ini_index.h"

#include <new>

#include "lib/ini_file.h"
#include "lib/sip_hash.h"

std::size_t TIniIndex::ScopedNameHash::operator()(const ScopedName& key) const noexcept {
    // Names come from files anyone may write; a keyed hash keeps them from all colliding.
    TSipKey scoped = ProcessSipKey();
    scoped.k1 ^= static_cast<std::uint32_t>(key.scope);
    return static_cast<std::size_t>(SipHash24(scoped, key.name));
}

std::int32_t TIniIndex::FindSection(std::string_view name) {
    EnsureBuilt();
    const auto found = names.find({-1, name});
    return found == names.end() ? -1 : Start(found->second);
}

std::int32_t TIniIndex::FindKey(std::int32_t header, std::string_view key, std::int32_t& end) {
    EnsureBuilt();
    const std::int32_t section = SectionOf(header);
    end = End(section, lines.Count());
    const auto found = names.find({section, key});
    return found == names.end() ? -1 : header + found->second;
}

void TIniIndex::LineInserted(std::int32_t at) {
    if (!built) return;
    try {
        Follow(at);
    } catch (const std::bad_alloc&) {
        // The next lookup builds the index anew.
        Invalidate();
    }
}

void TIniIndex::Follow(std::int32_t at) {
    const TIniLine& line = *lines.At(at);
    const std::int32_t before = lines.Count() - 1;  // the count before the insertion
    if (line.kind == ikSection) {
        const auto section = static_cast<std::int32_t>(starts.size());
        starts.push_back(at - shift);  // every pending shift applies to the new last section
        names.try_emplace({-1, line.name}, section);
        return;
    }
    // The section the line joins: the one the line before it belongs to.
    const std::int32_t section = SectionOf(at - 1);
    if (section >= 0 && at != End(section, before)) return Invalidate();
    ShiftAfter(section);
    if (section >= 0) names.try_emplace({section, line.name}, at - Start(section));
}

void TIniIndex::EnsureBuilt() {
    if (!built) Build();
}

void TIniIndex::Build() {
    names.clear();
    starts.clear();
    shiftedAfter = -1;
    shift = 0;
    names.reserve(static_cast<std::size_t>(lines.Count()));
    std::int32_t section = -1;
    for (std::int32_t i = 0; i < lines.Count(); ++i) {
        const TIniLine& line = *lines.At(i);
        if (line.kind == ikSection) {
            section = static_cast<std::int32_t>(starts.size());
            starts.push_back(i);
            names.try_emplace({-1, line.name}, section);
        } else if (section >= 0) {
            // Lines before the first header belong to no section and are never found.
            names.try_emplace({section, line.name}, i - starts[static_cast<std::size_t>(section)]);
        }
    }
    built = true;
}

std::int32_t TIniIndex::Start(std::int32_t section) const {
    return starts[static_cast<std::size_t>(section)] + (section > shiftedAfter ? shift : 0);
}

std::int32_t TIniIndex::End(std::int32_t section, std::int32_t lineCount) const {
    return section + 1 < static_cast<std::int32_t>(starts.size()) ? Start(section + 1) : lineCount;
}

std::int32_t TIniIndex::SectionOf(std::int32_t line) const {
    // The last section whose header is at or before the line; -1 when there is none.
    std::int32_t low = 0;
    std::int32_t high = static_cast<std::int32_t>(starts.size());
    while (low < high) {
        const std::int32_t middle = low + (high - low) / 2;
        if (Start(middle) <= line)
            low = middle + 1;
        else
            high = middle;
    }
    return low - 1;
}

void TIniIndex::ShiftAfter(std::int32_t section) {
    if (shift != 0 && shiftedAfter != section) {
        for (std::size_t s = static_cast<std::size_t>(shiftedAfter + 1); s < starts.size(); ++s)
            starts[s] += shift;
        shift = 0;
    }
    shiftedAfter = section;
    ++shift;
}
