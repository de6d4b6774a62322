// gridora_iconpng: writes the program's icon, a pixel-art pointer of a resource file, as a PNG of
// a given size for the desktop's icon theme.
// Usage: gridora_iconpng <resource file> <pointer id> <size> <output .png>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "pm/dos/resources.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void PutBig32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void PutChunk(Bytes& out, const char* type, const Bytes& data) {
    PutBig32(out, static_cast<std::uint32_t>(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    PutBig32(out, Crc32(body.data(), body.size()));
}

// A zlib stream of stored (uncompressed) blocks: icons are small, and no library is needed.
Bytes ZlibStored(const Bytes& raw) {
    Bytes out{0x78, 0x01};
    std::size_t pos = 0;
    do {
        const std::size_t len = std::min<std::size_t>(65535, raw.size() - pos);
        const bool last = pos + len == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<std::uint8_t>(len));
        out.push_back(static_cast<std::uint8_t>(len >> 8));
        out.push_back(static_cast<std::uint8_t>(~len));
        out.push_back(static_cast<std::uint8_t>(~len >> 8));
        out.insert(out.end(), raw.begin() + static_cast<long>(pos), raw.begin() + static_cast<long>(pos + len));
        pos += len;
    } while (pos < raw.size());
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBig32(out, (b << 16) | a);
    return out;
}

// Scales by averaging the source pixels each target pixel covers (premultiplied, so transparent
// pixels do not darken the edges); enlarging repeats pixels.
Bytes ScaledRgba(const pm::res::Bitmap& image, int size) {
    Bytes rgba;
    rgba.reserve(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        const long y0 = y * image.cy / size, y1 = std::max<long>(y0 + 1, (y + 1) * image.cy / size);
        for (int x = 0; x < size; ++x) {
            const long x0 = x * image.cx / size, x1 = std::max<long>(x0 + 1, (x + 1) * image.cx / size);
            double r = 0, g = 0, bl = 0, alpha = 0;
            for (long sy = y0; sy < y1; ++sy)
                for (long sx = x0; sx < x1; ++sx) {
                    const std::uint32_t p = image.At(sx, sy);
                    const double al = (p >> 24) / 255.0;
                    r += ((p >> 16) & 0xFF) * al;
                    g += ((p >> 8) & 0xFF) * al;
                    bl += (p & 0xFF) * al;
                    alpha += al;
                }
            const double count = static_cast<double>((y1 - y0) * (x1 - x0));
            const auto channel = [&](double sum) {
                return static_cast<std::uint8_t>(alpha > 0 ? sum / alpha + 0.5 : 0);
            };
            rgba.insert(rgba.end(), {channel(r), channel(g), channel(bl),
                                     static_cast<std::uint8_t>(alpha / count * 255 + 0.5)});
        }
    }
    return rgba;
}

Bytes Png(const Bytes& rgba, int size) {
    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutBig32(header, static_cast<std::uint32_t>(size));
    PutBig32(header, static_cast<std::uint32_t>(size));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    PutChunk(out, "IHDR", header);
    Bytes raw;
    for (int y = 0; y < size; ++y) {
        raw.push_back(0);  // no filter
        const auto row = rgba.begin() + static_cast<long>(y) * size * 4;
        raw.insert(raw.end(), row, row + size * 4);
    }
    PutChunk(out, "IDAT", ZlibStored(raw));
    PutChunk(out, "IEND", {});
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: gridora_iconpng <resource file> <pointer id> <size> <output .png>\n";
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(input), {}};
    pm::res::ResourceSet set;
    pm::res::ParseError error;
    if (!input || !pm::res::ParseResources(text, set, error)) {
        std::cerr << argv[1] << ": " << (input ? error.Text() : "cannot be read") << "\n";
        return 1;
    }
    const pm::res::Pointer* icon = set.FindPointer(static_cast<ULONG>(std::atol(argv[2])));
    const int size = std::atoi(argv[3]);
    if (!icon || size < 1 || size > 1024) {
        std::cerr << argv[1] << ": no pointer " << argv[2] << ", or a size outside 1..1024\n";
        return 1;
    }
    const Bytes png = Png(ScaledRgba(icon->image, size), size);
    std::ofstream output(argv[4], std::ios::binary | std::ios::trunc);
    output.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!output) {
        std::cerr << argv[4] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
