// SipHash-2-4 as its authors define it, and the process's random key.
#include "lib/sip_hash.h"

#include <chrono>
#include <random>

namespace {

constexpr std::uint64_t Rotl(std::uint64_t x, int bits) { return (x << bits) | (x >> (64 - bits)); }

struct SipState {
    std::uint64_t v0, v1, v2, v3;

    void Rounds(int n) {
        for (int i = 0; i < n; ++i) {
            v0 += v1; v1 = Rotl(v1, 13); v1 ^= v0; v0 = Rotl(v0, 32);
            v2 += v3; v3 = Rotl(v3, 16); v3 ^= v2;
            v0 += v3; v3 = Rotl(v3, 21); v3 ^= v0;
            v2 += v1; v1 = Rotl(v1, 17); v1 ^= v2; v2 = Rotl(v2, 32);
        }
    }
    void Compress(std::uint64_t m) {
        v3 ^= m;
        Rounds(2);
        v0 ^= m;
    }
};

// Little-endian word of up to 8 bytes.
std::uint64_t Word(const char* bytes, std::size_t size) {
    std::uint64_t m = 0;
    for (std::size_t i = 0; i < size; ++i)
        m |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return m;
}

std::uint64_t RandomWord(std::random_device& device) {
    return std::uint64_t{device()} << 32 | device();
}

TSipKey DrawKey() {
    try {
        std::random_device device;
        return {RandomWord(device), RandomWord(device)};
    } catch (const std::exception&) {
        // No entropy source: the clock still keeps the key from being known in advance.
        const auto now = static_cast<std::uint64_t>(
            std::chrono::steady_clock::now().time_since_epoch().count());
        return {now, Rotl(now, 29) ^ 0x9e3779b97f4a7c15};
    }
}

}  // namespace

std::uint64_t SipHash24(const TSipKey& key, std::string_view data) {
    SipState s{key.k0 ^ 0x736f6d6570736575, key.k1 ^ 0x646f72616e646f6d,
               key.k0 ^ 0x6c7967656e657261, key.k1 ^ 0x7465646279746573};
    const std::size_t whole = data.size() & ~std::size_t{7};
    for (std::size_t at = 0; at < whole; at += 8) s.Compress(Word(data.data() + at, 8));
    s.Compress(Word(data.data() + whole, data.size() - whole) | std::uint64_t{data.size()} << 56);
    s.v2 ^= 0xff;
    s.Rounds(4);
    return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

const TSipKey& ProcessSipKey() {
    static const TSipKey key = DrawKey();
    return key;
}
