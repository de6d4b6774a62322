#include "core/file_cells.h"

#include <bit>

#include "lib/processor_features.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define GRIDORA_AVX2_CELLS 1
#endif

static_assert(std::endian::native == std::endian::little, "a cell's first byte is its lowest");

namespace {

constexpr TCell keptOfKnown = 0xFFFFFF00u;
constexpr TCell keptOfUnknown = 0xFFFF0000u;  // the mark goes with the colour

#if defined(GRIDORA_AVX2_CELLS)
// Eight cells at a time, for tables of sixteen colours at most: a byte shuffle looks them up.
__attribute__((target("avx2"))) std::size_t ToGameCellsWide(TCell* cells, std::size_t count, const TCell* colourOf,
                                                           std::int16_t colourCount) {
    alignas(16) unsigned char table[16];
    for (int pos = 0; pos < 16; ++pos) table[pos] = static_cast<unsigned char>(colourOf[pos]);
    const __m256i lookup = _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(table)));
    const __m256i firstByte = _mm256_set1_epi32(0xFF), known = _mm256_set1_epi32(colourCount);
    const __m256i unknownColour = _mm256_set1_epi32(static_cast<int>(colourOf[colourCount]));
    const __m256i keptUnknown = _mm256_set1_epi32(static_cast<int>(keptOfUnknown));
    const __m256i keptExtra = _mm256_set1_epi32(static_cast<int>(keptOfKnown & ~keptOfUnknown));
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        __m256i* at = reinterpret_cast<__m256i*>(cells + i);
        const __m256i w = _mm256_loadu_si256(at);
        const __m256i pos = _mm256_and_si256(w, firstByte);
        const __m256i isKnown = _mm256_cmpgt_epi32(known, pos);
        const __m256i looked = _mm256_and_si256(_mm256_shuffle_epi8(lookup, pos), firstByte);
        const __m256i colour = _mm256_blendv_epi8(unknownColour, looked, isKnown);
        const __m256i kept = _mm256_or_si256(keptUnknown, _mm256_and_si256(isKnown, keptExtra));
        _mm256_storeu_si256(at, _mm256_or_si256(_mm256_and_si256(w, kept), colour));
    }
    return i;
}
#endif

}  // namespace

TFileCells::TFileCells(const std::int16_t* colours, std::int16_t count) : colourCount(count) {
    for (int pos = 0; pos < 256; ++pos) {
        const bool known = pos < count;
        colourOf[pos] = static_cast<TCell>(colours[known ? pos : 0]) & 0xFF;
        keptBytes[pos] = known ? keptOfKnown : keptOfUnknown;
    }
}

void TFileCells::ToGameCells(TCell* cells, std::size_t count) const {
    std::size_t i = 0;
#if defined(GRIDORA_AVX2_CELLS)
    if (colourCount <= 16 && HasAvx2()) i = ToGameCellsWide(cells, count, colourOf, colourCount);
#endif
    for (; i < count; ++i) cells[i] = (cells[i] & keptBytes[cells[i] & 0xFF]) | colourOf[cells[i] & 0xFF];
}
