// A hint for the player: one cell the clues force given the player's cells, with its reason, or
// the line that the player's cells leave no way to complete.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/solver_propagation.h"

enum class THintKind {
    forced,         // cell must take value; line says why
    contradiction,  // line cannot be completed
    complete,       // every cell is decided and no line is broken
    none,           // the clues force no further cell: only a guess goes on
    gaveUp,         // too much work to find one
};

struct THint {
    THintKind kind = THintKind::none;
    std::int32_t line = -1;   // the line of the reason, numbered as in TPuzzleLines
    std::int32_t cell = -1;   // grid index row by row
    std::int16_t value = 0;   // the colour position the cell must take
    // Found by trying: with the cell set to tried, line could not be completed.
    bool byTrial = false;
    std::int16_t tried = 0;
};

// Work a hint may take: a fraction of a second.
constexpr std::uint64_t hintWorkLimit = 100'000'000;

// cells: the player's grid, undecided cells allowing every value (PlayerCells).
THint FindHint(const TPuzzleLines& lines, const TCellGrid& cells, std::uint64_t workLimit = hintWorkLimit);

// The hint in words, such as "Row 7 (3 3 in 8 cells): column 4 must be inked". colourNames,
// indexed by colour position, name the inks of a colour puzzle.
std::string HintText(const TPuzzleLines& lines, const THint& hint,
                     const std::vector<std::string>& colourNames = {});
