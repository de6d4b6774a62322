// The resource file parser: statements (one line each) and the blocks they form.
#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "pm/dos/resource_lexer.h"
#include "pm/dos/resources.h"

namespace pm::res {

// Where a style expression is used, and which constant families belong there ("WS_ FS_"); a
// constant from another family (MIA_DISABLED as an item style) is a mistake worth reporting.
// Constant-initialised, since the program's resources are parsed during static initialisation.
struct StyleSlot {
    const char* what;
    std::string_view families;
};

// One line's tokens, taken from left to right; every Take throws Fault on a mismatch.
class Statement {
public:
    Statement() = default;
    explicit Statement(std::vector<Token> tokens);

    const std::string& Keyword() const;
    const std::string& FirstText() const { return tokens.front().text; }
    bool AtEnd() const { return next == tokens.size(); }
    bool NextIs(TokenKind kind) const { return !AtEnd() && tokens[next].kind == kind; }

    std::int64_t TakeNumber(const char* what, std::int64_t lowest, std::int64_t highest);
    ULONG TakeResourceId();
    USHORT TakeItemId();  // 0..65535, or -1 for 65535 as on the platform
    LONG TakeCoordinate(const char* what);
    std::string TakeString(const char* what);
    const Token& TakeToken(const char* what);
    // A style: constant names and numbers joined by "|".
    ULONG TakeStyle(const StyleSlot& slot);
    // The next option keyword, which must be one of allowed and not given before on the line.
    std::string TakeOption(std::initializer_list<std::string_view> allowed);
    void ExpectEnd();

private:
    ULONG TakeStyleTerm(const StyleSlot& slot);

    std::vector<Token> tokens;
    std::size_t next = 0;
    bool hasKeyword = false;  // the first token is a word: the keyword, read without a copy
    std::set<std::string> optionsSeen;
};

class Parser {
public:
    Parser(std::string_view text, ResourceSet& set) : text(text), set(set) {}

    // Throws Fault; Line() then tells where.
    void Run();
    ULONG Line() const { return line; }

private:
    // The next non-empty statement, or false at the end of the text.
    bool Next(Statement& statement);
    // The next statement of the block opened by opener on openedAt; Fault at the end of text.
    Statement NextInBlock(const std::string& opener, ULONG openedAt);

    void ParseStringTable();
    void ParseMenu(Statement& header);
    void ParseMenuItems(Menu& menu, const std::string& opener, ULONG openedAt, int depth);
    void ParseAccelTable(Statement& header);
    void ParseDialog(Statement& header);
    void ParsePicture(Statement& header, bool isPointer);

    std::string_view text;
    ResourceSet& set;
    std::size_t offset = 0;  // where the next line starts
    ULONG line = 0;          // the line last read
};

// A statement that does not belong where it stands ("in a MENU", "at the top level").
[[noreturn]] void ThrowMisplaced(const Statement& statement, const char* where);

// "MENU 50 is defined twice" unless id is new in resources.
template <typename Map>
void CheckNewId(const Map& resources, ULONG id, const char* kind) {
    if (resources.count(id) != 0) {
        throw Fault{std::string(kind) + " " + std::to_string(id) + " is defined twice"};
    }
}

}  // namespace pm::res
