// Presentation spaces on images owned by the window layer.
#include "pm/gpi/detail/surface.h"

#include <utility>

#include "pm/gpi/detail/application.h"
#include "pm/gpi/detail/objects.h"

namespace pm::detail {

namespace {

bool Drawable(const QImage& image) {
    const QImage::Format f = image.format();
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

// A device region (rows downwards) in the platform's coordinates of an image of that height.
QRegion Flipped(const QRegion& region, int height) {
    QRegion flipped;
    for (const QRect& r : region) flipped += QRect(r.x(), height - r.y() - r.height(), r.width(), r.height());
    return flipped;
}

}  // namespace

HPS CreateSurfacePS(QImage* image, std::optional<QRegion> clip, SurfaceChanged changed) {
    if (image != nullptr && !Drawable(*image)) return 0;
    EnsureApplication();
    auto ps = std::make_unique<PresentationSpace>();
    ps->surface = image;
    ps->changed = std::move(changed);
    if (clip && image != nullptr) ps->surfaceClip = Flipped(*clip, image->height());
    auto dc = std::make_unique<DeviceContext>();
    dc->kind = DeviceKind::Surface;
    const HDC hdc = AddDC(std::move(dc));
    ps->dc = hdc;
    ps->ownsDc = true;
    const HPS hps = AddPS(std::move(ps));
    FindDC(hdc)->associated = hps;
    return hps;
}

void DestroySurfacePS(HPS hps) {
    if (FindPS(hps) != nullptr) GpiDestroyPS(hps);
}

void FlushSurfaceChanges(HPS hps) {
    PresentationSpace* ps = FindPS(hps);
    if (ps == nullptr || ps->pendingChange.Empty()) return;
    const Box changed = std::exchange(ps->pendingChange, Box{0, 0, 0, 0});
    if (ps->changed && ps->surface != nullptr)
        ps->changed(QRect(changed.x0, ps->surface->height() - changed.y1, changed.x1 - changed.x0,
                          changed.y1 - changed.y0));
}

}  // namespace pm::detail
