// The clues alone are checked: grid cells an author painted do not count as given.
#include "core/puzzle_check.h"

#include <filesystem>
#include <fstream>

#include "core/solver_puzzle.h"

std::string VerdictText(const TSolveReport& report) {
    switch (report.verdict) {
    case TVerdict::noSolution: return "no solution";
    case TVerdict::unique: return report.byLineLogic ? "unique (line logic)" : "unique (needs guessing)";
    case TVerdict::several:
        return "several solutions (" + std::to_string(DifferingCells(report.first, report.second).size()) +
               " cells differ)";
    case TVerdict::gaveUp: break;
    }
    return "gave up";
}

std::vector<TCellPos> DifferingPositions(const TCrossword& puzzle, const TSolveReport& report) {
    std::vector<TCellPos> positions;
    if (puzzle.cols <= puzzle.fixedCols) return positions;
    for (std::int32_t index : DifferingCells(report.first, report.second)) positions.push_back(GridCellPos(puzzle, index));
    return positions;
}

TSolveReport CheckPuzzle(const TCrossword& puzzle, std::string& why, std::uint64_t workLimit) {
    TPuzzleLines lines;
    if (!ReadPuzzleLines(puzzle, lines, why)) return {};
    return SolvePuzzle(lines, workLimit);
}

std::string CheckPuzzleFile(const std::string& path, bool& unique) {
    unique = false;
    TCrossword puzzle;
    if (!puzzle.LoadFile(path, lfGrid)) {
        std::error_code error;
        const bool readable = std::filesystem::is_regular_file(path, error) && std::ifstream(path).good();
        return readable ? "not a puzzle file" : "cannot be opened";
    }
    std::string why;
    const TSolveReport report = CheckPuzzle(puzzle, why);
    if (!why.empty()) return why;
    unique = report.verdict == TVerdict::unique;
    return VerdictText(report);
}

bool CheckPuzzleFiles(const std::vector<std::string>& paths, std::ostream& out) {
    bool allUnique = true;
    for (const std::string& path : paths) {
        bool unique = false;
        const std::string line = CheckPuzzleFile(path, unique);
        out << path << ": " << line << std::endl;
        allUnique = allUnique && unique;
    }
    return allUnique;
}
