// Text: drawing at a baseline point without antialiasing, text boxes and font metrics.
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "pm/gpi/detail/current_font.h"
#include "pm/gpi/detail/last_error.h"
#include "pm/gpi/detail/raster.h"

using namespace pm::detail;

namespace {

constexpr LONG kMaxTextLength = 4096;
constexpr qsizetype kMaxCachedRuns = 4096;
// A text whose pixels would exceed this many is not drawn.
constexpr long long kMaxMaskPixels = 1 << 24;

// The pixels a text covers, rendered once per font and text: the mask's row baseRow is the
// first row below the baseline, its column originColumn the start point.
struct GlyphMask {
    QImage mask;
    int originColumn = 0;
    int baseRow = 0;
};

const GlyphMask& MaskOf(const QFont& font, const QString& text) {
    static QHash<QString, GlyphMask> cache;
    const QString key = font.key() + QChar(0) + text;
    if (const auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    if (cache.size() >= kMaxCachedRuns) cache.clear();
    const QRect bounds = QFontMetrics(font).boundingRect(text);
    GlyphMask glyphs;
    glyphs.originColumn = 1 - bounds.x();
    glyphs.baseRow = 1 - bounds.y();
    if (static_cast<long long>(bounds.width() + 2) * (bounds.height() + 2) > kMaxMaskPixels) {
        return *cache.insert(key, std::move(glyphs));
    }
    glyphs.mask = QImage(bounds.width() + 2, bounds.height() + 2, QImage::Format_ARGB32_Premultiplied);
    if (glyphs.mask.isNull()) return *cache.insert(key, GlyphMask{});
    glyphs.mask.fill(Qt::transparent);
    QPainter painter(&glyphs.mask);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(glyphs.originColumn, glyphs.baseRow, text);
    painter.end();
    return *cache.insert(key, std::move(glyphs));
}

bool ValidText(LONG count, PCH text) {
    if (count < 0 || count > kMaxTextLength || (count > 0 && text == nullptr)) {
        SetLastError(PMERR_INV_LENGTH_OR_COUNT);
        return false;
    }
    return true;
}

QString TextOf(PCH text, LONG count) { return QString::fromLatin1(text, count); }

void CopyName(char (&to)[32], const QString& name) {
    const QByteArray bytes = name.toLatin1();
    std::memset(to, 0, sizeof to);
    std::memcpy(to, bytes.constData(), std::min<std::size_t>(static_cast<std::size_t>(bytes.size()), sizeof to - 1));
}

}  // namespace

LONG GpiCharStringAt(HPS hps, const POINTL* pptlPoint, LONG lCount, PCH pchString) {
    PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return GPI_ERROR;
    if (pptlPoint == nullptr) {
        SetLastError(PMERR_INV_COORDINATE);
        return GPI_ERROR;
    }
    if (!ValidText(lCount, pchString)) return GPI_ERROR;
    const QFont font = CurrentFont(*ps);
    const QString text = TextOf(pchString, lCount);
    const GlyphMask& glyphs = MaskOf(font, text);
    {
        DrawingPass pass(*ps, ForegroundOf(*ps), ps->mix);
        for (int row = 0; row < glyphs.mask.height(); ++row) {
            const QRgb* pixels = reinterpret_cast<const QRgb*>(glyphs.mask.constScanLine(row));
            // Mask row baseRow - 1 is the lowest row of a glyph standing on the baseline.
            const LONG y = pptlPoint->y + glyphs.baseRow - 1 - row;
            for (int column = 0; column < glyphs.mask.width(); ++column) {
                if (qAlpha(pixels[column]) >= 128) pass.Plot(pptlPoint->x + column - glyphs.originColumn, y);
            }
        }
    }
    ps->position = POINTL{pptlPoint->x + QFontMetrics(font).horizontalAdvance(text), pptlPoint->y};
    return GPI_OK;
}

BOOL GpiQueryTextBox(HPS hps, LONG lCount1, PCH pchString, LONG lCount2, POINTL* aptlPoints) {
    const PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr || !ValidText(lCount1, pchString)) return FALSE;
    if (lCount2 < 0 || lCount2 > TXTBOX_COUNT || (lCount2 > 0 && aptlPoints == nullptr)) {
        SetLastError(PMERR_INV_LENGTH_OR_COUNT);
        return FALSE;
    }
    const QFontMetrics metrics(CurrentFont(*ps));
    const LONG width = metrics.horizontalAdvance(TextOf(pchString, lCount1));
    const POINTL box[TXTBOX_COUNT] = {
        {0, metrics.ascent()}, {0, -metrics.descent()}, {width, metrics.ascent()}, {width, -metrics.descent()}, {width, 0},
    };
    std::copy(box, box + lCount2, aptlPoints);
    return TRUE;
}

BOOL GpiQueryFontMetrics(HPS hps, LONG lMetricsLength, FONTMETRICS* pfmMetrics) {
    const PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return FALSE;
    if (lMetricsLength < 0 || (lMetricsLength > 0 && pfmMetrics == nullptr)) {
        SetLastError(PMERR_INV_LENGTH_OR_COUNT);
        return FALSE;
    }
    const QFont font = CurrentFont(*ps);
    const QFontMetrics metrics(font);
    FONTMETRICS fm{};
    CopyName(fm.szFamilyname, QFontInfo(font).family());
    CopyName(fm.szFacename, CurrentFaceName(*ps));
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
    if (lMetricsLength > 0) {
        std::memcpy(pfmMetrics, &fm, std::min<std::size_t>(static_cast<std::size_t>(lMetricsLength), sizeof fm));
    }
    return TRUE;
}
