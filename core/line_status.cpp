// Clue matching: runs of the line against its clue cells, from the far end toward the clue band.
#include "core/line_status.h"

#include <array>

#include "core/solver_line.h"
#include "pm/dos/work_bands.h"

namespace {

constexpr std::int16_t undecidedPos = 0;

// The colour position of every colour a cell may hold: its first in the table, -1 for none.
// Made once for a line or a pass, so that no cell searches the table.
using TColourPositions = std::array<std::int16_t, 256>;

TColourPositions ColourPositions(const TCrossword& puzzle) {
    TColourPositions positions;
    positions.fill(-1);
    for (auto i = static_cast<std::int16_t>(puzzle.colours->Count() - 1); i >= 0; --i) {
        const std::int16_t colour = (*puzzle.colours)[i];
        if (colour >= 0 && colour < 256) positions[static_cast<std::size_t>(colour)] = i;
    }
    return positions;
}
constexpr std::int16_t emptyPos = 1;

// The cells of one line, both walked away from the far end: grid cells from the far end toward
// the clue band, clue cells from the grid outward.
class TLineCells {
public:
    TLineCells(const TCrossword& p, TLine line, const TCellPos& pos) : puzzle(p), isRow(line == lnRow) {
        fixed = isRow ? p.fixedCols : p.fixedRows;
        total = isRow ? p.cols : p.rows;
        across = isRow ? pos.row : pos.col;
    }

    std::int32_t GridLength() const { return total - fixed; }
    std::int32_t ClueLength() const { return fixed; }
    // Grid cell i counted from the far end.
    std::int16_t GridPos(std::int32_t i) const { return PosAt(static_cast<std::int16_t>(total - 1 - i)); }
    // Clue cell j counted from the grid outward.
    std::int16_t CluePos(std::int32_t j) const { return PosAt(static_cast<std::int16_t>(fixed - 1 - j)); }
    std::int16_t ClueNumber(std::int32_t j) const {
        const auto along = static_cast<std::int16_t>(fixed - 1 - j);
        return isRow ? puzzle.GetNumber(across, along) : puzzle.GetNumber(along, across);
    }

private:
    // Colour position of the cell at along; a colour the table lacks reads as -1.
    std::int16_t PosAt(std::int16_t along) const {
        return positions[isRow ? puzzle.GetColour(across, along) : puzzle.GetColour(along, across)];
    }

    const TCrossword& puzzle;
    bool isRow;
    std::int16_t fixed;
    std::int16_t total;
    std::int16_t across;
    TColourPositions positions = ColourPositions(puzzle);
};

// The clue cursor: the clue cells holding a number, nearest the grid first.
class TClueCursor {
public:
    explicit TClueCursor(const TLineCells& l) : line(l) { SkipBlanks(); }

    bool AtClue() const { return index < line.ClueLength(); }
    std::int16_t Colour() const { return AtClue() ? line.CluePos(index) : emptyPos; }
    std::int16_t Length() const { return AtClue() ? line.ClueNumber(index) : 0; }
    void Next() {
        if (AtClue()) ++index;
        SkipBlanks();
    }

private:
    void SkipBlanks() {
        while (AtClue() && line.ClueNumber(index) == 0) ++index;
    }

    const TLineCells& line;
    std::int32_t index = 0;
};

// Whether some arrangement of the line's clues still fits its decided cells: the exact line
// solver, on the cells and clues both walked from the far end.
bool CanStillAgree(const TCrossword& puzzle, const TLineCells& cells) {
    std::vector<TLineClue> clues;
    for (TClueCursor clue(cells); clue.AtClue(); clue.Next()) clues.push_back({clue.Length(), clue.Colour()});
    // Every position of the table but the undecided one.
    const auto allowed = static_cast<TCellMask>(((1u << puzzle.colourCount) - 1) & ~1u);
    std::vector<TCellMask> masks(static_cast<std::size_t>(cells.GridLength()));
    for (std::size_t i = 0; i < masks.size(); ++i) {
        const std::int16_t p = cells.GridPos(static_cast<std::int32_t>(i));
        masks[i] = p == undecidedPos ? allowed : p > 0 ? static_cast<TCellMask>(1u << p) : TCellMask{0};
    }
    TLineSolver solver;
    return solver.Fits(clues, masks);
}

// What one pass over the matrix in memory order finds of every line, so that opening a large
// puzzle walks no column on its own (a cache line per cell): whether the line holds a decided
// cell, and the fewest cells its clues fill when every clue is an ink run of the table.
struct TLineSurvey {
    std::vector<std::uint8_t> played;
    std::vector<std::uint8_t> inks;
    std::vector<std::int64_t> shortest;
    std::vector<std::int32_t> lastColour;

    explicit TLineSurvey(std::size_t lines) : played(lines), inks(lines, 1), shortest(lines), lastColour(lines, -2) {}

