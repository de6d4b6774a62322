// A puzzle as the solver sees it, and propagation of the line solver over rows and columns.
#pragma once

#include <cstdint>
#include <vector>

#include "core/solver_line.h"

// The clues of every grid line and the values a grid cell may take. Lines are numbered rows
// first (0 to height - 1, top to bottom), then columns (left to right).
struct TPuzzleLines {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::vector<TLineClue>> rows;     // clues left to right
    std::vector<std::vector<TLineClue>> columns;  // clues top to bottom
    TCellMask allowed = 0;

    std::int32_t LineCount() const { return height + width; }
    bool IsRow(std::int32_t line) const { return line < height; }
    std::int32_t LineLength(std::int32_t line) const { return IsRow(line) ? width : height; }
    const std::vector<TLineClue>& Clues(std::int32_t line) const {
        return IsRow(line) ? rows[line] : columns[line - height];
    }
};

// The grid cells row by row, each the set of values it may still take.
using TCellGrid = std::vector<TCellMask>;

bool IsDecided(TCellMask mask);
bool IsComplete(const TCellGrid& cells);

// Work counted in table entries of the line solver, so that no puzzle can run forever.
class TWorkBudget {
public:
    explicit TWorkBudget(std::uint64_t limit) : limit(limit) {}
    // False once the work done exceeds the limit.
    bool Spend(std::uint64_t units) {
        used += units;
        return used <= limit;
    }
    std::uint64_t Used() const { return used; }

private:
    std::uint64_t used = 0;
    std::uint64_t limit;
};

enum class TPropagation { consistent, contradiction, gaveUp };

class TPropagator {
public:
    explicit TPropagator(const TPuzzleLines& lines);

    // False when a line would need more memory than one solve may take.
    bool Feasible() const { return feasible; }
    void MarkAll();
    // The row and the column through the cell need solving again.
    void MarkCell(std::int32_t index);
    // Solves marked lines, marking the lines that cross a changed cell, until none is marked.
    TPropagation Run(TCellGrid& cells, TWorkBudget& budget);
    // The line that had no arrangement left when Run found a contradiction.
    std::int32_t FailedLine() const { return failedLine; }
    // Cells decided or narrowed by the last Run.
    std::int32_t Narrowed() const { return narrowed; }
    // One line alone: out receives its cells as the line solver narrows them.
    TPropagation SolveLine(std::int32_t line, const TCellGrid& cells, std::vector<TCellMask>& out,
                   TWorkBudget& budget);

private:
    std::int32_t CellIndex(std::int32_t line, std::int32_t at) const;
    void Mark(std::int32_t line);

    const TPuzzleLines& lines;
    TLineSolver solver;
    std::vector<TCellMask> buffer;
    std::vector<std::uint64_t> cost;
    std::vector<std::uint8_t> marked;
    std::vector<std::int32_t> queue;
    std::int32_t failedLine = -1;
    std::int32_t narrowed = 0;
    bool feasible = true;
};
