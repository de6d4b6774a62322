// Work that splits into independent ranges (the rows of a large matrix, the parts of a large
// file) spread over a few cores. Small jobs, most of what there is, stay on the calling thread
// alone, where handing work to another thread would cost more than it saves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

// How many bands a job of amount units is worth when a band should have about perBand of them:
// 1 for all but large jobs, and never more than a few.
std::int32_t BandCount(std::size_t amount, std::size_t perBand);

// Calls work(band, from, until) once for each of bands consecutive ranges of [0, items), on the
// calling thread and helper threads kept for the purpose, and returns when all are done. A
// caller that finds the helpers busy (another thread's job, or work inside a band) gets threads
// started for it; a band that gets no thread runs on the calling thread. work must not throw.
void ForBands(std::int64_t items, std::int32_t bands,
              const std::function<void(std::int32_t band, std::int64_t from, std::int64_t until)>& work);
