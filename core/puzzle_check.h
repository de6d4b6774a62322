// The check of a puzzle for its author: the solver's verdict in words, and where two solutions
// differ.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/cell_pos.h"
#include "core/crossword.h"
#include "core/solver.h"

// "unique (line logic)", "unique (needs guessing)", "several solutions (N cells differ)",
// "no solution" or "gave up".
std::string VerdictText(const TSolveReport& report);

// The grid cells, in matrix positions of the puzzle, in which the two solutions differ.
std::vector<TCellPos> DifferingPositions(const TCrossword& puzzle, const TSolveReport& report);

// The check of one loaded puzzle; why says what kept it from being checked.
TSolveReport CheckPuzzle(const TCrossword& puzzle, std::string& why,
                         std::uint64_t workLimit = defaultWorkLimit);

// One line of the check of a puzzle file, without its name: the verdict, or why the file could
// not be checked. unique tells whether it has exactly one solution.
std::string CheckPuzzleFile(const std::string& path, bool& unique);

// The check of many files for the command line: "FILE: " and its line, one per file. True when
// every file has exactly one solution.
bool CheckPuzzleFiles(const std::vector<std::string>& paths, std::ostream& out);
