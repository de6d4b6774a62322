// The puzzle solver: line logic to a fixed point, then probing and search, within a bound on work.
#pragma once

#include <cstdint>
#include <vector>

#include "core/solver_propagation.h"

enum class TVerdict { noSolution, unique, several, gaveUp };

// A solution: the colour position of every grid cell, row by row.
using TSolution = std::vector<std::uint8_t>;

struct TSolveReport {
    TVerdict verdict = TVerdict::gaveUp;
    bool byLineLogic = false;  // unique, and line logic alone reached it
    TSolution first;           // the solution, or the first of two
    TSolution second;          // the second of several
    std::uint64_t work = 0;    // line solver table entries spent
};

// About a second: far more than any fair puzzle needs (those of 40 x 40 take well under a
// million), so the solver gives up only on ones that keep a search busy.
constexpr std::uint64_t defaultWorkLimit = 300'000'000;

// Solves from start (the cells of the grid with what is known of them; all-allowed cells when
// empty), telling no, one and several solutions apart.
TSolveReport SolvePuzzle(const TPuzzleLines& lines, std::uint64_t workLimit = defaultWorkLimit,
                         TCellGrid start = {});

// The cells in which two solutions differ, as indices row by row.
std::vector<std::int32_t> DifferingCells(const TSolution& a, const TSolution& b);
