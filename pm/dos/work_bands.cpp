#include "lib/work_bands.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

std::int32_t BandCount(std::size_t amount, std::size_t perBand) {
    constexpr unsigned mostBands = 4;  // beyond this the memory, not the cores, sets the pace
    const std::size_t cores = std::max(1u, std::min(std::thread::hardware_concurrency(), mostBands));
    return static_cast<std::int32_t>(std::min(cores, amount / std::max<std::size_t>(perBand, 1) + 1));
}

void ForBands(std::int64_t items, std::int32_t bands,
              const std::function<void(std::int32_t band, std::int64_t from, std::int64_t until)>& work) {
    bands = static_cast<std::int32_t>(std::clamp<std::int64_t>(bands, 1, std::max<std::int64_t>(items, 1)));
    const auto start = [&](std::int32_t band) { return items * band / bands; };
    std::vector<std::jthread> helpers;
    helpers.reserve(static_cast<std::size_t>(bands));
    for (std::int32_t band = 1; band < bands; ++band) {
        try {
            helpers.emplace_back(work, band, start(band), start(band + 1));
        } catch (const std::system_error&) {
            work(band, start(band), start(band + 1));  // no thread to be had
        }
    }
    work(0, 0, start(1));
}
