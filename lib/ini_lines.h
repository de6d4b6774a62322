// TIniLines: the retained lines of an INI file in file order. The file's text is kept whole and
// each line is one 4-byte record pointing into it, so that holding a file costs little more
// than the file; a line that a setter changed or added owns its name and value.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lib/ivx_array.h"

enum TIniLineKind : std::int16_t { ikSection = 1, ikKey = 2, ikComment = 4, ikBlank = 8 };

class TIniLines {
public:
    // Offsets and counts share a record with the kind, so both stay below this.
    static constexpr std::uint32_t maxSize = std::uint32_t{1} << 28;

    TIniLines() = default;
    TIniLines(const TIniLines&) = delete;
    TIniLines& operator=(const TIniLines&) = delete;

    // Takes the file's text (size below maxSize) and splits it into records, in parts of the
    // text on a few cores when it is large (parts: how many, or 0 to choose by the size).
    // Throws std::bad_alloc when there is no memory for them.
    void Load(std::unique_ptr<char[]> contents, std::uint32_t size, std::int32_t parts = 0);

    std::int32_t Count() const { return static_cast<std::int32_t>(records.size()); }
    // Bytes of the file's text.
    std::uint32_t TextSize() const { return textSize; }
    // Of a line inside the list.
    std::int16_t Kind(std::int32_t line) const;
    std::string_view Name(std::int32_t line) const;
    std::string_view Value(std::int32_t line) const;

    // A new line with that name and an empty value at index; the index, or ivxFail when the
    // index is outside 0 .. Count() or memory runs out.
    std::int32_t Insert(std::int32_t index, std::string_view name, std::int16_t kind);
    // Of a line inside the list; false when memory runs out (the line is then unchanged).
    bool SetValue(std::int32_t line, std::string value);
    // count lines from first on, all inside the list.
    void Remove(std::int32_t first, std::int32_t count);

    // Every line with CR LF, as the file is written back, handed to put in pieces of about a
    // megabyte, so that writing costs no second copy of the file. Stops at the first piece
    // put refuses and answers false.
    bool WriteText(const std::function<bool(const std::string& piece)>& put) const;

private:
    struct TOwnedLine {
        std::string name;
        std::string value;
    };

    // Bits 0-27: offset of the trimmed line in text, or index into owned; 28-29: kind; 30: owned;
    // 31: the next record is the next line of the text, so this line ends where that one starts.
    using TRecord = std::uint32_t;
    static constexpr TRecord ownedBit = TRecord{1} << 30;
    static constexpr TRecord endsAtNextBit = TRecord{1} << 31;
    static constexpr TRecord Record(std::uint32_t where, int kindCode, bool isOwned) {
        return where | (static_cast<TRecord>(kindCode) << 28) | (isOwned ? ownedBit : 0);
    }
    static std::uint32_t Where(TRecord r) { return r & (maxSize - 1); }
    static int KindCode(TRecord r) { return static_cast<int>((r >> 28) & 3); }
    static bool Owned(TRecord r) { return (r & ownedBit) != 0; }
    // The next record no longer follows this line in the text.
    void Unlink(std::size_t line) { records[line] &= ~endsAtNextBit; }

    // Load's way for a text of mostly blank lines: the text is rewritten to hold only the
    // lines with text, so that it costs next to nothing beside the records.
    void LoadCompacted();
    // The records of the lines that start in [from, until) of the text: Load splits a large
    // text in parts on a few cores.
    struct TSplit;
    void SplitLines(std::uint32_t from, std::uint32_t until, TSplit& split) const;

    // The trimmed line of a text record.
    std::string_view TextLine(std::size_t line) const;

    std::unique_ptr<char[]> text;
    std::uint32_t textSize = 0;
    std::vector<TRecord> records;
    std::vector<TOwnedLine> owned;
};
