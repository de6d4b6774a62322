// ReadNonFile: "key value" lines; the keys it does not know are ignored, as the format says.
#include "conv/non_reader.h"

#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <string_view>

namespace {

// No line the reader needs is longer: a clue line of 32767 cells holds at most 16384 clues.
constexpr std::size_t maxLineBytes = std::size_t{1} << 20;

enum class TLine { text, tooLong, end };

// The next line without its line end; an overlong one is skipped, not kept.
TLine NextLine(std::FILE* in, std::string& line) {
    line.clear();
    int c = std::getc(in);
    if (c == EOF) return TLine::end;
    bool tooLong = false;
    for (; c != EOF && c != '\n'; c = std::getc(in)) {
        if (line.size() < maxLineBytes)
            line.push_back(static_cast<char>(c));
        else
            tooLong = true;
    }
    return tooLong ? TLine::tooLong : TLine::text;
}

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A positive count of at most maxClueCount, written in decimal and nothing else.
std::optional<std::int32_t> Count(std::string_view text) {
    if (text.empty() || text.size() > 5) return std::nullopt;
    std::int32_t value = 0;
    for (const char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > maxClueCount) return std::nullopt;
    return value;
}

class TNonReader {
public:
    TNonReader(std::FILE* in, TPuzzleClues& clues) : in(in), clues(clues) {}

    bool Read() {
        std::string text;
        for (TLine kind; (kind = NextLine(in, text)) != TLine::end;) {
            if (kind == TLine::tooLong) continue;  // a long goal or title; nothing we need
            const std::string_view line = Trim(text);
            if (line == "====") break;  // a bundle: its first puzzle is the one converted
            const std::string_view key = line.substr(0, line.find_first_of(" \t"));
            const std::string_view value = Trim(line.substr(key.size()));
            if (key == "width" || key == "height") {
                if (!ReadSize(key == "width" ? width : height, value)) return false;
            } else if (key == "rows" || key == "columns") {
                if (!ReadLines(key == "rows")) return false;
            }
        }
        if (!width || !height || clues.rowCount != *height || clues.columnCount != *width) return false;
        // Rows and columns with their clue bands, counted wider than the 16 bits they must fit.
        const std::int64_t rows = std::int64_t{clues.longestColumn} + clues.rowCount;
        const std::int64_t cols = std::int64_t{clues.longestRow} + clues.columnCount;
        return rows <= maxClueCount && cols <= maxClueCount && rows * cols <= maxPuzzleCells;
    }

private:
    // Refuses a size that no puzzle of the converter may have before any line is kept.
    bool ReadSize(std::optional<std::int32_t>& size, std::string_view value) {
        if (size) return false;
        size = Count(value);
        if (!size) return false;
        return !(width && height) || std::int64_t{*width} * *height <= maxPuzzleCells;
    }

    bool ReadLines(bool rows) {
        if (!width || !height) return false;  // the sizes come first
        TIvxArray<TClueLine>& lines = rows ? clues.rowLines : clues.columnLines;
        if (lines.Count() > 0) return false;
        const std::int32_t count = rows ? *height : *width;
        const std::int32_t length = rows ? *width : *height;
        std::int32_t longest = 0;
        std::string text;
        TClueLine clueLine;
        for (std::int32_t i = 0; i < count; ++i) {
            if (NextLine(in, text) != TLine::text || !ParseClues(Trim(text), length, clueLine)) return false;
            if (static_cast<std::int32_t>(clueLine.size()) > longest) longest = static_cast<std::int32_t>(clueLine.size());
            if (lines.Append(clueLine) == ivxFail) throw std::bad_alloc();
        }
        (rows ? clues.rowCount : clues.columnCount) = static_cast<std::int16_t>(count);
        (rows ? clues.longestRow : clues.longestColumn) = static_cast<std::int16_t>(longest);
        return true;
    }

    // "3,1,2": numbers each followed by an optional colour letter; empty or "0" for a line
    // without clues. The clues with their gaps must fit the line's length.
    bool ParseClues(std::string_view text, std::int32_t length, TClueLine& line) {
        line.clear();
        if (text.empty() || text == "0") return true;
        std::int64_t needed = -1;
        while (true) {
            const std::size_t comma = text.find(',');
            const std::string_view item = Trim(text.substr(0, comma));
            std::size_t digits = 0;
            while (digits < item.size() && IsDigit(item[digits])) ++digits;
            const std::optional<std::int32_t> number = Count(item.substr(0, digits));
            if (!number || !SameColour(item.substr(digits))) return false;
            needed += *number + 1;
            if (needed > length) return false;
            line.push_back(static_cast<char16_t>(*number));
            if (comma == std::string_view::npos) return true;
            text.remove_prefix(comma + 1);
        }
    }

    // A puzzle of more than one colour has no black-and-white form.
    bool SameColour(std::string_view rest) {
        const char mark = rest.empty() ? '\0' : rest.front();
        if (mark < 'a' || mark > 'z') return true;  // anything else after a number is ignored
        if (colour == '\0') colour = mark;
        return colour == mark;
    }

    std::FILE* in;
    TPuzzleClues& clues;
    std::optional<std::int32_t> width, height;
    char colour = '\0';
};

}  // namespace

bool ReadNonFile(std::FILE* in, TPuzzleClues& clues) {
    clues.Clear();
    TNonReader reader(in, clues);
    const bool read = reader.Read();
    if (!read) clues.Clear();
    return read;
}
