// Lines are tried one at a time, as a player reads them, before anything cleverer: first whether
// a line is already broken, then which line decides a cell, then what a trial of a cell rules out.
#include "core/hint.h"

#include <bit>

namespace {

class THintSearch {
public:
    THintSearch(const TPuzzleLines& lines, const TCellGrid& cells, std::uint64_t limit)
        : lines(lines), player(cells), work(cells), propagator(lines), budget(limit) {}

    THint Find();

private:
    bool Broken(THint& hint);
    bool DecidedByLine(THint& hint);
    bool DecidedByTrial(THint& hint);

    const TPuzzleLines& lines;
    const TCellGrid& player;
    TCellGrid work;
    TPropagator propagator;
    TWorkBudget budget;
    std::vector<TCellMask> line;
    bool gaveUp = false;
};

std::int32_t CellOf(const TPuzzleLines& lines, std::int32_t l, std::int32_t at) {
    return lines.IsRow(l) ? l * lines.width + at : at * lines.width + (l - lines.height);
}

// A line with no arrangement left among the player's own cells.
bool THintSearch::Broken(THint& hint) {
    for (std::int32_t l = 0; l < lines.LineCount() && !gaveUp; ++l) {
        const TPropagation outcome = propagator.SolveLine(l, player, line, budget);
        gaveUp = outcome == TPropagation::gaveUp;
        if (outcome == TPropagation::contradiction) {
            hint = {THintKind::contradiction, l};
            return true;
        }
    }
    return false;
}

// Lines solved one by one, each on what the ones before narrowed, until one decides a cell the
// player left open. A line found broken on the way cannot be completed whatever the player does.
bool THintSearch::DecidedByLine(THint& hint) {
    for (bool narrowed = true; narrowed && !gaveUp;) {
        narrowed = false;
        for (std::int32_t l = 0; l < lines.LineCount(); ++l) {
            const TPropagation outcome = propagator.SolveLine(l, work, line, budget);
            if (outcome == TPropagation::gaveUp) {
                gaveUp = true;
                return false;
            }
            if (outcome == TPropagation::contradiction) {
                hint = {THintKind::contradiction, l};
                return true;
            }
            for (std::int32_t at = 0; at < static_cast<std::int32_t>(line.size()); ++at) {
                const std::int32_t cell = CellOf(lines, l, at);
                if (work[cell] == line[at]) continue;
                work[cell] = line[at];
                narrowed = true;
                if (IsDecided(line[at]) && !IsDecided(player[cell])) {
                    hint = {THintKind::forced, l, cell, static_cast<std::int16_t>(std::countr_zero(line[at]))};
                    return true;
                }
            }
        }
    }
    return false;
}

// Each value of each open cell tried with all lines: a cell whose other values all fail.
bool THintSearch::DecidedByTrial(THint& hint) {
    for (std::int32_t cell = 0; cell < static_cast<std::int32_t>(work.size()); ++cell) {
        if (IsDecided(work[cell])) continue;
        TCellMask left = work[cell];
        THint found;
        for (TCellMask rest = work[cell]; rest != 0; rest &= rest - 1) {
            const TCellMask value = rest & -rest;
            // The copy counts as work too, so that a huge grid cannot keep the trials going.
            if (!budget.Spend(work.size() / 8 + 1)) {
                gaveUp = true;
                return false;
            }
            TCellGrid trial = work;
            trial[cell] = value;
            propagator.MarkCell(cell);
            const TPropagation outcome = propagator.Run(trial, budget);
            if (outcome == TPropagation::gaveUp) {
                gaveUp = true;
                return false;
            }
            if (outcome != TPropagation::contradiction) continue;
            left &= static_cast<TCellMask>(~value);
            found = {THintKind::forced, propagator.FailedLine(), cell, 0, true,
                     static_cast<std::int16_t>(std::countr_zero(value))};
        }
        if (IsDecided(left)) {
            hint = found;
            hint.value = static_cast<std::int16_t>(std::countr_zero(left));
            return true;
        }
    }
    return false;
}

THint THintSearch::Find() {
    THint hint;
    if (!propagator.Feasible()) return {THintKind::gaveUp};
    if (Broken(hint) || DecidedByLine(hint) || DecidedByTrial(hint)) return hint;
    if (gaveUp) return {THintKind::gaveUp};
    return {IsComplete(player) ? THintKind::complete : THintKind::none};
}

bool IsColourPuzzle(const TPuzzleLines& lines) {
    return std::popcount(static_cast<unsigned>(lines.allowed & ~emptyBit)) > 1;
}

std::string ColourName(const TPuzzleLines& lines, std::int16_t value, const std::vector<std::string>& names) {
    if (value == 1) return "empty";
    if (!IsColourPuzzle(lines)) return "inked";
    if (value >= 0 && static_cast<std::size_t>(value) < names.size()) return names[value];
    return "colour " + std::to_string(value);
}

std::string LineName(const TPuzzleLines& lines, std::int32_t l) {
    return lines.IsRow(l) ? "Row " + std::to_string(l + 1) : "Column " + std::to_string(l - lines.height + 1);
}

// "Row 7 (3 3 in 8 cells)"; in a colour puzzle "Row 7 (3 red, 3 blue in 8 cells)".
std::string LineWithClues(const TPuzzleLines& lines, std::int32_t l, const std::vector<std::string>& names) {
    const bool colour = IsColourPuzzle(lines);
    std::string clues;
    for (const TLineClue& clue : lines.Clues(l)) {
        if (!clues.empty()) clues += colour ? ", " : " ";
        clues += std::to_string(clue.length);
        if (colour) clues += " " + ColourName(lines, clue.colour, names);
    }
    if (clues.empty()) clues = "no clue";
    return LineName(lines, l) + " (" + clues + " in " + std::to_string(lines.LineLength(l)) + " cells)";
}

}  // namespace

THint FindHint(const TPuzzleLines& lines, const TCellGrid& cells, std::uint64_t workLimit) {
    return THintSearch(lines, cells, workLimit).Find();
}

std::string HintText(const TPuzzleLines& lines, const THint& hint, const std::vector<std::string>& colourNames) {
    switch (hint.kind) {
    case THintKind::contradiction: return LineWithClues(lines, hint.line, colourNames) + " cannot be completed";
    case THintKind::complete: return "Every cell is decided";
    case THintKind::none: return "The clues force no further cell: only a guess goes on";
    case THintKind::gaveUp: return "No hint found in time";
    case THintKind::forced: break;
    }
    const std::int32_t row = hint.cell / lines.width + 1;
    const std::int32_t col = hint.cell % lines.width + 1;
    const std::string must = " must be " + ColourName(lines, hint.value, colourNames);
    if (hint.byTrial)
        return "Row " + std::to_string(row) + ", column " + std::to_string(col) + must + ": if it were " +
               ColourName(lines, hint.tried, colourNames) + ", " + LineWithClues(lines, hint.line, colourNames) +
               " could not be completed";
    const std::string other = lines.IsRow(hint.line) ? "column " + std::to_string(col) : "row " + std::to_string(row);
    return LineWithClues(lines, hint.line, colourNames) + ": " + other + must;
}
