// The cell dialog's decisions.
#include "core/cell_dialog_rules.h"

#include <limits>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A whole decimal number with an optional sign, saturated to 32 bits; nothing for other text.
std::optional<std::int32_t> ReadDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<std::int32_t>::max()) value = std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace

bool OpensCellDialog(TAreaKind area) {
    return area == akGrid || area == akColumnClues || area == akRowClues;
}

TCellEntryRule CellEntryRule(const TCrossword& p, TAreaKind area) {
    TCellEntryRule rule;
    if (p.cwType != 0) {
        rule.letters = true;
        return rule;
    }
    if (area == akGrid) {
        rule.enabled = false;
        return rule;
    }
    rule.rangeChecked = true;
    rule.high = area == akColumnClues ? static_cast<std::int16_t>(p.rows - p.fixedRows)
                                      : static_cast<std::int16_t>(p.cols - p.fixedCols);
    return rule;
}

std::string CellEntryText(const TCellEntryRule& rule, std::int16_t number) {
    if (!rule.letters) return std::to_string(number);
    std::string text;
    const auto bits = static_cast<std::uint16_t>(number);
    if (bits >> 8) text += static_cast<char>(bits >> 8);
    if (bits & 0xFF) text += static_cast<char>(bits & 0xFF);
    return text;
}

std::optional<std::int16_t> ReadCellEntry(const TCellEntryRule& rule, std::string_view text) {
    if (rule.letters) {
        if (text.empty()) return 0;
        const auto first = static_cast<unsigned char>(text[0]);
        if (text.size() == 1) return static_cast<std::int16_t>(first);
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(first * 256 + static_cast<unsigned char>(text[1])));
    }
    text = Trimmed(text);
    if (text.empty()) return 0;
    const std::optional<std::int32_t> value = ReadDecimal(text);
    if (!value) return std::nullopt;
    if (rule.rangeChecked) {
        if (*value < 0 || *value > rule.high) return std::nullopt;
    } else if (*value < std::numeric_limits<std::int16_t>::min() || *value > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(*value);
}
