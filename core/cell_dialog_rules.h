// The cell dialog's decisions: which cells open it, what its entry shows, what range a number
// must lie in, and what the entry's text stores.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/cell_pos.h"
#include "core/crossword.h"

// Grid cells and clue cells; the corner and places outside the cells do nothing.
bool OpensCellDialog(TAreaKind area);

struct TCellEntryRule {
    bool enabled = true;       // a grid cell of a standard puzzle keeps its number as it is
    bool letters = false;      // puzzles of another kind hold up to two characters
    bool rangeChecked = false;
    std::int16_t high = 0;     // clue numbers lie in 0..high, the length of the clue's line
};

TCellEntryRule CellEntryRule(const TCrossword& puzzle, TAreaKind area);

// The entry's text for number: decimal, or its characters.
std::string CellEntryText(const TCellEntryRule& rule, std::int16_t number);

// The number the entry's text stores; nothing when the text is not a number in range (the
// dialog then shows its message and stays open). Blank text stores 0.
std::optional<std::int16_t> ReadCellEntry(const TCellEntryRule& rule, std::string_view text);
