// Tests of work spread over bands: every range once, on helpers kept between jobs, with callers
// on several threads at once and work that splits again inside a band.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "pm/dos/work_bands.h"

namespace {

// Each item's count of visits, after ForBands over items in bands.
std::vector<int> Visits(std::int64_t items, std::int32_t bands) {
    std::vector<std::atomic<int>> seen(static_cast<std::size_t>(items));
    std::atomic<int> calls{0};
    ForBands(items, bands, [&](std::int32_t, std::int64_t from, std::int64_t until) {
        ++calls;
        for (std::int64_t i = from; i < until; ++i) ++seen[static_cast<std::size_t>(i)];
    });
    std::vector<int> out;
    for (const auto& s : seen) out.push_back(s.load());
    EXPECT_LE(calls.load(), std::max<std::int64_t>(1, std::min<std::int64_t>(bands, items)));
    return out;
}

TEST(WorkBands, EveryItemOnceForAnyCountOfBands) {
    for (const std::int64_t items : {0, 1, 3, 100, 1001})
        for (const std::int32_t bands : {0, 1, 2, 3, 4, 7}) {
            SCOPED_TRACE(items * 100 + bands);
            EXPECT_EQ(Visits(items, bands), std::vector<int>(static_cast<std::size_t>(items), 1));
        }
}

TEST(WorkBands, CallersOnManyThreadsAndBandsThatSplitAgainAllFinish) {
    std::atomic<std::int64_t> total{0};
    std::vector<std::jthread> callers;
    for (int t = 0; t < 4; ++t)
        callers.emplace_back([&total] {
            for (int job = 0; job < 200; ++job)
                ForBands(64, 4, [&total](std::int32_t, std::int64_t from, std::int64_t until) {
                    ForBands(until - from, 2, [&total](std::int32_t, std::int64_t a, std::int64_t b) { total += b - a; });
                });
        });
    callers.clear();
    EXPECT_EQ(total.load(), 4 * 200 * 64);
}

}  // namespace
