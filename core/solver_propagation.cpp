// Propagation: every marked line is solved in turn until the grid stops changing.
#include "core/solver_propagation.h"

#include <algorithm>
#include <span>

namespace {

// The tables of one line solve; a line beyond this would take too much memory.
constexpr std::uint64_t maxLineCost = std::uint64_t{1} << 26;

}  // namespace

bool IsDecided(TCellMask mask) { return mask != 0 && (mask & (mask - 1)) == 0; }

bool IsComplete(const TCellGrid& cells) {
    return std::all_of(cells.begin(), cells.end(), IsDecided);
}

TPropagator::TPropagator(const TPuzzleLines& puzzle)
    : lines(puzzle), marked(static_cast<std::size_t>(puzzle.LineCount()), 0) {
    cost.reserve(marked.size());
    for (std::int32_t line = 0; line < lines.LineCount(); ++line) {
        const std::int32_t length = lines.LineLength(line);
        const std::uint64_t c = std::max<std::uint64_t>(TLineSolver::Cost(lines.Clues(line), length), length);
        if (c > maxLineCost) feasible = false;
        cost.push_back(c);
    }
    buffer.resize(static_cast<std::size_t>(std::max(lines.width, lines.height)));
}

std::int32_t TPropagator::CellIndex(std::int32_t line, std::int32_t at) const {
    return lines.IsRow(line) ? line * lines.width + at : at * lines.width + (line - lines.height);
}

void TPropagator::Mark(std::int32_t line) {
    if (marked[line]) return;
    marked[line] = 1;
    queue.push_back(line);
}

void TPropagator::MarkAll() {
    for (std::int32_t line = 0; line < lines.LineCount(); ++line) Mark(line);
}

void TPropagator::MarkCell(std::int32_t index) {
    Mark(index / lines.width);
    Mark(lines.height + index % lines.width);
}

TPropagation TPropagator::Run(TCellGrid& cells, TWorkBudget& budget) {
    failedLine = -1;
    narrowed = 0;
    TPropagation outcome = TPropagation::consistent;
    std::size_t next = 0;
    for (; next < queue.size(); ++next) {
        const std::int32_t line = queue[next];
        marked[line] = 0;
        if (!feasible || !budget.Spend(cost[line])) {
            outcome = TPropagation::gaveUp;
            break;
        }
        const std::int32_t length = lines.LineLength(line);
        std::span<TCellMask> span(buffer.data(), static_cast<std::size_t>(length));
        for (std::int32_t at = 0; at < length; ++at) span[at] = cells[CellIndex(line, at)];
        if (!solver.Solve(lines.Clues(line), span)) {
            failedLine = line;
            outcome = TPropagation::contradiction;
            break;
        }
        for (std::int32_t at = 0; at < length; ++at) {
            const std::int32_t index = CellIndex(line, at);
            if (cells[index] == span[at]) continue;
            cells[index] = span[at];
            ++narrowed;
            Mark(lines.IsRow(line) ? lines.height + at : at);
        }
    }
    for (; next < queue.size(); ++next) marked[queue[next]] = 0;
    queue.clear();
    return outcome;
}

TPropagation TPropagator::SolveLine(std::int32_t line, const TCellGrid& cells, std::vector<TCellMask>& out,
                            TWorkBudget& budget) {
    const std::int32_t length = lines.LineLength(line);
    out.resize(static_cast<std::size_t>(length));
    for (std::int32_t at = 0; at < length; ++at) out[at] = cells[CellIndex(line, at)];
    if (!feasible || !budget.Spend(cost[line])) return TPropagation::gaveUp;
    return solver.Solve(lines.Clues(line), out) ? TPropagation::consistent : TPropagation::contradiction;
}
