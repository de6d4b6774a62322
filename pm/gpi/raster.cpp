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

DrawingPass::DrawingPass(PresentationSpace& ps, QRgb colour, LONG mix)
    : ps_(ps), target_(ps.Target()), clip_(ps.Clip()), colour_(colour), mix_(mix) {}

DrawingPass::~DrawingPass() {
    if (changed_.Empty() || !ps_.changed) return;
    const int height = target_->height();
    ps_.changed(QRect(changed_.x0, height - changed_.y1, changed_.x1 - changed_.x0,
                      changed_.y1 - changed_.y0));
}

bool DrawingPass::Inside(LONG x, LONG y) const {
    for (const Box& b : clip_) {
        if (x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1) return true;
    }
    return false;
}

QRgb* DrawingPass::Row(LONG y) const {
    return reinterpret_cast<QRgb*>(target_->scanLine(target_->height() - 1 - y));
}

void DrawingPass::Touch(LONG x0, LONG y0, LONG x1, LONG y1) {
    if (changed_.Empty()) {
        changed_ = Box{x0, y0, x1, y1};
        return;
    }
    changed_ = Box{std::min(changed_.x0, x0), std::min(changed_.y0, y0), std::max(changed_.x1, x1),
                   std::max(changed_.y1, y1)};
}

void DrawingPass::PlotWith(LONG x, LONG y, QRgb source) {
    if (!Inside(x, y)) return;
    QRgb& pixel = Row(y)[x];
    pixel = ApplyMix(mix_, source, pixel);
    Touch(x, y, x + 1, y + 1);
}

void DrawingPass::Fill(const Box& box) {
    Apply(box, [this](LONG, LONG, QRgb pixel) { return ApplyMix(mix_, colour_, pixel); });
}

}  // namespace pm::detail
