// Characters of a font rendered once, without antialiasing, into spans of pixels.
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "pm/gpi/detail/current_font.h"

namespace pm::detail {

namespace {

// A character whose pixels would exceed this many is not drawn.
constexpr long long kMaxMaskPixels = 1 << 24;

void CopyName(char (&to)[32], const QString& name) {
    const QByteArray bytes = name.toLatin1();
    std::memset(to, 0, sizeof to);
    std::memcpy(to, bytes.constData(), std::min<std::size_t>(static_cast<std::size_t>(bytes.size()), sizeof to - 1));
}

FONTMETRICS MetricsOf(const QFont& font, const QString& faceName) {
    const QFontMetrics metrics(font);
    FONTMETRICS fm{};
    CopyName(fm.szFamilyname, QFontInfo(font).family());
    CopyName(fm.szFacename, faceName);
    fm.lEmHeight = font.pixelSize();
    fm.lXHeight = metrics.xHeight();
    fm.lMaxAscender = metrics.ascent();
    fm.lMaxDescender = metrics.descent();
    fm.lLowerCaseAscent = metrics.xHeight();
    fm.lLowerCaseDescent = metrics.descent();
    fm.lInternalLeading = std::max(0, metrics.height() - font.pixelSize());
    fm.lExternalLeading = metrics.leading();
    fm.lAveCharWidth = metrics.averageCharWidth();
    fm.lMaxCharInc = metrics.maxWidth();
    fm.lEmInc = font.pixelSize();
    fm.lMaxBaselineExt = metrics.ascent() + metrics.descent();
    fm.sXDeviceRes = GPI_FONT_RESOLUTION;
    fm.sYDeviceRes = GPI_FONT_RESOLUTION;
    fm.sNominalPointSize = static_cast<SHORT>(font.pixelSize() * 720 / GPI_FONT_RESOLUTION);
    fm.fsSelection = static_cast<USHORT>((font.italic() ? FATTR_SEL_ITALIC : 0) | (font.bold() ? FATTR_SEL_BOLD : 0));
    return fm;
}

// The character drawn once into a mask with a free pixel all round; the mask's row baseRow is
// the first row below the baseline, its column originColumn the start point.
Glyph Rasterise(const QFont& font, unsigned char ch) {
    const QFontMetrics metrics(font);
    const QString text(QChar(static_cast<ushort>(ch)));
    Glyph glyph;
    glyph.advance = metrics.horizontalAdvance(text);
    const QRect bounds = metrics.boundingRect(text);
    if (bounds.isEmpty() || static_cast<long long>(bounds.width() + 2) * (bounds.height() + 2) > kMaxMaskPixels)
        return glyph;
    QImage mask(bounds.width() + 2, bounds.height() + 2, QImage::Format_ARGB32_Premultiplied);
    if (mask.isNull()) return glyph;
    mask.fill(Qt::transparent);
    const int originColumn = 1 - bounds.x();
    const int baseRow = 1 - bounds.y();
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(originColumn, baseRow, text);
    painter.end();
    glyph.inkLeft = mask.width();
    glyph.inkRight = 0;
    for (int row = 0; row < mask.height(); ++row) {
        const QRgb* pixels = reinterpret_cast<const QRgb*>(mask.constScanLine(row));
        for (int column = 0; column < mask.width();) {
            if (qAlpha(pixels[column]) < 128) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < mask.width() && qAlpha(pixels[column]) >= 128) ++column;
            // Mask row baseRow - 1 is the lowest row of a character standing on the baseline.
            glyph.spans.push_back(GlyphSpan{baseRow - 1 - row, start - originColumn, column - originColumn});
            glyph.inkLeft = std::min<LONG>(glyph.inkLeft, start - originColumn);
            glyph.inkRight = std::max<LONG>(glyph.inkRight, column - originColumn);
        }
    }
    if (glyph.spans.empty()) glyph.inkLeft = glyph.inkRight = 0;
    return glyph;
}

}  // namespace

RasterFont::RasterFont(const QFont& font, const QString& faceName) : font_(font), metrics_(MetricsOf(font, faceName)) {}

const Glyph& RasterFont::GlyphOf(unsigned char ch) {
    std::unique_ptr<Glyph>& glyph = glyphs_[ch];
    if (!glyph) glyph = std::make_unique<Glyph>(Rasterise(font_, ch));
    return *glyph;
}

LONG RasterFont::WidthOf(const char* text, LONG count) {
    long long width = 0;
    for (LONG i = 0; i < count; ++i) width += GlyphOf(static_cast<unsigned char>(text[i])).advance;
    return static_cast<LONG>(std::min<long long>(width, 1 << 29));
}

}  // namespace pm::detail
