// The line solver: two passes of dynamic programming over the starts each run can take, one from
// each end of the line, then the union of what every fitting placement gives each cell.
#include "core/solver_line.h"

#include <algorithm>

namespace {

bool IsInk(std::int16_t colour) { return colour >= 2 && colour < 16; }

// The leftmost starts of all runs and the end of the tightest packing, or -1 when it overflows
// the length; gaps[i] is 1 when run i must keep a cell away from run i - 1.
std::int64_t Packing(std::span<const TLineClue> clues, std::int32_t length, std::int32_t* lo,
                     std::uint8_t* gaps) {
    std::int64_t at = 0;
    for (std::size_t i = 0; i <= clues.size(); ++i) {
        const bool sameColour = i > 0 && i < clues.size() && clues[i - 1].colour == clues[i].colour;
        if (i > 0) {
            if (clues[i - 1].length < 1) return -1;
            at += clues[i - 1].length;
        }
        at += sameColour ? 1 : 0;
        if (at > length) return -1;
        if (lo) lo[i] = static_cast<std::int32_t>(at);
        if (gaps) gaps[i] = sameColour ? 1 : 0;
    }
    return at;
}

}  // namespace

std::uint64_t TLineSolver::Cost(std::span<const TLineClue> clues, std::int32_t length) {
    const std::int64_t packed = Packing(clues, length, nullptr, nullptr);
    if (packed < 0) return 0;
    const std::uint64_t rowWidth = static_cast<std::uint64_t>(length - packed) + 2;
    return 2 * (clues.size() + 1) * rowWidth + static_cast<std::uint64_t>(length);
}

bool TLineSolver::Prepare(std::span<const TLineClue> clues, std::int32_t cellCount) {
    lo.resize(clues.size() + 1);
    gap.resize(clues.size() + 1);
    const std::int64_t packed = Packing(clues, cellCount, lo.data(), gap.data());
    if (packed < 0) return false;
    length = cellCount;
    clueData = clues.data();
    slack = cellCount - static_cast<std::int32_t>(packed);
    width = slack + 2;
    const std::size_t table = (clues.size() + 1) * static_cast<std::size_t>(width);
    if (reach.size() < table) {
        reach.resize(table);
        back.resize(table);
    }
    valid.resize(static_cast<std::size_t>(slack) + 1);
    result.assign(static_cast<std::size_t>(cellCount), 0);
    return true;
}

void TLineSolver::CountRuns(std::span<const TLineClue> clues, std::span<const TCellMask> cells) {
    std::fill(std::begin(runSlot), std::end(runSlot), -1);
    std::int32_t slots = 0;
    for (const TLineClue& clue : clues)
        if (IsInk(clue.colour) && runSlot[clue.colour] < 0) runSlot[clue.colour] = slots++;
    const std::size_t stride = static_cast<std::size_t>(length) + 1;
    runs.resize(static_cast<std::size_t>(slots) * stride);
    for (std::int16_t colour = 2; colour < 16; ++colour) {
        if (runSlot[colour] < 0) continue;
        std::int32_t* run = runs.data() + static_cast<std::size_t>(runSlot[colour]) * stride;
        run[0] = 0;
        for (std::int32_t x = 0; x < length; ++x) run[x + 1] = (cells[x] >> colour & 1) ? run[x] + 1 : 0;
    }
    emptyOk.resize(static_cast<std::size_t>(length) + 1);
    for (std::int32_t x = 0; x < length; ++x) emptyOk[x] = (cells[x] & emptyBit) ? 1 : 0;
    emptyOk[length] = 0;
}

bool TLineSolver::Fits(std::size_t clue, std::int32_t start) const {
    const TLineClue& c = clueData[clue];
    if (!IsInk(c.colour)) return false;
    const std::size_t stride = static_cast<std::size_t>(length) + 1;
    return runs[static_cast<std::size_t>(runSlot[c.colour]) * stride + start + c.length] >= c.length;
}

bool TLineSolver::Forward(std::span<const TLineClue> clues) {
    Reach(0, 0) = 1;
    for (std::int32_t x = 1; x <= slack; ++x) Reach(0, x) = Reach(0, x - 1) & emptyOk[x - 1];
    for (std::size_t i = 0; i < clues.size(); ++i) {
        const std::int32_t run = clues[i].length;
        const std::int32_t lastStart = lo[i] + slack;
        std::uint8_t reached = 0;
        std::uint8_t any = 0;
        for (std::int32_t x = lo[i + 1] - gap[i + 1]; x <= lo[i + 1] + slack; ++x) {
            const std::int32_t s = x - run;
            std::uint8_t placed = 0;
            if (s <= lastStart && Fits(i, s))
                placed = gap[i] ? (Reach(i, s - 1) & emptyOk[s - 1]) : Reach(i, s);
            reached = placed | (reached & emptyOk[x - 1]);
            Reach(i + 1, x) = reached;
            any |= reached;
        }
        if (!any) return false;
    }
    return Reach(clues.size(), length) != 0;
}

void TLineSolver::Cover(std::int32_t start, std::int32_t end, std::int32_t run, TCellMask bit) {
    std::int32_t last = -run;
    for (std::int32_t x = start; x < end; ++x) {
        if (x - start <= slack && valid[x - start]) last = x;
        if (x < last + run) result[x] |= bit;
    }
}

void TLineSolver::Backward(std::span<const TLineClue> clues) {
    const std::size_t k = clues.size();
    Back(k, length) = 1;
    for (std::int32_t x = length - 1; x >= lo[k]; --x) Back(k, x) = emptyOk[x] & Back(k, x + 1);
    for (std::int32_t x = lo[k] - gap[k]; x < length; ++x)
        if (Reach(k, x) & emptyOk[x] & Back(k, x + 1)) result[x] |= emptyBit;
    for (std::size_t i = k; i-- > 0;) {
        const std::int32_t run = clues[i].length;
        const std::int32_t top = lo[i] + slack;
        const std::int32_t bottom = lo[i] - gap[i];
        std::uint8_t after = 0;
        for (std::int32_t x = top; x >= bottom; --x) {
            std::uint8_t placed = 0;
            if (x >= lo[i]) {
                const std::int32_t e = x + run;
                if (Fits(i, x)) placed = gap[i + 1] ? (emptyOk[e] & Back(i + 1, e + 1)) : Back(i + 1, e);
                valid[x - lo[i]] = placed & (gap[i] ? (Reach(i, x - 1) & emptyOk[x - 1]) : Reach(i, x));
            }
            after = placed | (emptyOk[x] & after);
            Back(i, x) = after;
        }
        Cover(lo[i], top + run, run, static_cast<TCellMask>(1u << clues[i].colour));
        for (std::int32_t x = bottom; x < top; ++x)
            if (Reach(i, x) & emptyOk[x] & Back(i, x + 1)) result[x] |= emptyBit;
    }
}

bool TLineSolver::Solve(std::span<const TLineClue> clues, std::span<TCellMask> cells) {
    if (!Prepare(clues, static_cast<std::int32_t>(cells.size()))) return false;
    CountRuns(clues, cells);
    if (!Forward(clues)) return false;
    Backward(clues);
    std::copy(result.begin(), result.end(), cells.begin());
    return true;
}
