// Handle tables of the graphics layer; handles are never reused, so a stale one is just unknown.
#include "pm/gpi/detail/objects.h"

#include "pm/gpi/detail/last_error.h"
#include "pm/gpi/detail/lasting.h"

namespace pm::detail {

namespace {

LHANDLE nextHandle = 0x10000;

template <typename T>
std::map<LHANDLE, std::unique_ptr<T>>& Table() {
    static Lasting<std::map<LHANDLE, std::unique_ptr<T>>> table;
    return *table;
}

template <typename T>
T* Find(LHANDLE handle) {
    auto& table = Table<T>();
    const auto it = table.find(handle);
    return it == table.end() ? nullptr : it->second.get();
}

template <typename T>
LHANDLE Add(std::unique_ptr<T> object) {
    const LHANDLE handle = nextHandle++;
    Table<T>()[handle] = std::move(object);
    return handle;
}

}  // namespace

QImage* PresentationSpace::Target() const {
    if (surface != nullptr) return surface;
    Bitmap* selected = FindBitmap(bitmap);
    return selected != nullptr && FindDC(dc) != nullptr ? &selected->image : nullptr;
}

const std::vector<Box>& PresentationSpace::Clip() {
    const QImage* target = Target();
    const QSize size = target != nullptr ? target->size() : QSize();
    if (!clipDirty && target == clipTarget && size == clipTargetSize) return effectiveClip;
    clipDirty = false;
    clipTarget = target;
    clipTargetSize = size;
    effectiveClip.clear();
    if (target == nullptr) return effectiveClip;
    QRegion region(0, 0, target->width(), target->height());
    if (surfaceClip) region &= *surfaceClip;
    if (clipRegion) region &= *clipRegion;
    if (viewingLimits) {
        const Box& v = *viewingLimits;
        region &= v.Empty() ? QRegion() : QRegion(v.x0, v.y0, v.x1 - v.x0, v.y1 - v.y0);
    }
    for (const QRect& r : region) {
        effectiveClip.push_back(Box{r.x(), r.y(), r.x() + r.width(), r.y() + r.height()});
    }
    return effectiveClip;
}

DeviceContext* FindDC(HDC hdc) { return Find<DeviceContext>(hdc); }
HDC AddDC(std::unique_ptr<DeviceContext> dc) { return Add(std::move(dc)); }
void RemoveDC(HDC hdc) { Table<DeviceContext>().erase(hdc); }

PresentationSpace* FindPS(HPS hps) { return Find<PresentationSpace>(hps); }
HPS AddPS(std::unique_ptr<PresentationSpace> ps) { return Add(std::move(ps)); }
void RemovePS(HPS hps) { Table<PresentationSpace>().erase(hps); }

Bitmap* FindBitmap(HBITMAP hbm) { return Find<Bitmap>(hbm); }
HBITMAP AddBitmap(std::unique_ptr<Bitmap> bitmap) { return Add(std::move(bitmap)); }
void RemoveBitmap(HBITMAP hbm) { Table<Bitmap>().erase(hbm); }

void DetachDevice(PresentationSpace& ps) {
    if (Bitmap* selected = FindBitmap(ps.bitmap)) selected->selectedInto = 0;
    ps.bitmap = 0;
    if (DeviceContext* dc = FindDC(ps.dc)) dc->associated = 0;
    ps.dc = 0;
}

PresentationSpace* ValidPS(HPS hps) {
    PresentationSpace* ps = FindPS(hps);
    if (ps == nullptr) SetLastError(PMERR_INV_HPS);
    return ps;
}

}  // namespace pm::detail