    // The next clue cell of line i, walked in either direction: the sum does not care.
    void AddClue(std::size_t i, TCell cell, const TColourPositions& positions, std::int16_t colourCount) {
        const auto number = static_cast<std::int16_t>(cell >> 16);
        if (number == 0) return;
        const std::int32_t colour = positions[cell & 0xFF];
        if (number < 1 || colour < 2 || colour >= colourCount) inks[i] = 0;
        shortest[i] += number + (lastColour[i] == colour ? 1 : 0);
        lastColour[i] = colour;
    }
};

struct TPuzzleSurvey {
    TLineSurvey rows;
    TLineSurvey cols;
};

TPuzzleSurvey SurveyLines(const TCrossword& puzzle) {
    const TColourPositions positions = ColourPositions(puzzle);
    // Position 0 is the undecided one, and a colour's position is its first in the table: a cell
    // is undecided exactly when its colour is the first entry's.
    const TCell undecided = static_cast<TCell>((*puzzle.colours)[0]) & 0xFF;
    const auto width = static_cast<std::size_t>(puzzle.cols - puzzle.fixedCols);
    TPuzzleSurvey survey{TLineSurvey(static_cast<std::size_t>(puzzle.rows - puzzle.fixedRows)), TLineSurvey(width)};
    for (std::int16_t r = 0; r < puzzle.fixedRows; ++r) {
        const TCell* clues = puzzle.CellRow(r) + puzzle.fixedCols;
        for (std::size_t c = 0; c < width; ++c) survey.cols.AddClue(c, clues[c], positions, puzzle.colourCount);
    }
    for (std::int16_t r = puzzle.fixedRows; r < puzzle.rows; ++r) {
        const TCell* clues = puzzle.CellRow(r);
        for (std::int16_t c = 0; c < puzzle.fixedCols; ++c)
            survey.rows.AddClue(static_cast<std::size_t>(r - puzzle.fixedRows), clues[c], positions, puzzle.colourCount);
    }
    // Bands of rows on a few cores, each with its own record of the columns, merged after.
    // Nonzero where a decided cell was seen; a type no cell has, so the compiler knows the two
    // never overlap.
    const std::int64_t gridRows = puzzle.rows - puzzle.fixedRows;
    constexpr std::size_t cellsPerBand = std::size_t{1} << 17;
    const std::int32_t bands = BandCount(static_cast<std::size_t>(gridRows) * width, cellsPerBand);
    std::vector<std::vector<std::uint16_t>> bandPlayed(static_cast<std::size_t>(bands), std::vector<std::uint16_t>(width));
    ForBands(gridRows, bands, [&](std::int32_t band, std::int64_t from, std::int64_t until) {
        std::uint16_t* colPlayed = bandPlayed[static_cast<std::size_t>(band)].data();
        for (std::int64_t i = from; i < until; ++i) {
            const TCell* grid = puzzle.CellRow(static_cast<std::int16_t>(puzzle.fixedRows + i)) + puzzle.fixedCols;
            std::uint16_t rowPlayed = 0;
            const auto mark = [&](std::size_t c) {
                const auto decided = static_cast<std::uint16_t>((grid[c] & 0xFF) ^ undecided);
                rowPlayed |= decided;
                colPlayed[c] |= decided;
            };
            // Whole blocks of a fixed length, which the compiler turns into vector code.
            constexpr std::size_t block = 16;
            std::size_t c = 0;
            for (; c + block <= width; c += block)
                for (std::size_t k = 0; k < block; ++k) mark(c + k);
            for (; c < width; ++c) mark(c);
            survey.rows.played[static_cast<std::size_t>(i)] = rowPlayed != 0 ? 1 : 0;
        }
    });
    std::vector<std::uint16_t>& colPlayed = bandPlayed.front();
    for (std::size_t band = 1; band < bandPlayed.size(); ++band)
        for (std::size_t c = 0; c < width; ++c) colPlayed[c] |= bandPlayed[band][c];
    for (std::size_t c = 0; c < width; ++c) survey.cols.played[c] = colPlayed[c] != 0 ? 1 : 0;
    return survey;
}

// LineStatus, told what the survey found of line i. A line nobody has played, as every line of
// a new puzzle, is undecided unless early finds its clues too long for it: known without
// walking its cells.
TLineStatus SurveyedStatus(const TCrossword& puzzle, TLine line, const TCellPos& pos, bool early,
                           const TLineSurvey& survey, std::size_t i) {
    const std::int32_t length = line == lnRow ? puzzle.cols - puzzle.fixedCols : puzzle.rows - puzzle.fixedRows;
    if (survey.played[i] || length == 0) return LineStatus(puzzle, line, pos, early);
    if (!early) return lsUndecided;
    if (!survey.inks[i]) return LineStatus(puzzle, line, pos, early);
    return survey.shortest[i] <= length ? lsUndecided : lsWrong;
}

}  // namespace

