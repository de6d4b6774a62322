// The objects behind device context, presentation space and bitmap handles, and their tables.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "pm/gpi/detail/surface.h"
#include "pm/gpi/pmgpi.h"

namespace pm::detail {

class RasterFont;

struct Bitmap {
    QImage image;  // Format_RGB32, top row first
    HPS selectedInto = 0;
};

enum class DeviceKind { Memory, Surface };

struct DeviceContext {
    DeviceKind kind = DeviceKind::Memory;
    HPS associated = 0;
};

// Clip rectangles in the platform's coordinates: x0, y0 included, x1, y1 excluded.
struct Box {
    LONG x0, y0, x1, y1;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    // The smallest box holding both; an empty box adds nothing.
    Box Including(const Box& o) const {
        if (o.Empty()) return *this;
        if (Empty()) return o;
        return Box{std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
};

struct PresentationSpace {
    HDC dc = 0;
    bool ownsDc = false;       // a surface's device lives and dies with it
    QImage* surface = nullptr;  // the image of a surface space
    HBITMAP bitmap = 0;        // the bitmap selected into a memory space
    SurfaceChanged changed;
    Box pendingChange{0, 0, 0, 0};  // drawn since changed was last called (platform coordinates)

    LONG color = CLR_DEFAULT;
    LONG backColor = CLR_DEFAULT;
    LONG mix = FM_DEFAULT;
    LONG lineType = LINETYPE_DEFAULT;
    FIXED lineWidth = LINEWIDTH_DEFAULT;
    POINTL position{0, 0};
    ARCPARAMS arcParams{1, 1, 0, 0};
    SIZEF charBox{0, 0};
    LONG charSet = LCID_DEFAULT;
    std::map<LONG, FATTRS> fonts;
    // The font last found for the character set and box; reset by every change of either.
    RasterFont* font = nullptr;
    unsigned fontGeneration = 0;

    std::optional<QRegion> surfaceClip;  // in the platform's coordinates
    std::optional<Box> viewingLimits;    // in the platform's coordinates, made half-open
    std::optional<QRegion> clipRegion;   // none: no clip rectangles

    // Where drawing may land; recomputed when clipDirty is set or the target changed.
    std::vector<Box> effectiveClip;
    bool clipDirty = true;
    const QImage* clipTarget = nullptr;
    QSize clipTargetSize;

    QImage* Target() const;
    const std::vector<Box>& Clip();
};

DeviceContext* FindDC(HDC hdc);
HDC AddDC(std::unique_ptr<DeviceContext> dc);
void RemoveDC(HDC hdc);

PresentationSpace* FindPS(HPS hps);
HPS AddPS(std::unique_ptr<PresentationSpace> ps);
void RemovePS(HPS hps);

Bitmap* FindBitmap(HBITMAP hbm);
HBITMAP AddBitmap(std::unique_ptr<Bitmap> bitmap);
void RemoveBitmap(HBITMAP hbm);

// Deselects the space's bitmap and dissociates its device context.
void DetachDevice(PresentationSpace& ps);

// The space for hps, or null with PMERR_INV_HPS as the last error.
PresentationSpace* ValidPS(HPS hps);

}  // namespace pm::detail
