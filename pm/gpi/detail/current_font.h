// The font a presentation space draws text with (its selected logical font and character box),
// rasterised once per font and character, so that a text costs no shaping and no rendering.
#pragma once

#include <QFont>
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "pm/gpi/detail/objects.h"

namespace pm::detail {

// The size an image font or the default font gets when its record names none.
constexpr int kDefaultFontPixels = 13;

// Pixels of a character drawn at a start point: row dy above the baseline (negative below),
// columns x0 to x1 (half-open) right of the start point.
struct GlyphSpan {
    LONG dy, x0, x1;
};

struct Glyph {
    LONG advance = 0;
    LONG inkLeft = 0, inkRight = 0;  // the columns with pixels, half-open; equal when none
    std::vector<GlyphSpan> spans;
};

class RasterFont {
public:
    // faceName: the name the record asked for, as the metrics give it.
    RasterFont(const QFont& font, const QString& faceName);
    RasterFont(const RasterFont&) = delete;
    RasterFont& operator=(const RasterFont&) = delete;

    const FONTMETRICS& Metrics() const { return metrics_; }
    // Latin-1 characters, drawn on first use; the reference stays valid as long as the font.
    const Glyph& GlyphOf(unsigned char ch);
    // The advances of the characters added up: no kerning, as the platform's fonts have none.
    LONG WidthOf(const char* text, LONG count);

private:
    QFont font_;
    FONTMETRICS metrics_{};
    std::array<std::unique_ptr<Glyph>, 256> glyphs_;
};

// The font of the space's current character set (the default font for identifier 0). Valid
// until the next call of a font or text function.
RasterFont& CurrentFont(PresentationSpace& ps);

}  // namespace pm::detail
