// Benchmark helper: an operation timed against a baseline measured in the same run.
#pragma once

#include <chrono>

#include <benchmark/benchmark.h>

template <typename Operation>
double Seconds(Operation operation) {
    const auto start = std::chrono::steady_clock::now();
    operation();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times operation and baseline after an untimed prepare. The figure is the operation's time;
// the counter "ratio" its total against the baseline's, "baseline_ms" the baseline's mean.
template <typename Prepare, typename Operation, typename Baseline>
void AgainstBaseline(benchmark::State& state, Prepare prepare, Operation operation, Baseline baseline) {
    double operationTotal = 0, baselineTotal = 0;
    bool baselineFirst = true;
    for (auto _ : state) {
        prepare();
        // Taking turns at going first gives neither side the other's warm caches.
        if (baselineFirst) baselineTotal += Seconds(baseline);
        const double seconds = Seconds(operation);
        if (!baselineFirst) baselineTotal += Seconds(baseline);
        baselineFirst = !baselineFirst;
        operationTotal += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["ratio"] = operationTotal / baselineTotal;
    state.counters["baseline_ms"] = 1000 * baselineTotal / static_cast<double>(state.iterations());
}

template <typename Operation, typename Baseline>
void AgainstBaseline(benchmark::State& state, Operation operation, Baseline baseline) {
    AgainstBaseline(state, [] {}, operation, baseline);
}
