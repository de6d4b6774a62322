// TIniLines: records into the kept text of an INI file, and the lines setters own.
#include "lib/ini_lines.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <utility>

#include "lib/ini_line.h"
#include "pm/dos/work_bands.h"

namespace {

// Kind codes of a record, in two bits.
constexpr int blankCode = 0;
constexpr int commentCode = 1;
constexpr int sectionCode = 2;
constexpr int keyCode = 3;

int CodeOf(std::int16_t kind) {
    switch (kind) {
    case ikComment: return commentCode;
    case ikSection: return sectionCode;
    case ikKey: return keyCode;
    default: return blankCode;
    }
}

constexpr std::int16_t kindOfCode[] = {ikBlank, ikComment, ikSection, ikKey};

bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= 0x20; }

}  // namespace

struct TIniLines::TSplit {
    std::vector<TRecord> records;
    bool anyLine = false;           // a line starts in the part
    bool firstKeptWithText = false; // its first line has a record and text
    bool lastKept = false;          // its last line has a record
    bool outweighs = false;         // its records would outweigh its text
    bool noMemory = false;
};

void TIniLines::SplitLines(std::uint32_t from, std::uint32_t until, TSplit& split) const {
    const char* const begin = text.get();
    const char* const end = begin + textSize;
    // The first line that starts at or after from.
    const char* cursor = begin + from;
    if (from > 0) {
        const char* feed = static_cast<const char*>(std::memchr(cursor - 1, '\n', static_cast<std::size_t>(end - cursor + 1)));
        if (!feed || feed + 1 >= end) return;
        cursor = feed + 1;
    }
    const char* const first = cursor;
    // Records of a file of tiny lines would outweigh its text: only the lines with text keep it.
    // Told from the part read so far, before the records grow large.
    const auto outweigh = [first](std::size_t count, const char* read) {
        return 4 * count > 3 * static_cast<std::size_t>(read - first) + 4096;
    };
    const std::size_t mostRecords = (3 * std::size_t{until - from} + 4096) / 4 + 1;
    std::vector<TRecord>& out = split.records;
    // A guess of the line count, grown when short; lines of puzzle files run to kilobytes.
    out.reserve(std::min<std::size_t>((until - from) / 256 + 16, mostRecords));
    bool last = false;
    bool follows = false;  // the last record is of the line before this one
    while (!last && cursor < begin + until) {
        std::string_view line, name, value;
        last = NextIniLine(cursor, end, line);
        const std::string_view trimmed = TrimIniLine(line);
        const std::int16_t kind = ClassifyIniLine(trimmed, last, name, value);
        if (!split.anyLine) split.firstKeptWithText = kind != 0 && !trimmed.empty();
        split.anyLine = true;
        split.lastKept = kind != 0;
        if (kind == 0) {
            follows = false;
            continue;
        }
        if (outweigh(out.size() + 1, cursor)) {
            split.outweighs = true;
            out = {};
            return;
        }
        if (out.size() == out.capacity()) out.reserve(std::min(2 * out.size(), mostRecords));
        const auto at = static_cast<std::uint32_t>(trimmed.empty() ? 0 : trimmed.data() - begin);
        if (follows && !trimmed.empty()) out.back() |= endsAtNextBit;
        out.push_back(Record(at, CodeOf(kind), false));
        follows = true;
    }
}

