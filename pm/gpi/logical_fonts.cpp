// Logical fonts of a presentation space: creation by local identifier, selection, character box.
#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "pm/gpi/detail/current_font.h"
#include "pm/gpi/detail/fonts.h"
#include "pm/gpi/detail/last_error.h"
#include "pm/gpi/detail/lasting.h"

using namespace pm::detail;

namespace {

constexpr LONG kMaxLcid = 254;
// The face of identifier 0, the default font.
const char* const kDefaultFace = "WarpSans";

bool ValidLcid(LONG lcid) { return lcid >= 1 && lcid <= kMaxLcid; }

// Pixel sizes are kept to this, whatever a record or character box asks.
constexpr long long kMaxPixels = 1024;

int Pixels(FIXED fx) { return static_cast<int>(std::min((static_cast<long long>(fx) + 0x8000) >> 16, kMaxPixels)); }

// What makes two fonts draw alike; built for every text, so it must be cheap.
struct FontKey {
    char face[32] = {};  // as the record names it, zero after its end
    USHORT selection = 0;
    int pixels = 0;
    int stretch = 0;  // 0: none
    bool operator==(const FontKey&) const = default;
};

struct FontKeyHash {
    std::size_t operator()(const FontKey& key) const {
        const std::size_t face = std::hash<std::string_view>()(std::string_view(key.face, sizeof key.face));
        return face ^ (static_cast<std::size_t>(key.pixels) << 1) ^ (static_cast<std::size_t>(key.stretch) << 12) ^
               (static_cast<std::size_t>(key.selection) << 24);
    }
};

// Fonts kept at once; more (a run through many sizes) starts the cache afresh.
constexpr std::size_t kMaxCachedFonts = 64;

FontKey KeyOf(const PresentationSpace& ps) {
    FontKey key;
    const auto it = ps.fonts.find(ps.charSet);
    if (it == ps.fonts.end()) {
        std::strcpy(key.face, kDefaultFace);
        key.pixels = kDefaultFontPixels;
        return key;
    }
    const FATTRS& attrs = it->second;
    std::memcpy(key.face, attrs.szFacename, strnlen(attrs.szFacename, sizeof attrs.szFacename));
    key.selection = attrs.fsSelection & (FATTR_SEL_ITALIC | FATTR_SEL_BOLD | FATTR_SEL_UNDERSCORE | FATTR_SEL_STRIKEOUT);
    const int boxHeight = Pixels(ps.charBox.cy);
    const int boxWidth = Pixels(ps.charBox.cx);
    if ((attrs.fsFontUse & FATTR_FONTUSE_OUTLINE) != 0 && boxHeight > 0) {
        key.pixels = boxHeight;
        // A character box wider or narrower than high stretches the glyphs.
        if (boxWidth > 0 && boxWidth != boxHeight) key.stretch = std::clamp(boxWidth * 100 / boxHeight, 1, 4000);
    } else {
        key.pixels = attrs.lMaxBaselineExt > 0 ? static_cast<int>(std::min<long long>(attrs.lMaxBaselineExt, kMaxPixels))
                                               : kDefaultFontPixels;
    }
    return key;
}

std::unique_ptr<RasterFont> FontOfKey(const FontKey& key) {
    FATTRS attrs{};
    std::memcpy(attrs.szFacename, key.face, sizeof key.face);
    attrs.fsSelection = key.selection;
    QFont font = StyledFont(attrs);
    font.setPixelSize(key.pixels);
    if (key.stretch != 0) font.setStretch(key.stretch);
    return std::make_unique<RasterFont>(font, FaceNameOf(attrs));
}

}  // namespace

namespace pm::detail {

RasterFont& CurrentFont(PresentationSpace& ps) {
    static Lasting<std::unordered_map<FontKey, std::unique_ptr<RasterFont>, FontKeyHash>> fonts;
    static unsigned generation = 1;  // counts the cache's fresh starts, so a space's font stays valid
    if (ps.font != nullptr && ps.fontGeneration == generation) return *ps.font;
    const FontKey key = KeyOf(ps);
    auto found = (*fonts).find(key);
    if (found == (*fonts).end()) {
        if ((*fonts).size() >= kMaxCachedFonts) {
            (*fonts).clear();
            ++generation;
        }
        found = (*fonts).emplace(key, FontOfKey(key)).first;
    }
    ps.font = found->second.get();
    ps.fontGeneration = generation;
    return *ps.font;
}

}  // namespace pm::detail

LONG GpiCreateLogFont(HPS hps, const char*, LONG lcid, const FATTRS* pfatAttrs) {
    PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return GPI_ERROR;
    if (!ValidLcid(lcid) || pfatAttrs == nullptr) return Fail(PMERR_INV_SETID);
    if (ps->charSet == lcid) return Fail(PMERR_SETID_IN_USE);
    ps->fonts[lcid] = *pfatAttrs;
    ps->font = nullptr;
    return FONT_MATCH;
}

BOOL GpiSetCharSet(HPS hps, LONG lcid) {
    PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return FALSE;
    if (lcid != LCID_DEFAULT && ps->fonts.count(lcid) == 0) return Fail(PMERR_INV_SETID);
    ps->charSet = lcid;
    ps->font = nullptr;
    return TRUE;
}

LONG GpiQueryCharSet(HPS hps) {
    const PresentationSpace* ps = ValidPS(hps);
    return ps != nullptr ? ps->charSet : GPI_ALTERROR;
}

BOOL GpiDeleteSetId(HPS hps, LONG lcid) {
    PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return FALSE;
    if (ps->fonts.count(lcid) == 0) return Fail(PMERR_INV_SETID);
    if (ps->charSet == lcid) return Fail(PMERR_SETID_IN_USE);
    ps->fonts.erase(lcid);
    ps->font = nullptr;
    return TRUE;
}

BOOL GpiSetCharBox(HPS hps, const SIZEF* psizfxBox) {
    PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return FALSE;
    if (psizfxBox == nullptr || psizfxBox->cx < 0 || psizfxBox->cy < 0) return Fail(PMERR_INV_PARAMETER);
    ps->charBox = *psizfxBox;
    ps->font = nullptr;
    return TRUE;
}

BOOL GpiQueryCharBox(HPS hps, SIZEF* psizfxSize) {
    const PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return FALSE;
    if (psizfxSize == nullptr) return Fail(PMERR_INV_PARAMETER);
    *psizfxSize = ps->charBox;
    return TRUE;
}
