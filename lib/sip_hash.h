// SipHash-2-4: a keyed hash, so that names chosen by a file's author cannot be made to collide.
#pragma once

#include <cstdint>
#include <string_view>

struct TSipKey {
    std::uint64_t k0;
    std::uint64_t k1;
};

std::uint64_t SipHash24(const TSipKey& key, std::string_view data);

// A key drawn at random once per process.
const TSipKey& ProcessSipKey();
