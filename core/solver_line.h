// The exact line solver: every value that some arrangement of a line's clues gives each cell.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Bit p set: the cell may still take colour position p (1 is empty, 2 and up the inks).
using TCellMask = std::uint16_t;
constexpr TCellMask emptyBit = 1u << 1;

// One run of a line: its length and its colour position. A colour below 2 or a length below 1
// matches no cells, as the clue matching of a played line never accepts such a run.
struct TLineClue {
    std::int32_t length = 0;
    std::int16_t colour = 2;
    bool operator==(const TLineClue&) const = default;
};

class TLineSolver {
public:
    // Narrows every cell to the union of the values that the arrangements fitting the cells give
    // it. Runs of one colour need an empty cell between them, runs of different colours need none.
    // False when no arrangement fits; the cells are then left as they were.
    bool Solve(std::span<const TLineClue> clues, std::span<TCellMask> cells);

    // Table entries a solve of the line fills: the measure of its work and memory, known before
    // anything is allocated. 0 when the clues cannot fit the length at all.
    static std::uint64_t Cost(std::span<const TLineClue> clues, std::int32_t length);

private:
    bool Prepare(std::span<const TLineClue> clues, std::int32_t length);
    void CountRuns(std::span<const TLineClue> clues, std::span<const TCellMask> cells);
    bool Forward(std::span<const TLineClue> clues);
    void Backward(std::span<const TLineClue> clues);
    void Cover(std::size_t i, std::int32_t run, TCellMask bit);

    // Entry u of row i stands for cell boundary x = lo[i] - gap[i] + u.
    std::uint8_t* ReachRow(std::size_t i) { return reach.data() + i * width; }
    std::uint8_t* BackRow(std::size_t i) { return back.data() + i * width; }
    // The empty cell a run needs before it (or none, reading all ones) at start lo[i] + t.
    const std::uint8_t* GapBefore(std::size_t i) const {
        return gap[i] ? emptyOk.data() + lo[i] - 1 : ones.data();
    }

    // Per clue i (and i = clue count for the end): the leftmost start lo[i] and whether an empty
    // cell must separate it from the run before it. Every run can start up to slack cells later.
    std::vector<std::int32_t> lo;
    std::vector<std::uint8_t> gap;
    std::int32_t slack = 0;
    std::int32_t width = 0;
    // reach[i] over x: clues before i fit into cells [0, x) with every cell after the last run
    // empty; back[i] over x: clues from i on fit into [x, end) with every cell before the first
    // run empty. Both rows cover x from lo[i] - gap[i] to lo[i] + slack.
    std::vector<std::uint8_t> reach;
    std::vector<std::uint8_t> back;
    std::vector<std::uint8_t> emptyOk;
    std::vector<std::uint8_t> ones;
    std::vector<std::uint8_t> valid;  // of the clue at hand: start lo + t fits both ways
    // For each colour used by a clue: how many cells ending at x allow it without a break.
    std::vector<std::int32_t> runs;
    std::vector<const std::int32_t*> clueRuns;
    std::vector<TCellMask> result;
    std::int32_t length = 0;
};
