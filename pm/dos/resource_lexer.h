// Splitting one line of a resource file into tokens.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pm::res {

// A fault in the resource text; the parser adds the line it was found on.
struct Fault {
    std::string reason;
};

enum class TokenKind {
    Word,    // a keyword or constant name: letters, digits and "_", not starting with a digit
    Number,  // decimal or 0x hexadecimal, optionally negative
    String,  // a quoted string, escapes decoded
    Colour,  // #RRGGBB
    Bar,     // "|" between the terms of a style
};

struct Token {
    TokenKind kind = TokenKind::Word;
    std::string text;          // the word, the decoded string, or the token as written
    std::int64_t number = 0;   // Number
    std::uint32_t colour = 0;  // Colour, as 0xFFRRGGBB
};

// The tokens of one line, comments ("//" to the end of the line) left out.
// Throws Fault for an unterminated string, an unknown escape, a bad number and the like.
std::vector<Token> TokenizeLine(std::string_view line);

// Throws Fault unless line is valid UTF-8 without control characters other than tab.
void CheckLineText(std::string_view line);

// Quotes text for an error message, cut to a readable length.
std::string Quoted(std::string_view text);

}  // namespace pm::res
