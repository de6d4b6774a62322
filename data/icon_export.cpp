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

#include "data/png_file.h"
#include "pm/dos/resources.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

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
    if (!WritePng(argv[4], ScaledRgba(icon->image, size), size, size)) {
        std::cerr << argv[4] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
