// The INI file's value encodings.
#include "lib/ini_value.h"

#include <charconv>
#include <climits>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <locale.h>

#include "lib/processor_features.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define GRIDORA_AVX2_DIGITS 1
#endif

std::int32_t ParseIniInteger(const std::string& value, int base) {
    const long parsed = std::strtol(value.c_str(), nullptr, base);
    if (parsed > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (parsed < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(parsed);
}

bool ParseIniExactInteger(std::string_view value, std::int32_t& out) {
    const char* end = value.data() + value.size();
    const auto result = std::from_chars(value.data(), end, out, 10);
    return result.ec == std::errc() && result.ptr == end;
}

double ParseIniDouble(const std::string& value) {
    // Files travel between users; a German desktop must not read "1.5" as 1.
    static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (cLocale) return ::strtod_l(value.c_str(), nullptr, cLocale);
    return std::strtod(value.c_str(), nullptr);
}

std::string FormatIniDouble(double value) {
    char text[40];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 17);
    return std::string(text, result.ptr);
}

std::string FormatIniHex(std::int32_t value) {
    char text[16];
    const auto result = std::to_chars(text, text + sizeof text, static_cast<std::uint32_t>(value), 16);
    return std::string(text, result.ptr);
}

namespace {

constexpr char kDigits[] = "0123456789abcdef";

// Value of a hexadecimal digit, or -1.
constexpr int HexDigit(char c) {
    return c >= '0' && c <= '9'   ? c - '0'
           : c >= 'a' && c <= 'f' ? c - 'a' + 10
           : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                  : -1;
}

struct HexTable {
    signed char value[256];
    constexpr HexTable() : value() {
        for (int c = 0; c < 256; ++c) value[c] = static_cast<signed char>(HexDigit(static_cast<char>(c)));
    }
};
constexpr HexTable kHex;

// A pair that is not two digits ("-1", " f", "0x", "7z") still reads by strtol's rules.
unsigned char OddPair(char high, char low) {
    const char pair[3] = {high, low, '\0'};
    return static_cast<unsigned char>(std::strtol(pair, nullptr, 16) & 0xFF);
}

unsigned char DecodePair(char high, char low) {
    const int h = kHex.value[static_cast<unsigned char>(high)];
    const int l = kHex.value[static_cast<unsigned char>(low)];
    return (h | l) >= 0 ? static_cast<unsigned char>(h << 4 | l) : OddPair(high, low);
}

// Sixteen hex digits as eight bytes, all checked and converted at once: a large puzzle's rows
// are megabytes of digits. False, with nothing written, when one is no digit.
bool DecodeSixteenDigits(const char* text, unsigned char* out) {
#if defined(__SSE2__)
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
    const auto at = [](char c) { return _mm_set1_epi8(c); };
    // Signed compares: a byte from 0x80 up is below every digit.
    const __m128i digit = _mm_and_si128(_mm_cmpgt_epi8(x, at('0' - 1)), _mm_cmplt_epi8(x, at('9' + 1)));
    const __m128i lower = _mm_or_si128(x, at(0x20));
    const __m128i letter = _mm_and_si128(_mm_cmpgt_epi8(lower, at('a' - 1)), _mm_cmplt_epi8(lower, at('f' + 1)));
    if (_mm_movemask_epi8(_mm_or_si128(digit, letter)) != 0xFFFF) return false;
    const __m128i values = _mm_add_epi8(_mm_and_si128(x, at(0x0F)), _mm_and_si128(letter, at(9)));
    // Each 16-bit lane holds a byte's two digits, the high one first.
    const __m128i high = _mm_slli_epi16(_mm_and_si128(values, _mm_set1_epi16(0x00FF)), 4);
    const __m128i bytes = _mm_or_si128(high, _mm_srli_epi16(values, 8));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(bytes, bytes));
    return true;
#else
    (void)text;
    (void)out;
    return false;
#endif
}

#if defined(GRIDORA_AVX2_DIGITS)
// Thirty-two digits at a time where the processor can, up to the first group holding one that is
// no digit; the bytes written, a multiple of sixteen.
__attribute__((target("avx2"))) std::uint32_t DecodeDigitsWide(const char* text, unsigned char* out,
                                                              std::uint32_t count) {
    const __m256i belowDigits = _mm256_set1_epi8('0' - 1), aboveDigits = _mm256_set1_epi8('9' + 1);
    const __m256i belowLetters = _mm256_set1_epi8('a' - 1), aboveLetters = _mm256_set1_epi8('f' + 1);
    const __m256i lowerCase = _mm256_set1_epi8(0x20), lowBits = _mm256_set1_epi8(0x0F), nine = _mm256_set1_epi8(9);
    std::uint32_t i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + 2 * i));
        // Signed compares: a byte from 0x80 up is below every digit.
        const __m256i digit = _mm256_and_si256(_mm256_cmpgt_epi8(x, belowDigits), _mm256_cmpgt_epi8(aboveDigits, x));
        const __m256i lower = _mm256_or_si256(x, lowerCase);
        const __m256i letter =
            _mm256_and_si256(_mm256_cmpgt_epi8(lower, belowLetters), _mm256_cmpgt_epi8(aboveLetters, lower));
        if (_mm256_movemask_epi8(_mm256_or_si256(digit, letter)) != -1) break;
        const __m256i values = _mm256_add_epi8(_mm256_and_si256(x, lowBits), _mm256_and_si256(letter, nine));
        // Each pair as high * 16 + low, then the two lanes' eight bytes side by side.
        const __m256i pairs = _mm256_maddubs_epi16(values, _mm256_set1_epi16(0x0110));
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(pairs, pairs), 0x08);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm256_castsi256_si128(packed));
    }
    return i;
}
#endif

}  // namespace

bool DecodeIniBinary(std::string_view value, void* out, std::uint32_t count) {
    if (value.size() / 2 != count) return false;
    unsigned char* bytes = static_cast<unsigned char*>(out);
    std::uint32_t i = 0;
#if defined(GRIDORA_AVX2_DIGITS)
    if (HasAvx2()) i = DecodeDigitsWide(value.data(), bytes, count);
#endif
    for (; i + 8 <= count; i += 8) {
        if (DecodeSixteenDigits(value.data() + 2 * i, bytes + i)) continue;
        for (std::uint32_t j = i; j < i + 8; ++j) bytes[j] = DecodePair(value[2 * j], value[2 * j + 1]);
    }
    for (; i < count; ++i) bytes[i] = DecodePair(value[2 * i], value[2 * i + 1]);
    return true;
}

namespace {

// Both digits of every byte, so encoding is one copy per byte.
struct HexPairs {
    char pair[256][2];
    constexpr HexPairs() : pair() {
        for (int b = 0; b < 256; ++b) {
            pair[b][0] = kDigits[b >> 4];
            pair[b][1] = kDigits[b & 0x0F];
        }
    }
};
constexpr HexPairs kPairs;

}  // namespace

std::string EncodeIniBinary(const void* in, std::uint32_t count) {
    const unsigned char* bytes = static_cast<const unsigned char*>(in);
    std::string text(static_cast<std::size_t>(count) * 2, '\0');
    char* out = text.data();
    for (std::uint32_t i = 0; i < count; ++i, out += 2) std::memcpy(out, kPairs.pair[bytes[i]], 2);
    return text;
}
