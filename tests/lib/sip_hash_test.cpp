// Tests of the keyed hash: the published SipHash-2-4 vectors (key 00..0f, message 00..n-1).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "lib/sip_hash.h"

namespace {

TEST(SipHash, PublishedVectors) {
    const TSipKey key{0x0706050403020100, 0x0f0e0d0c0b0a0908};
    struct Case {
        std::size_t length;
        std::uint64_t hash;
    };
    // Empty, a partial word only, one whole word, a whole and a partial word.
    const Case cases[] = {
        {0, 0x726fdb47dd0e0e31}, {1, 0x74f839c593dc67fd}, {8, 0x93f5f5799a932462}, {15, 0xa129ca6149be45e5}};
    std::string message;
    for (int i = 0; i < 16; ++i) message += static_cast<char>(i);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(SipHash24(key, std::string_view(message).substr(0, c.length)), c.hash);
    }
}

}  // namespace
