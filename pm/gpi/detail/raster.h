// One drawing call's access to a space's target: clipped, mixed pixel writes in the platform's
// coordinates, and the record of what changed.
#pragma once

#include <QRgb>
#include <algorithm>
#include <cstddef>

#include "pm/gpi/detail/objects.h"

namespace pm::detail {

// The source combined with the destination by a foreground mix (FM_*; unknown ones overpaint).
QRgb ApplyMix(LONG mix, QRgb source, QRgb destination);
bool IsValidMix(LONG mix);
// ApplyMix over count pixels of a row, with the common mixes in tight loops.
void MixRow(QRgb* row, LONG count, LONG mix, QRgb source);

// The RGB of the space's current colour.
QRgb ForegroundOf(const PresentationSpace& ps);

class DrawingPass {
public:
    // Draws with colour and mix (FM_* values).
    DrawingPass(PresentationSpace& ps, QRgb colour, LONG mix);
    // Adds the changed rectangle to the space's pending change (a surface space reports it to
    // its owner when flushed).
    ~DrawingPass();
    DrawingPass(const DrawingPass&) = delete;
    DrawingPass& operator=(const DrawingPass&) = delete;

    void Plot(LONG x, LONG y) { PlotWith(x, y, colour_); }
    void PlotWith(LONG x, LONG y, QRgb source);
    // Fills the half-open box.
    void Fill(const Box& box);
    // Fills the pixels x0..x1 (half-open) of row y.
    void Span(LONG y, LONG x0, LONG x1) {
        for (const Box& c : clip_) {
            if (y < c.y0 || y >= c.y1) continue;
            const LONG from = std::max(x0, c.x0), to = std::min(x1, c.x1);
            if (from >= to) continue;
            MixRow(Row(y) + from, to - from, mix_, colour_);
            Touch(from, y, to, y + 1);
        }
    }
    // Replaces every pixel of the half-open box inside the clip by f(x, y, pixel).
    template <typename F>
    void Apply(const Box& box, F&& f);
    // Calls f(row, part) for each part of the box inside the clip, row by row, where row points
    // at pixel x = 0 of that row; the parts are reported as changed.
    template <typename F>
    void ForEachRow(const Box& box, F&& f);

private:
    bool Inside(LONG x, LONG y) const;
    // The pixels of row y, from x = 0.
    QRgb* Row(LONG y) const { return bits_ + static_cast<std::ptrdiff_t>(height_ - 1 - y) * stride_; }
    void Touch(LONG x0, LONG y0, LONG x1, LONG y1) { changed_ = changed_.Including(Box{x0, y0, x1, y1}); }

    PresentationSpace& ps_;
    QImage* target_;
    const std::vector<Box>& clip_;
    QRgb* bits_ = nullptr;  // taken once: every row access would otherwise check for sharing
    std::ptrdiff_t stride_ = 0;
    LONG height_ = 0;
    QRgb colour_;
    LONG mix_;
    Box changed_{0, 0, 0, 0};
};

template <typename F>
void DrawingPass::ForEachRow(const Box& box, F&& f) {
    for (const Box& c : clip_) {
        const Box part{std::max(box.x0, c.x0), std::max(box.y0, c.y0), std::min(box.x1, c.x1),
                       std::min(box.y1, c.y1)};
        if (part.Empty()) continue;
        for (LONG y = part.y0; y < part.y1; ++y) f(Row(y), y, part);
        Touch(part.x0, part.y0, part.x1, part.y1);
    }
}

template <typename F>
void DrawingPass::Apply(const Box& box, F&& f) {
    ForEachRow(box, [&f](QRgb* row, LONG y, const Box& part) {
        for (LONG x = part.x0; x < part.x1; ++x) row[x] = f(x, y, row[x]);
    });
}

}  // namespace pm::detail
