// Clipped, mixed pixel writes for one drawing call, in the platform's coordinates.
#include "pm/gpi/detail/raster.h"

#include <algorithm>

#include "pm/gpi/detail/colors.h"

namespace pm::detail {

namespace {
constexpr QRgb kOpaque = 0xFF000000u;
constexpr QRgb kBits = 0x00FFFFFFu;
}  // namespace

QRgb ForegroundOf(const PresentationSpace& ps) { return RgbOfIndex(ps.color).value_or(kOpaque); }

bool IsValidMix(LONG mix) { return mix >= FM_DEFAULT && mix <= FM_ONE && mix != 3; }

QRgb ApplyMix(LONG mix, QRgb source, QRgb destination) {
    const QRgb s = source & kBits;
    const QRgb d = destination & kBits;
    QRgb r = s;
    switch (mix) {
    case FM_OR: r = s | d; break;
    case FM_XOR: r = s ^ d; break;
    case FM_LEAVEALONE: r = d; break;
    case FM_AND: r = s & d; break;
    case FM_SUBTRACT: r = ~s & d; break;
    case FM_MASKSRCNOT: r = s & ~d; break;
    case FM_ZERO: r = 0; break;
    case FM_NOTMERGESRC: r = ~(s | d); break;
    case FM_NOTXORSRC: r = ~(s ^ d); break;
    case FM_INVERT: r = ~d; break;
    case FM_MERGESRCNOT: r = s | ~d; break;
    case FM_NOTCOPYSRC: r = ~s; break;
    case FM_MERGENOTSRC: r = ~s | d; break;
    case FM_NOTMASKSRC: r = ~(s & d); break;
    case FM_ONE: r = kBits; break;
    default: break;  // FM_DEFAULT, FM_OVERPAINT
    }
    return kOpaque | (r & kBits);
}

void MixRow(QRgb* row, LONG count, LONG mix, QRgb source) {
    switch (mix) {
    case FM_DEFAULT:
    case FM_OVERPAINT: std::fill_n(row, count, kOpaque | (source & kBits)); return;
    case FM_INVERT:
        for (LONG i = 0; i < count; ++i) row[i] = (row[i] ^ kBits) | kOpaque;
        return;
    case FM_XOR:
        for (LONG i = 0; i < count; ++i) row[i] = (row[i] ^ (source & kBits)) | kOpaque;
        return;
    case FM_LEAVEALONE: return;
    default:
        for (LONG i = 0; i < count; ++i) row[i] = ApplyMix(mix, source, row[i]);
        return;
    }
}

DrawingPass::DrawingPass(PresentationSpace& ps, QRgb colour, LONG mix)
    : ps_(ps), target_(ps.Target()), clip_(ps.Clip()), colour_(colour), mix_(mix) {
    if (target_ == nullptr || clip_.empty()) return;
    bits_ = reinterpret_cast<QRgb*>(target_->bits());
    stride_ = target_->bytesPerLine() / static_cast<std::ptrdiff_t>(sizeof(QRgb));
    height_ = target_->height();
}

DrawingPass::~DrawingPass() {
    if (ps_.changed) ps_.pendingChange = ps_.pendingChange.Including(changed_);
}

bool DrawingPass::Inside(LONG x, LONG y) const {
    for (const Box& b : clip_) {
        if (x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1) return true;
    }
    return false;
}

void DrawingPass::PlotWith(LONG x, LONG y, QRgb source) {
    if (!Inside(x, y)) return;
    QRgb& pixel = Row(y)[x];
    pixel = ApplyMix(mix_, source, pixel);
    Touch(x, y, x + 1, y + 1);
}

void DrawingPass::Fill(const Box& box) {
    ForEachRow(box, [this](QRgb* row, LONG, const Box& part) {
        MixRow(row + part.x0, part.x1 - part.x0, mix_, colour_);
    });
}

}  // namespace pm::detail
