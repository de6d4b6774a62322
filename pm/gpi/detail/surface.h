// Presentation spaces drawing on an image owned by someone else: the window layer's surfaces.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <functional>
#include <optional>

#include "pm/pmdef.h"

namespace pm::detail {

// Told the device rectangle (Qt's top-left coordinates) that the drawing calls since the last
// flush changed: one bounding rectangle, so the cost of a call does not grow with their count.
using SurfaceChanged = std::function<void(const QRect&)>;

// Creates a presentation space that draws on image (Format_RGB32, ARGB32 or
// ARGB32_Premultiplied; pixels are written opaque) in the platform's coordinates: pixel (x, y)
// is device pixel (x, image height - 1 - y). clip, in device coordinates, limits every drawing
// call on top of the space's own clipping; changed (may be empty) is called by
// FlushSurfaceChanges when pixels changed since the last flush, and when the space is destroyed. image null gives a space that draws nothing (the screen's), whose
// device answers DevQueryCaps. The image must stay alive and keep its size until the space
// is destroyed. Answers 0 for an image of another format.
HPS CreateSurfacePS(QImage* image, std::optional<QRegion> clip = std::nullopt,
                    SurfaceChanged changed = {});

// Destroys a space made by CreateSurfacePS (GpiDestroyPS does the same), flushing first.
void DestroySurfacePS(HPS hps);

// Tells the space's owner what changed since the last flush; nothing for other spaces.
void FlushSurfaceChanges(HPS hps);

}  // namespace pm::detail