void TIniLines::Load(std::unique_ptr<char[]> contents, std::uint32_t size, std::int32_t parts) {
    text = std::move(contents);
    textSize = size;
    records.clear();
    if (size == 0) return;
    constexpr std::size_t bytesPerPart = std::size_t{2} << 20;
    const std::int32_t partCount = parts > 0 ? parts : BandCount(size, bytesPerPart);
    std::vector<TSplit> splits(static_cast<std::size_t>(partCount));
    const auto start = [&](std::int64_t part) { return static_cast<std::uint32_t>(std::uint64_t{size} * part / partCount); };
    ForBands(partCount, partCount, [&](std::int32_t, std::int64_t part, std::int64_t) {
        TSplit& split = splits[static_cast<std::size_t>(part)];
        try {
            SplitLines(start(part), start(part + 1), split);
        } catch (const std::bad_alloc&) {
            split = TSplit{};
            split.noMemory = true;
        }
    });
    std::size_t total = 0;
    for (const TSplit& part : splits) {
        if (part.noMemory) throw std::bad_alloc();
        if (part.outweighs) return LoadCompacted();
        total += part.records.size();
    }
    records = std::move(splits.front().records);
    records.reserve(total);
    // A part's first line follows the last line of the part before that had one.
    bool lastKept = splits.front().lastKept;
    for (std::size_t i = 1; i < splits.size(); ++i) {
        const TSplit& part = splits[i];
        if (!part.anyLine) continue;
        if (lastKept && part.firstKeptWithText && !records.empty()) records.back() |= endsAtNextBit;
        records.insert(records.end(), part.records.begin(), part.records.end());
        lastKept = part.lastKept;
    }
}

namespace {

// The compacted text: each kept line trimmed and ended by a line feed, except the last; a
// blank line as an empty entry, and a run of more than two as the run marker and its count.
constexpr char runMarker = '\x01';  // no trimmed line starts with it

// Appends a run of count blank lines at out, which stays at or before the bytes they took.
char* PutBlankRun(char* out, std::size_t count) {
    if (count <= 2) return static_cast<char*>(std::memset(out, '\n', count)) + count;
    const std::string digits = std::to_string(count);
    *out++ = runMarker;
    out = std::copy(digits.begin(), digits.end(), out);
    *out++ = '\n';
    return out;
}

}  // namespace

void TIniLines::LoadCompacted() {
    // In place: every entry takes no more bytes than the line it stands for took.
    char* const begin = text.get();
    const char* const end = begin + textSize;
    const char* cursor = begin;
    char* out = begin;
    std::size_t count = 0;
    std::size_t blanks = 0;
    for (bool last = false; !last;) {
        std::string_view line, name, value;
        last = NextIniLine(cursor, end, line);
        const std::string_view trimmed = TrimIniLine(line);
        const std::int16_t kind = ClassifyIniLine(trimmed, last, name, value);
        if (kind == 0) continue;
        ++count;
        if (kind == ikBlank) {
            ++blanks;
            continue;
        }
        out = PutBlankRun(out, std::exchange(blanks, 0));
        out = static_cast<char*>(std::memmove(out, trimmed.data(), trimmed.size())) + trimmed.size();
        if (!last) *out++ = '\n';
    }
    out = PutBlankRun(out, blanks);

    const auto compactSize = static_cast<std::uint32_t>(out - begin);
    std::unique_ptr<char[]> compact(new char[compactSize + 1]);
    std::memcpy(compact.get(), begin, compactSize);
    text = std::move(compact);
    textSize = compactSize;
    records.reserve(count);
    const char* const start = text.get();
    const char* const stop = start + textSize;
    for (const char* at = start; at < stop;) {
        const char* feed = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(stop - at)));
        const std::string_view entry(at, static_cast<std::size_t>((feed ? feed : stop) - at));
        at = feed ? feed + 1 : stop;
        if (entry.empty() || entry.front() == runMarker) {
            const std::size_t run = entry.empty() ? 1 : std::stoul(std::string(entry.substr(1)));
            records.insert(records.end(), run, Record(0, blankCode, false));
            continue;
        }
        std::string_view name, value;
        const std::int16_t kind = ClassifyIniLine(entry, false, name, value);
        records.push_back(Record(static_cast<std::uint32_t>(entry.data() - start), CodeOf(kind), false));
    }
}

