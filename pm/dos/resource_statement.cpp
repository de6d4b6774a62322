// Taking the fields of one resource statement: ids, numbers, strings, styles and options.
#include <algorithm>
#include <string>

#include "pm/dos/resource_names.h"
#include "pm/dos/resource_parser.h"

namespace pm::res {

// A leading word is skipped as the keyword, so the first Take returns the field after it. A line
// that starts with anything else, such as a string table entry, is taken from its first token.
Statement::Statement(std::vector<Token> lineTokens) : tokens(std::move(lineTokens)) {
    hasKeyword = !tokens.empty() && tokens.front().kind == TokenKind::Word;
    next = hasKeyword ? 1 : 0;
}

// The result refers to this statement's own token and must not be used after the statement is
// destroyed or assigned anew.
const std::string& Statement::Keyword() const {
    static const std::string none;  // local: the program's resources are read during static init
    return hasKeyword ? tokens.front().text : none;
}

const Token& Statement::TakeToken(const char* what) {
    // Naming the last token assumes the line has one. For BITMAP 5 the fault says that a width is
    // missing after the 5.
    if (AtEnd())
        throw Fault{std::string("missing ") + what + " after " + Quoted(tokens.back().text)};
    return tokens[next++];
}

std::int64_t Statement::TakeNumber(const char* what, std::int64_t lowest, std::int64_t highest) {
    const Token& token = TakeToken(what);
    if (token.kind != TokenKind::Number) {
        throw Fault{std::string("expected ") + what + ", found " + Quoted(token.text)};
    }
    // Both bounds are allowed values.
    if (token.number < lowest || token.number > highest) {
        throw Fault{std::string(what) + " " + token.text + " is outside " + std::to_string(lowest) +
                    ".." + std::to_string(highest)};
    }
    return token.number;
}

ULONG Statement::TakeResourceId() {
    return static_cast<ULONG>(TakeNumber("a resource id", 0, 65535));
}

// The cast turns -1 into 65535, so both spellings give the same id.
USHORT Statement::TakeItemId() { return static_cast<USHORT>(TakeNumber("an id", -1, 65535)); }

LONG Statement::TakeCoordinate(const char* what) {
    return static_cast<LONG>(TakeNumber(what, -32768, 32767));
}

std::string Statement::TakeString(const char* what) {
    const Token& token = TakeToken(what);
    if (token.kind != TokenKind::String) {
        throw Fault{std::string("expected ") + what + " in quotes, found " + Quoted(token.text)};
    }
    return token.text;
}

ULONG Statement::TakeStyleTerm(const StyleSlot& slot) {
    const Token& token = TakeToken(slot.what);
    if (token.kind == TokenKind::Number) {
        if (token.number < 0) throw Fault{std::string("a ") + slot.what + " cannot be negative"};
        // A number is taken as it stands, without the family check that names go through.
        return static_cast<ULONG>(token.number);
    }
    if (token.kind != TokenKind::Word) {
        throw Fault{std::string("expected a ") + slot.what + ", found " + Quoted(token.text)};
    }
    ULONG value = 0;
    if (!LookUpConstant(token.text, value)) throw Fault{"unknown style name " + Quoted(token.text)};
    // The family is the name up to and including its first underscore, so WS_VISIBLE gives WS_. A
    // name without an underscore gives an empty family, because npos plus 1 wraps to 0.
    const std::string_view family =
        std::string_view(token.text).substr(0, token.text.find('_') + 1);
    // Walks the blank-separated list. With "WS_ FS_" the first turn compares WS_ and drops four
    // characters, the second compares FS_ and drops the remaining three; the min keeps the last
    // step within the text.
    for (std::string_view rest = slot.families; !rest.empty();) {
        const std::size_t blank = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, blank) == family) return value;
        rest.remove_prefix(std::min(blank + 1, rest.size()));
    }
    throw Fault{Quoted(token.text) + " is not a " + slot.what};
}

ULONG Statement::TakeStyle(const StyleSlot& slot) {
    // At least one term is required, and each bar requires another after it, so a line ending in a
    // bar is a fault.
    ULONG style = TakeStyleTerm(slot);
    while (!AtEnd() && tokens[next].kind == TokenKind::Bar) {
        ++next;
        style |= TakeStyleTerm(slot);
    }
    return style;
}

std::string Statement::TakeOption(std::initializer_list<std::string_view> allowed) {
    const Token& token = TakeToken("an option");
    for (const std::string_view option : allowed) {
        if (token.kind == TokenKind::Word && token.text == option) {
            // The set belongs to the statement, so repeats are caught across separate calls on one
            // line, and the next line starts afresh.
            if (!optionsSeen.insert(token.text).second) throw Fault{token.text + " given twice"};
            return token.text;
        }
    }
    // Entries without a keyword, as in a string table, have no name to show.
    throw Fault{"unexpected " + Quoted(token.text) + " in " +
                (Keyword().empty() ? "an entry" : Keyword())};
}

void Statement::ExpectEnd() {
    // Callers run this after their last Take; without it, extra fields on a line would be ignored
    // silently.
    if (!AtEnd())
        throw Fault{"unexpected " + Quoted(tokens[next].text) + " at the end of the line"};
}

}  // namespace pm::res
