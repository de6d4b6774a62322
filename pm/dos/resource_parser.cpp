// Reading resource text line by line: the top level, string tables and accelerator tables.
#include "pm/dos/resource_parser.h"

#include <algorithm>
#include <set>
#include <utility>

#include "pm/dos/resource_names.h"

namespace pm::res {

namespace {

// Compared after the line end and byte order mark are removed; a line of exactly this size still
// passes.
constexpr std::size_t kMaxLineBytes = 16384;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Used only to word the fault in ThrowMisplaced. A new keyword has to be added here too, or using
// it in the wrong place is reported as an unknown keyword.
constexpr std::string_view kKeywords[] = {
    "STRINGTABLE", "MENU",    "ACCELTABLE", "DIALOG", "BITMAP",  "POINTER", "END",
    "ITEM",        "SUBMENU", "SEPARATOR",  "KEY",    "CONTROL", "COLOUR",  "ROW"};

constexpr StyleSlot kAccelFlags{"accelerator flag (AF_*)", "AF_"};

// The code point of a one-character string (the text is valid UTF-8), or -1 for any other.
long SingleCodePoint(const std::string& text) {
    if (text.empty()) return -1;
    const auto lead = static_cast<unsigned char>(text[0]);
    // The lead byte alone gives the length, and continuation bytes are not checked, which is why
    // the text must already be valid UTF-8.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (text.size() != length) return -1;
    if (length == 1) return lead;
    // The mask strips the length bits from the lead byte, then each further byte adds six bits.
    // For the bytes C3 A9 the length is 2, the mask is 0x1F, and 3 shifted by six with 0x29 added
    // gives 0xE9.
    long value = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (text[i] & 0x3F);
    return value;
}

// The form of the key picks the kind flag: quotes give AF_CHAR, a VK_ name gives AF_VIRTUALKEY,
// and a plain number gives none. FLAGS can add more bits before the combination is checked.
AccelEntry TakeAccelEntry(Statement& statement) {
    AccelEntry entry;
    const Token& key = statement.TakeToken("a key");
    ULONG fs = 0;
    if (key.kind == TokenKind::String) {
        const long code = SingleCodePoint(key.text);
        // The key field has 16 bits, so a character above U+FFFF is refused even though it is a
        // single character.
        if (code < 0 || code > 0xFFFF) throw Fault{"a key in quotes must be one character"};
        entry.key = static_cast<USHORT>(code);
        fs = AF_CHAR;
    } else if (key.kind == TokenKind::Word) {
        ULONG value = 0;
        // The prefix is tested as well because the same lookup also resolves style and flag names,
        // which are not keys.
        if (!key.text.starts_with("VK_") || !LookUpConstant(key.text, value)) {
            throw Fault{"unknown virtual key " + Quoted(key.text)};
        }
        entry.key = static_cast<USHORT>(value);
        fs = AF_VIRTUALKEY;
    } else if (key.kind == TokenKind::Number && key.number >= 0 && key.number <= 0xFFFF) {
        // No kind is set here, so a numeric key must name one in FLAGS: KEY 65 100 alone fails the
        // check below, while adding FLAGS AF_SCANCODE passes.
        entry.key = static_cast<USHORT>(key.number);
    } else {
        throw Fault{"expected a key (\"c\", VK_* or a number), found " + Quoted(key.text)};
    }
    entry.cmd = static_cast<USHORT>(statement.TakeNumber("a command id", 0, 65535));
    while (!statement.AtEnd()) {
        // TakeOption refuses a repeated option, so a valid line goes through this loop at most
        // once.
        statement.TakeOption({"FLAGS"});
        fs |= statement.TakeStyle(kAccelFlags);
    }
    // Flags are added to the implied kind and never replace it, so a quoted key with FLAGS
    // AF_VIRTUALKEY ends up with two kinds and is refused.
    const ULONG kinds = fs & (AF_CHAR | AF_VIRTUALKEY | AF_SCANCODE);
    if (kinds != AF_CHAR && kinds != AF_VIRTUALKEY && kinds != AF_SCANCODE) {
        throw Fault{"a key needs exactly one of AF_CHAR, AF_VIRTUALKEY and AF_SCANCODE"};
    }
    // Numeric flags can carry higher bits, which the cast to USHORT would drop without notice.
    if (fs > 0xFFFF) throw Fault{"accelerator flags above 0xFFFF"};
    entry.fs = static_cast<USHORT>(fs);
    return entry;
}

}  // namespace

void ThrowMisplaced(const Statement& statement, const char* where) {
    const std::string& keyword = statement.Keyword();
    // FirstText needs at least one token, which holds for every statement that Next hands out.
    if (keyword.empty()) throw Fault{"expected a keyword, found " + Quoted(statement.FirstText())};
    if (std::find(std::begin(kKeywords), std::end(kKeywords), keyword) == std::end(kKeywords)) {
        throw Fault{"unknown keyword " + Quoted(keyword)};
    }
    throw Fault{keyword + " does not belong " + where};
}

bool Parser::Next(Statement& statement) {
    while (offset < text.size()) {
        // A last line without a newline ends at the end of the text. The offset then lies one past
        // the end, which stops the loop on the next call.
        const std::size_t newline = std::min(text.find('\n', offset), text.size());
        std::string_view content = text.substr(offset, newline - offset);
        offset = newline + 1;
        // Counted before the checks so that a fault in this line reports its own number; lines
        // without tokens are skipped but still count.
        ++line;
        if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
        if (line == 1 && content.starts_with(kByteOrderMark)) content.remove_prefix(3);
        if (content.size() > kMaxLineBytes) {
            throw Fault{"line longer than " + std::to_string(kMaxLineBytes) + " bytes"};
        }
        CheckLineText(content);
        std::vector<Token> tokens = TokenizeLine(content);
        if (tokens.empty()) continue;
        statement = Statement(std::move(tokens));
        return true;
    }
    return false;
}

Statement Parser::NextInBlock(const std::string& opener, ULONG openedAt) {
    Statement statement;
    // By now line is the last line of the text, so the message itself names where the block began.
    if (!Next(statement)) {
        throw Fault{"the file ends inside " + opener + " (line " + std::to_string(openedAt) +
                    "): END is missing"};
    }
    return statement;
}

// Each block parser gets the header statement and reads on through its own END, so this loop sees
// only top-level lines. A stray END therefore ends in ThrowMisplaced.
void Parser::Run() {
    Statement statement;
    while (Next(statement)) {
        const std::string& keyword = statement.Keyword();
        if (keyword == "STRINGTABLE") {
            statement.ExpectEnd();
            ParseStringTable();
        } else if (keyword == "MENU") {
            ParseMenu(statement);
        } else if (keyword == "ACCELTABLE") {
            ParseAccelTable(statement);
        } else if (keyword == "DIALOG") {
            ParseDialog(statement);
        } else if (keyword == "BITMAP" || keyword == "POINTER") {
            ParsePicture(statement, keyword == "POINTER");
        } else {
            ThrowMisplaced(statement, "at the top level");
        }
    }
}

void Parser::ParseStringTable() {
    const ULONG openedAt = line;
    for (;;) {
        Statement entry = NextInBlock("STRINGTABLE", openedAt);
        if (entry.Keyword() == "END") {
            entry.ExpectEnd();
            return;
        }
        // An entry starts with its id, a number, and so has no keyword; any word other than END is
        // out of place here.
        if (!entry.Keyword().empty()) ThrowMisplaced(entry, "in a STRINGTABLE");
        const ULONG id = entry.TakeResourceId();
        std::string value = entry.TakeString("the string");
        entry.ExpectEnd();
        CheckNewId(set.strings, id, "string");
        set.strings.emplace(id, std::move(value));
    }
}

void Parser::ParseAccelTable(Statement& header) {
    const ULONG openedAt = line;
    AccelTable table;
    table.id = header.TakeResourceId();
    header.ExpectEnd();
    CheckNewId(set.accelTables, table.id, "ACCELTABLE");
    const std::string opener = "ACCELTABLE " + std::to_string(table.id);
    // The command is not part of the pair: one key with equal flags cannot trigger two commands,
    // but the same key number with different flags is a separate entry.
    std::set<std::pair<USHORT, USHORT>> keys;  // flags and key of every entry so far
    for (;;) {
        Statement statement = NextInBlock(opener, openedAt);
        if (statement.Keyword() == "END") {
            statement.ExpectEnd();
            break;
        }
        if (statement.Keyword() != "KEY") ThrowMisplaced(statement, "in an ACCELTABLE");
        const AccelEntry entry = TakeAccelEntry(statement);
        if (!keys.insert({entry.fs, entry.key}).second) {
            throw Fault{"this key is already in " + opener};
        }
        // Tested before adding, so a table can hold exactly kMaxEntriesPerBlock entries.
        if (table.entries.size() == kMaxEntriesPerBlock) throw Fault{"too many keys in " + opener};
        table.entries.push_back(entry);
    }
    // Stored only after END, so a table with a fault never reaches the set.
    set.accelTables.emplace(table.id, std::move(table));
}

}  // namespace pm::res
