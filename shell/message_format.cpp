// Formatting of resource texts with checked placeholders.
#include "shell/message_format.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kMaxDigits = 3;  // widths and precisions beyond 999 are no placeholders

bool IsFlag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips up to kMaxDigits digits; false when there are more.
bool SkipDigits(const char*& p) {
    int digits = 0;
    while (IsDigit(*p)) {
        if (++digits > kMaxDigits) return false;
        ++p;
    }
    return true;
}

// Formats one directive [start, end) (flags, width, precision, conversion) with arg.
// False when the conversion does not fit the argument.
bool Convert(const char* start, const char* end, const FormatArg& arg, std::string& result) {
    const char conversion = end[-1];
    std::string directive(start, end - 1);
    char piece[1100];
    int length = -1;
    if (conversion == 's') {
        if (!arg.isText) return false;
        directive += 's';
        length = std::snprintf(piece, sizeof piece, directive.c_str(), arg.text);
        // A text longer than the piece is cut anyway by the buffer it ends up in.
        if (length >= static_cast<int>(sizeof piece)) length = sizeof piece - 1;
    } else {
        if (arg.isText) return false;
        if (conversion == 'd' || conversion == 'i') {
            directive += "lld";
            length = std::snprintf(piece, sizeof piece, directive.c_str(), arg.integer);
        } else if (conversion == 'u' || conversion == 'x' || conversion == 'X') {
            directive += "ll";
            directive += conversion;
            length = std::snprintf(piece, sizeof piece, directive.c_str(),
                                   static_cast<unsigned long long>(arg.integer));
        } else if (conversion == 'c') {
            directive += 'c';
            length = std::snprintf(piece, sizeof piece, directive.c_str(),
                                   static_cast<int>(static_cast<unsigned char>(arg.integer)));
        } else {
            return false;
        }
    }
    if (length < 0) return false;
    result.append(piece, static_cast<std::size_t>(length));
    return true;
}

// The end of the directive that starts after a '%' at p, or nullptr when none does.
const char* DirectiveEnd(const char* p) {
    while (IsFlag(*p)) ++p;
    if (!SkipDigits(p)) return nullptr;
    if (*p == '.') {
        ++p;
        if (!SkipDigits(p)) return nullptr;
    }
    if (*p == 'l' || *p == 'h') ++p;  // a length the platform's texts carry; our width rules
    return std::strchr("diuxXcs", *p) && *p ? p + 1 : nullptr;
}

// Copies at most size - 1 bytes, backing off to the start of a UTF-8 character.
std::size_t CopyCut(char* out, std::size_t size, const std::string& text) {
    std::size_t length = text.size();
    if (length > size - 1) {
        length = size - 1;
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    }
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
    return length;
}

}  // namespace

std::size_t formatText(char* out, std::size_t size, const char* format,
                       std::initializer_list<FormatArg> args) {
    if (size == 0) return 0;
    std::string result;
    const FormatArg* next = args.begin();
    const char* p = format ? format : "";
    // One byte beyond the buffer is enough to know where to cut.
    while (*p && result.size() <= size) {
        if (*p != '%') {
            result += *p++;
            continue;
        }
        if (p[1] == '%') {
            result += '%';
            p += 2;
            continue;
        }
        const char* end = DirectiveEnd(p + 1);
        if (end && next != args.end()) {
            std::string directive(p, end);
            // The length letter is ours to choose; drop the text's own.
            if (directive.size() > 2 && (directive[directive.size() - 2] == 'l' || directive[directive.size() - 2] == 'h'))
                directive.erase(directive.size() - 2, 1);
            if (Convert(directive.data(), directive.data() + directive.size(), *next, result)) {
                ++next;
                p = end;
                continue;
            }
        }
        result += *p++;
    }
    return CopyCut(out, size, result);
}
