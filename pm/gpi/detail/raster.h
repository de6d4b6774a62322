// One drawing call's access to a space's target: clipped, mixed pixel writes in the platform's
// coordinates, and the report of what changed.
#pragma once

#include <QRgb>
#include <algorithm>

#include "pm/gpi/detail/objects.h"

namespace pm::detail {

// The source combined with the destination by a foreground mix (FM_*; unknown ones overpaint).
QRgb ApplyMix(LONG mix, QRgb source, QRgb destination);
bool IsValidMix(LONG mix);

// The RGB of the space's current colour.
QRgb ForegroundOf(const PresentationSpace& ps);

class DrawingPass {
public:
    // Draws with colour and mix (FM_* values).
    DrawingPass(PresentationSpace& ps, QRgb colour, LONG mix);
    // Reports the changed device rectangle to the surface's owner.
    ~DrawingPass();
    DrawingPass(const DrawingPass&) = delete;
    DrawingPass& operator=(const DrawingPass&) = delete;

    void Plot(LONG x, LONG y) { PlotWith(x, y, colour_); }
    void PlotWith(LONG x, LONG y, QRgb source);
    // Fills the half-open box.
    void Fill(const Box& box);
    // Replaces every pixel of the half-open box inside the clip by f(x, y, pixel).
    template <typename F>
    void Apply(const Box& box, F&& f);

private:
    bool Inside(LONG x, LONG y) const;
    QRgb* Row(LONG y) const;
    void Touch(LONG x0, LONG y0, LONG x1, LONG y1);

    PresentationSpace& ps_;
    QImage* target_;
    const std::vector<Box>& clip_;
    QRgb colour_;
    LONG mix_;
    Box changed_{0, 0, 0, 0};
};

template <typename F>
void DrawingPass::Apply(const Box& box, F&& f) {
    for (const Box& c : clip_) {
        const Box part{std::max(box.x0, c.x0), std::max(box.y0, c.y0), std::min(box.x1, c.x1),
                       std::min(box.y1, c.y1)};
        if (part.Empty()) continue;
        for (LONG y = part.y0; y < part.y1; ++y) {
            QRgb* row = Row(y);
            for (LONG x = part.x0; x < part.x1; ++x) row[x] = f(x, y, row[x]);
        }
        Touch(part.x0, part.y0, part.x1, part.y1);
    }
}

}  // namespace pm::detail
