// Bit-block transfer between presentation spaces, with the raster operations of the platform.
#include <algorithm>
#include <cstring>

#include "pm/gpi/detail/last_error.h"
#include "pm/gpi/detail/objects.h"
#include "pm/gpi/detail/raster.h"

using namespace pm::detail;

namespace {

constexpr QRgb kBits = 0x00FFFFFFu;
constexpr LONG kFar = 1 << 29;  // coordinates are kept within this, so sizes cannot overflow

bool UsesSource(LONG rop) { return ((rop >> 2) & 0x33) != (rop & 0x33); }

// A raster operation is a truth table over pattern (bit 2 of the index), source (bit 1) and
// destination (bit 0), applied to each bit of the pixel.
QRgb ApplyRop(LONG rop, QRgb p, QRgb s, QRgb d) {
    if (rop == ROP_SRCCOPY) return 0xFF000000u | s;
    QRgb r = 0;
    for (int i = 0; i < 8; ++i) {
        if (((rop >> i) & 1) == 0) continue;
        r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    }
    return 0xFF000000u | (r & kBits);
}

POINTL Bounded(const POINTL& p) { return POINTL{std::clamp(p.x, -kFar, kFar), std::clamp(p.y, -kFar, kFar)}; }

Box BoxOf(POINTL a, POINTL b) {
    return Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The source rectangle's pixels that lie inside the source image: the image itself, or, when it
// is also the target, a copy of that part, so that a copy within one image cannot read what it
// has written.
struct SourcePixels {
    QImage pixels;
    QRect area;     // the readable part, in the rectangle's coordinates (top row 0)
    QPoint offset;  // the pixel of pixels at the rectangle's (0, 0)

    // The image row holding row rowFromTop of the rectangle.
    const QRgb* Row(LONG rowFromTop) const {
        return reinterpret_cast<const QRgb*>(pixels.constScanLine(rowFromTop + offset.y()));
    }
    bool Read(LONG x, LONG rowFromTop, QRgb& out) const {
        if (!area.contains(x, rowFromTop)) return false;
        out = Row(rowFromTop)[x + offset.x()] & kBits;
        return true;
    }
};

SourcePixels SourceOf(const QImage& image, const Box& rect, const QImage* target) {
    const QRect device(rect.x0, image.height() - rect.y1, rect.x1 - rect.x0, rect.y1 - rect.y0);
    const QRect inside = device.intersected(image.rect());
    SourcePixels source;
    if (inside.isEmpty()) return source;
    const bool same = &image == target;
    source.pixels = same ? image.copy(inside) : image;  // the latter shares, it copies nothing
    source.area = inside.translated(-device.topLeft());
    source.offset = same ? device.topLeft() - inside.topLeft() : device.topLeft();
    return source;
}

// Source copy of equal sizes, row by row.
void CopyRows(DrawingPass& pass, const Box& to, LONG height, const SourcePixels& source) {
    pass.ForEachRow(to, [&](QRgb* row, LONG y, const Box& part) {
        const LONG fromTop = height - 1 - (y - to.y0);
        if (fromTop < source.area.top() || fromTop > source.area.bottom()) return;
        const LONG x0 = std::max(part.x0, to.x0 + source.area.left());
        const LONG x1 = std::min(part.x1, to.x0 + source.area.right() + 1);
        if (x0 >= x1) return;
        const QRgb* from = source.Row(fromTop) + (x0 + source.offset.x() - to.x0);
        // 32-bit RGB pixels are opaque already: the row is copied as it is.
        if (source.pixels.format() == QImage::Format_RGB32) {
            std::memcpy(row + x0, from, static_cast<std::size_t>(x1 - x0) * sizeof(QRgb));
            return;
        }
        for (LONG x = x0; x < x1; ++x) row[x] = from[x - x0] | 0xFF000000u;
    });
}

}  // namespace

LONG GpiBitBlt(HPS hpsTarget, HPS hpsSource, LONG lCount, const POINTL* aptlPoints, LONG lRop, ULONG) {
    PresentationSpace* target = ValidPS(hpsTarget);
    if (target == nullptr) return GPI_ERROR;
    if ((lCount != 3 && lCount != 4) || aptlPoints == nullptr) return Fail(PMERR_INV_LENGTH_OR_COUNT);
    if (lRop < 0 || lRop > 0xFF) return Fail(PMERR_INV_ROP_CODE);
    POINTL pt[4];
    std::transform(aptlPoints, aptlPoints + lCount, pt, Bounded);
    const Box to = BoxOf(pt[0], pt[1]);
    if (to.Empty()) return GPI_OK;
    const LONG toW = to.x1 - to.x0;
    const LONG toH = to.y1 - to.y0;

    const bool withSource = UsesSource(lRop);
    SourcePixels source;
    LONG fromW = toW, fromH = toH;
    if (withSource) {
        const PresentationSpace* ps = ValidPS(hpsSource);
        if (ps == nullptr) return GPI_ERROR;
        const Box from = lCount == 4 ? BoxOf(pt[2], pt[3]) : Box{pt[2].x, pt[2].y, pt[2].x + toW, pt[2].y + toH};
        if (from.Empty() || ps->Target() == nullptr) return GPI_OK;
        fromW = from.x1 - from.x0;
        fromH = from.y1 - from.y0;
        source = SourceOf(*ps->Target(), from, target->Target());
        if (source.area.isEmpty()) return GPI_OK;
    }

    DrawingPass pass(*target, 0, FM_OVERPAINT);
    if (lRop == ROP_SRCCOPY && fromW == toW && fromH == toH) {
        CopyRows(pass, to, toH, source);
        return GPI_OK;
    }
    const QRgb pattern = ForegroundOf(*target) & kBits;
    pass.Apply(to, [&](LONG x, LONG y, QRgb pixel) {
        QRgb s = 0;
        if (withSource) {
            // Nearest source pixel; equal sizes map one to one.
            const auto fx = static_cast<LONG>(static_cast<long long>(x - to.x0) * fromW / toW);
            const auto fy = static_cast<LONG>(static_cast<long long>(y - to.y0) * fromH / toH);
            if (!source.Read(fx, fromH - 1 - fy, s)) return pixel;
        }
        return ApplyRop(lRop, pattern, s, pixel & kBits);
    });
    return GPI_OK;
}
