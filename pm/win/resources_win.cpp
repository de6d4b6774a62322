// Strings and pointers from resources by id (module 0: the program's own).
#include <QImage>
#include <map>

#include "pm/dos/resources.h"
#include "pm/gpi/detail/last_error.h"
#include "pm/gpi/detail/lasting.h"
#include "pm/win/detail/dialog_controls.h"
#include "pm/win/detail/pointer.h"
#include "pm/win/pmwin.h"

namespace pm::detail {
namespace {

std::map<HPOINTER, QImage>& pointers() {
    static Lasting<std::map<HPOINTER, QImage>> table;
    return *table;
}

}  // namespace

const QImage* PointerImage(HPOINTER hptr) {
    auto found = pointers().find(hptr);
    return found == pointers().end() ? nullptr : &found->second;
}

}  // namespace pm::detail

using namespace pm::detail;

LONG WinLoadString(HAB, HMODULE hmod, ULONG id, LONG cchMax, PSZ pchBuffer) {
    if (pchBuffer == nullptr || cchMax <= 0) {
        SetLastError(PMERR_PARAMETER_OUT_OF_RANGE);
        return 0;
    }
    pchBuffer[0] = '\0';
    const std::string* text = pm::res::FindString(hmod, id);
    if (text == nullptr) {
        SetLastError(PMERR_RESOURCE_NOT_FOUND);
        return 0;
    }
    return static_cast<LONG>(CopyCut(*text, cchMax, pchBuffer));
}

HPOINTER WinLoadPointer(HWND, HMODULE hmod, ULONG idres) {
    const pm::res::Pointer* pointer = pm::res::FindPointer(hmod, idres);
    if (pointer == nullptr || pointer->image.cx <= 0 || pointer->image.cy <= 0) {
        SetLastError(PMERR_RESOURCE_NOT_FOUND);
        return 0;
    }
    QImage image(pointer->image.cx, pointer->image.cy, QImage::Format_ARGB32);
    for (LONG row = 0; row < pointer->image.cy; ++row)
        for (LONG column = 0; column < pointer->image.cx; ++column)
            image.setPixel(column, row, pointer->image.At(column, row));
    static HPOINTER next = 0x6000;
    pointers().emplace(next, std::move(image));
    return next++;
}

BOOL WinDestroyPointer(HPOINTER hptr) {
    if (pointers().erase(hptr) == 0) {
        SetLastError(PMERR_INVALID_HPTR);
        return FALSE;
    }
    return TRUE;
}
