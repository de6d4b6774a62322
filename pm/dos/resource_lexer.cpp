// Splitting one line of a resource file into tokens, and the checks on its raw text.
#include "pm/dos/resource_lexer.h"

namespace pm::res {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool StartsComment(std::string_view line, std::size_t at) {
    return line[at] == '/' && at + 1 < line.size() && line[at + 1] == '/';
}

bool EndsBareToken(std::string_view line, std::size_t at) {
    const char c = line[at];
    return IsBlank(c) || c == '|' || c == '"' || StartsComment(line, at);
}

// Reads a quoted string starting at line[at] == '"'; at ends after the closing quote.
std::string ReadString(std::string_view line, std::size_t& at) {
    std::string text;
    for (++at; at < line.size(); ++at) {
        // Plain runs are copied whole: most strings hold no escape at all.
        std::size_t stop = at;
        while (stop < line.size() && line[stop] != '"' && line[stop] != '\\') ++stop;
        text.append(line.data() + at, stop - at);
        at = stop;
        if (at == line.size()) break;
        if (line[at] == '"') {
            ++at;
            return text;
        }
        if (++at == line.size()) break;
        switch (line[at]) {
        case '"': text += '"'; break;
        case '\\': text += '\\'; break;
        case 't': text += '\t'; break;
        case 'n': text += '\n'; break;
        default: throw Fault{"unknown escape \"\\" + std::string(1, line[at]) + "\" in a string"};
        }
    }
    throw Fault{"unterminated string"};
}

Token NumberToken(std::string_view bare) {
    Token token{TokenKind::Number, std::string(bare)};
    std::string_view digits = bare;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    int base = 10;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits.remove_prefix(2);
    }
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = HexValue(c);
        if (digit < 0 || digit >= base) throw Fault{"bad number " + Quoted(bare)};
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (value > 0xFFFFFFFFull) throw Fault{"number " + Quoted(bare) + " is too large"};
    }
    if (digits.empty()) throw Fault{"bad number " + Quoted(bare)};
    token.number = negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
    return token;
}

Token ColourToken(std::string_view bare) {
    Token token{TokenKind::Colour, std::string(bare)};
    if (bare.size() != 7) throw Fault{"bad colour " + Quoted(bare) + ", expected #RRGGBB"};
    std::uint32_t rgb = 0;
    for (const char c : bare.substr(1)) {
        const int digit = HexValue(c);
        if (digit < 0) throw Fault{"bad colour " + Quoted(bare) + ", expected #RRGGBB"};
        rgb = rgb * 16 + static_cast<std::uint32_t>(digit);
    }
    token.colour = 0xFF000000u | rgb;
    return token;
}

Token BareToken(std::string_view bare) {
    const char first = bare.front();
    if (IsLetter(first)) {
        for (const char c : bare) {
            if (!IsLetter(c) && !IsDigit(c)) throw Fault{"unexpected " + Quoted(bare)};
        }
        return Token{TokenKind::Word, std::string(bare)};
    }
    if (IsDigit(first) || first == '-') return NumberToken(bare);
    if (first == '#') return ColourToken(bare);
    throw Fault{"unexpected " + Quoted(bare)};
}

// Length of the UTF-8 sequence that starts at text[at], or 0 when it is not valid UTF-8
// (overlong forms, surrogates and values above U+10FFFF included).
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    std::uint32_t value = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07u;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        value = (value << 6) | (byte(at + i) & 0x3Fu);
    }
    static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[length] || value > 0x10FFFF) return 0;
    if (value >= 0xD800 && value <= 0xDFFF) return 0;
    return length;
}

}  // namespace

std::string Quoted(std::string_view text) {
    constexpr std::size_t kShown = 40;
    if (text.size() <= kShown) return "\"" + std::string(text) + "\"";
    std::size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return "\"" + std::string(text.substr(0, cut)) + "...\"";
}

void CheckLineText(std::string_view line) {
    for (std::size_t at = 0; at < line.size();) {
        const unsigned char c = static_cast<unsigned char>(line[at]);
        if (c >= 0x20 && c < 0x7F) {  // printable ASCII, the bulk of any module
            ++at;
            continue;
        }
        if (c < 0x20 && c != '\t') throw Fault{"control character in the text"};
        if (c == 0x7F) throw Fault{"control character in the text"};
        const std::size_t length = Utf8Length(line, at);
        if (length == 0) throw Fault{"text is not valid UTF-8"};
        at += length;
    }
}

std::vector<Token> TokenizeLine(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t at = 0;
    while (at < line.size() && IsBlank(line[at])) ++at;
    if (at == line.size() || StartsComment(line, at)) return tokens;  // blank or comment
    tokens.reserve(16);  // enough for the longest usual statement, so one allocation a line
    while (at < line.size()) {
        const char c = line[at];
        if (IsBlank(c)) {
            ++at;
        } else if (StartsComment(line, at)) {
            break;
        } else if (c == '|') {
            tokens.push_back(Token{TokenKind::Bar, "|"});
            ++at;
        } else if (c == '"') {
            tokens.push_back(Token{TokenKind::String, ReadString(line, at)});
        } else {
            const std::size_t start = at;
            while (at < line.size() && !EndsBareToken(line, at)) ++at;
            tokens.push_back(BareToken(line.substr(start, at - start)));
        }
    }
    return tokens;
}

}  // namespace pm::res
