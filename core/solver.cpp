// The search: each node is propagated and probed (every value of every open cell tried, and the
// ones that lead to a contradiction struck out); then the node branches on the open cell whose
// probes decided the most.
#include "core/solver.h"

#include <bit>

namespace {

// Cells held by the search stack at once; deeper searches give up rather than exhaust memory.
constexpr std::size_t maxHeldCells = std::size_t{1} << 24;

TSolution SolutionOf(const TCellGrid& cells) {
    TSolution solution(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i)
        solution[i] = static_cast<std::uint8_t>(std::countr_zero(cells[i]));
    return solution;
}

class TSearch {
public:
    TSearch(const TPuzzleLines& lines, std::uint64_t limit) : propagator(lines), budget(limit) {}

    TSolveReport Run(TCellGrid start);

private:
    struct TNode {
        TCellGrid cells;
        std::int32_t branchCell = -1;
        TCellMask untried = 0;
    };

    // Probes the node until no value can be struck out, then chooses its branch cell.
    TPropagation Probe(TNode& node);
    // Sets one cell and propagates; consistent, contradiction or gaveUp.
    TPropagation Try(TCellGrid& cells, std::int32_t index, TCellMask value);
    bool Record(const TCellGrid& cells);  // true once two solutions are known

    TPropagator propagator;
    TWorkBudget budget;
    TSolveReport report;
    std::int32_t found = 0;
};

TPropagation TSearch::Try(TCellGrid& cells, std::int32_t index, TCellMask value) {
    if (!budget.Spend(cells.size() / 8 + 1)) return TPropagation::gaveUp;
    cells[index] = value;
    propagator.MarkCell(index);
    return propagator.Run(cells, budget);
}

bool TSearch::Record(const TCellGrid& cells) {
    (found++ == 0 ? report.first : report.second) = SolutionOf(cells);
    return found >= 2;
}

TPropagation TSearch::Probe(TNode& node) {
    TCellGrid trial;
    for (bool struck = true; struck;) {
        struck = false;
        node.branchCell = -1;
        std::int64_t bestScore = -1;
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(node.cells.size()); ++i) {
            if (IsDecided(node.cells[i])) continue;
            std::int64_t score = 0;
            for (TCellMask rest = node.cells[i]; rest != 0; rest &= rest - 1) {
                const TCellMask value = rest & -rest;
                trial = node.cells;
                const TPropagation outcome = Try(trial, i, value);
                if (outcome == TPropagation::gaveUp) return outcome;
                if (outcome == TPropagation::consistent) {
                    score += propagator.Narrowed() + 1;
                    continue;
                }
                node.cells[i] &= static_cast<TCellMask>(~value);
                propagator.MarkCell(i);
                const TPropagation after = propagator.Run(node.cells, budget);
                if (after != TPropagation::consistent) return after;
                struck = true;
                break;
            }
            if (!struck && score > bestScore) {
                bestScore = score;
                node.branchCell = i;
            }
        }
    }
    node.untried = node.branchCell >= 0 ? node.cells[node.branchCell] : 0;
    return TPropagation::consistent;
}

TSolveReport TSearch::Run(TCellGrid start) {
    std::vector<TNode> stack;
    stack.push_back({std::move(start)});
    propagator.MarkAll();
    const TPropagation first = propagator.Feasible() ? propagator.Run(stack[0].cells, budget) : TPropagation::gaveUp;
    if (first == TPropagation::consistent && IsComplete(stack[0].cells)) {
        report.byLineLogic = true;
        Record(stack[0].cells);
        stack.clear();
    } else if (first == TPropagation::contradiction) {
        stack.clear();
    }
    bool gaveUp = first == TPropagation::gaveUp;
    while (!gaveUp && !stack.empty() && found < 2) {
        TNode& node = stack.back();
        if (node.branchCell < 0) {
            const TPropagation probed = Probe(node);
            gaveUp = probed == TPropagation::gaveUp;
            if (probed != TPropagation::consistent || node.branchCell < 0) {
                if (probed == TPropagation::consistent && Record(node.cells)) break;
                stack.pop_back();
                continue;
            }
        }
        if (node.untried == 0) {
            stack.pop_back();
            continue;
        }
        const TCellMask value = node.untried & -node.untried;
        node.untried &= static_cast<TCellMask>(~value);
        TNode child{node.cells};
        const std::int32_t cell = node.branchCell;
        const TPropagation outcome = Try(child.cells, cell, value);
        if (outcome == TPropagation::gaveUp) gaveUp = true;
        if (outcome != TPropagation::consistent) continue;
        if (IsComplete(child.cells)) {
            if (Record(child.cells)) break;
            continue;
        }
        if ((stack.size() + 1) * child.cells.size() > maxHeldCells) {
            gaveUp = true;
            break;
        }
        stack.push_back(std::move(child));
    }
    report.work = budget.Used();
    if (found >= 2) report.verdict = TVerdict::several;
    else if (gaveUp) report.verdict = TVerdict::gaveUp;
    else report.verdict = found == 1 ? TVerdict::unique : TVerdict::noSolution;
    if (report.verdict != TVerdict::unique) report.byLineLogic = false;
    if (report.verdict == TVerdict::gaveUp) report.first.clear();
    return report;
}

}  // namespace

TSolveReport SolvePuzzle(const TPuzzleLines& lines, std::uint64_t workLimit, TCellGrid start) {
    if (start.empty())
        start.assign(static_cast<std::size_t>(lines.width) * static_cast<std::size_t>(lines.height), lines.allowed);
    return TSearch(lines, workLimit).Run(std::move(start));
}

std::vector<std::int32_t> DifferingCells(const TSolution& a, const TSolution& b) {
    std::vector<std::int32_t> cells;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) cells.push_back(static_cast<std::int32_t>(i));
    return cells;
}