TLineStatus LineStatus(const TCrossword& puzzle, TLine line, const TCellPos& pos, bool early) {
    const TLineCells cells(puzzle, line, pos);
    const std::int32_t length = cells.GridLength();
    for (std::int32_t i = 0; i < length; ++i)
        if (cells.GridPos(i) == undecidedPos) return early && !CanStillAgree(puzzle, cells) ? lsWrong : lsUndecided;

    TClueCursor clue(cells);
    std::int32_t run = 0;
    // One imagined empty cell past the last grid cell ends the last run.
    for (std::int32_t i = 0; i <= length; ++i) {
        const std::int16_t p = i < length ? cells.GridPos(i) : emptyPos;
        if (run > 0 && p != clue.Colour()) {
            if (run != clue.Length()) return lsWrong;
            clue.Next();
            if (p == emptyPos) {
                run = 0;
            } else {
                // A run of another colour may touch the one that ended.
                if (p != clue.Colour()) return lsWrong;
                run = 1;
            }
        } else if (p != emptyPos) {
            if (p != clue.Colour()) return lsWrong;
            ++run;
        }
    }
    return clue.AtClue() ? lsWrong : lsSolved;
}

bool LinesAreMatched(const TCrossword& puzzle, bool editMode, int signWidth) {
    return puzzle.cwType == 0 && !editMode && signWidth > 0;
}

void TLineStatuses::Start(const TCrossword& puzzle) {
    rowStatus.assign(static_cast<std::size_t>(puzzle.rows - puzzle.fixedRows), lsUndecided);
    colStatus.assign(static_cast<std::size_t>(puzzle.cols - puzzle.fixedCols), lsUndecided);
    unsolved = static_cast<std::int32_t>(rowStatus.size() + colStatus.size());
}

void TLineStatuses::Clear() {
    rowStatus.clear();
    colStatus.clear();
    unsolved = 0;
}

bool TLineStatuses::Store(TLineStatus& slot, TLineStatus status) {
    if (slot == status) return false;
    if (slot == lsSolved) ++unsolved;
    if (status == lsSolved) --unsolved;
    slot = status;
    return true;
}

void TLineStatuses::MatchAll(const TCrossword& puzzle, bool early) {
    const TPuzzleSurvey survey = SurveyLines(puzzle);
    for (std::int16_t r = puzzle.fixedRows; r < puzzle.rows; ++r) {
        const auto i = static_cast<std::size_t>(r - puzzle.fixedRows);
        Store(rowStatus[i], SurveyedStatus(puzzle, lnRow, TCellPos(r, puzzle.fixedCols), early, survey.rows, i));
    }
    for (std::int16_t c = puzzle.fixedCols; c < puzzle.cols; ++c) {
        const auto i = static_cast<std::size_t>(c - puzzle.fixedCols);
        Store(colStatus[i], SurveyedStatus(puzzle, lnColumn, TCellPos(puzzle.fixedRows, c), early, survey.cols, i));
    }
}

void TLineStatuses::MatchLinesOf(const TCrossword& puzzle, const std::vector<TCellPos>& cells, bool early) {
    std::vector<bool> rowSeen(rowStatus.size()), colSeen(colStatus.size());
    for (const TCellPos& pos : cells) {
        if (pos.row >= puzzle.fixedRows && pos.row < puzzle.rows) {
            const auto r = static_cast<std::size_t>(pos.row - puzzle.fixedRows);
            if (!rowSeen[r]) Store(rowStatus[r], LineStatus(puzzle, lnRow, TCellPos(pos.row, puzzle.fixedCols), early));
            rowSeen[r] = true;
        }
        if (pos.col >= puzzle.fixedCols && pos.col < puzzle.cols) {
            const auto c = static_cast<std::size_t>(pos.col - puzzle.fixedCols);
            if (!colSeen[c]) Store(colStatus[c], LineStatus(puzzle, lnColumn, TCellPos(puzzle.fixedRows, pos.col), early));
            colSeen[c] = true;
        }
    }
}

TLineChange TLineStatuses::Update(const TCrossword& puzzle, const TCellPos& pos, bool early) {
    TLineChange change;
    change.row = LineStatus(puzzle, lnRow, pos, early);
    change.rowChanged = Store(rowStatus[static_cast<std::size_t>(pos.row - puzzle.fixedRows)], change.row);
    change.column = LineStatus(puzzle, lnColumn, pos, early);
    change.columnChanged = Store(colStatus[static_cast<std::size_t>(pos.col - puzzle.fixedCols)], change.column);
    change.pictureSolved = change.row == lsSolved && change.column == lsSolved &&
                           (change.rowChanged || change.columnChanged) && unsolved == 0;
    return change;
}
