// Clue cells hold a run's length in their number and its colour in their colour; a number of 0
// is no clue. Colours are compared by their first position in the table, as the game does.
#include "core/solver_puzzle.h"

namespace {

// The position a colour value reads back as, or -1 when the table lacks it.
std::int16_t PositionOf(const TCrossword& puzzle, std::int16_t colour) {
    const std::int32_t pos = puzzle.ColourPos(colour);
    return pos >= 0 && pos < puzzle.colourCount ? static_cast<std::int16_t>(pos) : -1;
}

// A clue whose colour is no ink reads as colour 0, which no cell can take.
TLineClue ClueOf(const TCrossword& puzzle, std::int16_t row, std::int16_t col, TCellMask allowed) {
    std::int16_t colour = PositionOf(puzzle, puzzle.GetColour(row, col));
    if (colour < 2 || !(allowed >> colour & 1)) colour = 0;
    return {puzzle.GetNumber(row, col), colour};
}

}  // namespace

bool ReadPuzzleLines(const TCrossword& puzzle, TPuzzleLines& lines, std::string& why) {
    if (puzzle.cwType != 0) {
        why = "not a standard puzzle (kind " + std::to_string(puzzle.cwType) + ")";
        return false;
    }
    if (!puzzle.HasGrid() || puzzle.fixedRows < 1 || puzzle.fixedCols < 1 || puzzle.rows <= puzzle.fixedRows ||
        puzzle.cols <= puzzle.fixedCols || puzzle.colourCount < 2 || puzzle.colourCount > 16) {
        why = "no puzzle grid";
        return false;
    }
    lines = {};
    lines.width = puzzle.cols - puzzle.fixedCols;
    lines.height = puzzle.rows - puzzle.fixedRows;
    // Values a cell can read back as; a table entry repeating an earlier one adds nothing.
    for (std::int16_t pos = 1; pos < puzzle.colourCount; ++pos)
        if (PositionOf(puzzle, (*puzzle.colours)[pos]) == pos) lines.allowed |= static_cast<TCellMask>(1u << pos);
    lines.rows.resize(static_cast<std::size_t>(lines.height));
    for (std::int16_t r = puzzle.fixedRows; r < puzzle.rows; ++r)
        for (std::int16_t c = 0; c < puzzle.fixedCols; ++c)
            if (puzzle.GetNumber(r, c) != 0) lines.rows[r - puzzle.fixedRows].push_back(ClueOf(puzzle, r, c, lines.allowed));
    lines.columns.resize(static_cast<std::size_t>(lines.width));
    for (std::int16_t c = puzzle.fixedCols; c < puzzle.cols; ++c)
        for (std::int16_t r = 0; r < puzzle.fixedRows; ++r)
            if (puzzle.GetNumber(r, c) != 0)
                lines.columns[c - puzzle.fixedCols].push_back(ClueOf(puzzle, r, c, lines.allowed));
    return true;
}

TCellPos GridCellPos(const TCrossword& puzzle, std::int32_t index) {
    const std::int32_t width = puzzle.cols - puzzle.fixedCols;
    return TCellPos(static_cast<std::int16_t>(puzzle.fixedRows + index / width),
                    static_cast<std::int16_t>(puzzle.fixedCols + index % width));
}

TCellGrid PlayerCells(const TCrossword& puzzle, const TPuzzleLines& lines) {
    TCellGrid cells;
    cells.reserve(static_cast<std::size_t>(lines.width) * static_cast<std::size_t>(lines.height));
    for (std::int16_t r = puzzle.fixedRows; r < puzzle.rows; ++r)
        for (std::int16_t c = puzzle.fixedCols; c < puzzle.cols; ++c) {
            const std::int16_t pos = PositionOf(puzzle, puzzle.GetColour(r, c));
            const bool decided = pos > 0 && (lines.allowed >> pos & 1);
            cells.push_back(decided ? static_cast<TCellMask>(1u << pos) : lines.allowed);
        }
    return cells;
}