std::string_view TIniLines::TextLine(std::size_t line) const {
    const TRecord r = records[line];
    const std::uint32_t at = Where(r);
    const char* start = text.get() + at;
    const char* stop = nullptr;
    if ((r & endsAtNextBit) != 0 && !Owned(records[line + 1])) {
        // Only the line feed and blanks lie between the two: no search of a long line.
        stop = text.get() + Where(records[line + 1]);
    } else {
        const char* feed = static_cast<const char*>(std::memchr(start, '\n', textSize - at));
        stop = feed ? feed : text.get() + textSize;
    }
    while (stop > start && IsTrimmed(stop[-1])) --stop;
    return {start, static_cast<std::size_t>(stop - start)};
}

std::int16_t TIniLines::Kind(std::int32_t line) const {
    return kindOfCode[KindCode(records[static_cast<std::size_t>(line)])];
}

std::string_view TIniLines::Name(std::int32_t line) const {
    const TRecord r = records[static_cast<std::size_t>(line)];
    if (Owned(r)) return owned[Where(r)].name;
    switch (KindCode(r)) {
    case keyCode: {
        // Only the name is wanted: no need to find where a long value ends.
        const char* start = text.get() + Where(r);
        const char* equals = static_cast<const char*>(std::memchr(start, '=', textSize - Where(r)));
        return {start, static_cast<std::size_t>(equals - start)};
    }
    case sectionCode: {
        const std::string_view whole = TextLine(static_cast<std::size_t>(line));
        return whole.substr(1, whole.size() - 2);
    }
    case commentCode: return TextLine(static_cast<std::size_t>(line));
    default: return {};
    }
}

std::string_view TIniLines::Value(std::int32_t line) const {
    const TRecord r = records[static_cast<std::size_t>(line)];
    if (Owned(r)) return owned[Where(r)].value;
    if (KindCode(r) != keyCode) return {};
    const std::string_view whole = TextLine(static_cast<std::size_t>(line));
    return whole.substr(whole.find('=') + 1);
}

std::int32_t TIniLines::Insert(std::int32_t index, std::string_view name, std::int16_t kind) {
    if (index < 0 || index > Count() || owned.size() + 1 >= maxSize ||
        records.size() + 1 >= maxSize)
        return ivxFail;
    try {
        owned.push_back(TOwnedLine{std::string(name), std::string()});
        try {
            records.insert(records.begin() + index,
                           Record(static_cast<std::uint32_t>(owned.size() - 1), CodeOf(kind), true));
        } catch (const std::bad_alloc&) {
            owned.pop_back();
            throw;
        }
    } catch (const std::bad_alloc&) {
        return ivxFail;
    }
    if (index > 0) Unlink(static_cast<std::size_t>(index) - 1);
    return index;
}

bool TIniLines::SetValue(std::int32_t line, std::string value) {
    TRecord& r = records[static_cast<std::size_t>(line)];
    if (Owned(r)) {
        owned[Where(r)].value = std::move(value);
        return true;
    }
    if (owned.size() + 1 >= maxSize) return false;
    try {
        owned.push_back(TOwnedLine{std::string(Name(line)), std::move(value)});
    } catch (const std::bad_alloc&) {
        return false;
    }
    r = Record(static_cast<std::uint32_t>(owned.size() - 1), KindCode(r), true);
    return true;
}

void TIniLines::Remove(std::int32_t first, std::int32_t count) {
    records.erase(records.begin() + first, records.begin() + first + count);
    if (first > 0) Unlink(static_cast<std::size_t>(first) - 1);
}

bool TIniLines::WriteText(const std::function<bool(const std::string& piece)>& put) const {
    constexpr std::size_t pieceSize = std::size_t{1} << 20;
    std::string piece;
    piece.reserve(pieceSize + 256);
    for (std::size_t line = 0; line < records.size(); ++line) {
        const TRecord r = records[line];
        if (Owned(r)) {
            AppendIniLineText(kindOfCode[KindCode(r)], owned[Where(r)].name, owned[Where(r)].value, piece);
        } else {
            // A line from the file is written back as it was read, trimmed.
            if (KindCode(r) != blankCode) piece += TextLine(line);
            piece += "\r\n";
        }
        if (piece.size() >= pieceSize) {
            if (!put(piece)) return false;
            piece.clear();
        }
    }
    return piece.empty() || put(piece);
}
