// libFuzzer target: the resource text parser on arbitrary bytes, and lookups in what it kept.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "pm/dos/resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pm::res::ResourceSet set;
    pm::res::ParseError error;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!pm::res::ParseResources(text, set, error)) return 0;
    for (const auto& [id, bitmap] : set.bitmaps) {
        if (bitmap.pixels.size() != static_cast<std::size_t>(bitmap.cx) * bitmap.cy)
            __builtin_trap();
        (void)bitmap.At(bitmap.cx - 1, bitmap.cy - 1);
    }
    for (const auto& [id, pointer] : set.pointers) {
        (void)pointer.image.At(pointer.hotspotColumn, pointer.hotspotRow);
    }
    return 0;
}
