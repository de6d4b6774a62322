// Text: two colours only, the baseline on the point, text boxes matching the drawn pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "tests/pm/gpi/memory_bitmap.h"

namespace gpitest {
namespace {

FATTRS Outline(const char* face) {
    FATTRS attrs{};
    attrs.usRecordLength = sizeof attrs;
    std::strncpy(attrs.szFacename, face, sizeof attrs.szFacename - 1);
    attrs.fsFontUse = FATTR_FONTUSE_OUTLINE;
    return attrs;
}

// Selects an outline font of the face with a square character box of the pixel size.
void SelectFont(HPS hps, const char* face, LONG pixels) {
    const FATTRS attrs = Outline(face);
    ASSERT_EQ(GpiCreateLogFont(hps, nullptr, 1, &attrs), FONT_MATCH);
    ASSERT_TRUE(GpiSetCharSet(hps, 1));
    const SIZEF box{MAKEFIXED(pixels, 0), MAKEFIXED(pixels, 0)};
    ASSERT_TRUE(GpiSetCharBox(hps, &box));
}

LONG TextWidth(HPS hps, const char* text) {
    POINTL box[TXTBOX_COUNT];
    EXPECT_TRUE(GpiQueryTextBox(hps, static_cast<LONG>(std::strlen(text)), text, TXTBOX_COUNT, box));
    return box[TXTBOX_TOPRIGHT].x - box[TXTBOX_TOPLEFT].x;
}

struct Extent {
    LONG left = 1 << 30, right = -1, bottom = 1 << 30, top = -1;
};

Extent ExtentOf(const std::vector<POINTL>& pels) {
    Extent e;
    for (const POINTL& p : pels) {
        e.left = std::min(e.left, p.x);
        e.right = std::max(e.right, p.x);
        e.bottom = std::min(e.bottom, p.y);
        e.top = std::max(e.top, p.y);
    }
    return e;
}

TEST(Text, IsDrawnInTwoColoursWithTheBaselineOnThePoint) {
    MemoryBitmap bm(60, 40);
    SelectFont(bm.ps(), "Helv", 20);
    GpiSetColor(bm.ps(), CLR_BLACK);
    const POINTL at{5, 10};
    ASSERT_EQ(GpiCharStringAt(bm.ps(), &at, 2, "HE"), GPI_OK);
    const auto black = bm.PelsOf(kBlack);
    ASSERT_FALSE(black.empty());
    EXPECT_EQ(black.size() + bm.PelsOf(kWhite).size(), 60u * 40u);
    const Extent e = ExtentOf(black);
    EXPECT_EQ(e.bottom, 10);  // H and E stand on the baseline
    EXPECT_GE(e.left, 5);
    EXPECT_LT(e.right, 5 + TextWidth(bm.ps(), "HE"));
    POINTL box[TXTBOX_COUNT];
    GpiQueryTextBox(bm.ps(), 2, "HE", TXTBOX_COUNT, box);
    EXPECT_LE(e.top, 10 + box[TXTBOX_TOPLEFT].y - 1);
    POINTL now{};
    GpiQueryCurrentPosition(bm.ps(), &now);
    EXPECT_EQ(now.x, 5 + box[TXTBOX_CONCAT].x);
    EXPECT_EQ(now.y, 10);
}

TEST(Text, DescendersGoBelowTheBaselineWithinTheDescender) {
    MemoryBitmap bm(40, 40);
    SelectFont(bm.ps(), "Helv", 20);
    GpiSetColor(bm.ps(), CLR_BLACK);
    const POINTL at{2, 15};
    GpiCharStringAt(bm.ps(), &at, 1, "g");
    FONTMETRICS fm{};
    ASSERT_TRUE(GpiQueryFontMetrics(bm.ps(), sizeof fm, &fm));
    const Extent e = ExtentOf(bm.PelsOf(kBlack));
    EXPECT_LT(e.bottom, 15);
    EXPECT_GE(e.bottom, 15 - fm.lMaxDescender);
}

TEST(Text, InvertingMixTurnsTheGlyphsWhiteOnBlack) {
    MemoryBitmap bm(40, 30);
    bm.Clear(CLR_BLACK);
    SelectFont(bm.ps(), "System VIO", 18);
    GpiSetMix(bm.ps(), FM_INVERT);
    const POINTL at{3, 8};
    GpiCharStringAt(bm.ps(), &at, 2, "42");
    EXPECT_FALSE(bm.PelsOf(kWhite).empty());
    EXPECT_EQ(bm.PelsOf(kBlack).size() + bm.PelsOf(kWhite).size(), 40u * 30u);
    GpiCharStringAt(bm.ps(), &at, 2, "42");
    EXPECT_TRUE(bm.PelsOf(kWhite).empty());
}

TEST(Text, IsItsCharactersSideBySideAtTheirAdvances) {
    MemoryBitmap whole(80, 30), parts(80, 30);
    for (MemoryBitmap* bm : {&whole, &parts}) {
        SelectFont(bm->ps(), "Helv", 18);
        GpiSetColor(bm->ps(), CLR_BLACK);
    }
    const POINTL at{3, 8};
    GpiCharStringAt(whole.ps(), &at, 4, "1234");
    POINTL pen = at;
    for (const char* digit : {"1", "2", "3", "4"}) {
        GpiCharStringAt(parts.ps(), &pen, 1, digit);
        GpiQueryCurrentPosition(parts.ps(), &pen);
    }
    EXPECT_EQ(whole.Picture(), parts.Picture());
    EXPECT_EQ(pen.x, at.x + TextWidth(whole.ps(), "1234"));
}

TEST(Text, InvertingTouchesEveryCoveredPixelOnceWhereCharactersOverlap) {
    // Pairs whose pixels reach into each other in common sans and serif faces.
    struct Case {
        const char* face;
        USHORT selection;
        LONG pixels;
    };
    const Case cases[] = {{"Helv", 0, 18}, {"Helv", FATTR_SEL_ITALIC | FATTR_SEL_BOLD, 24}, {"Tms Rmn", 0, 12},
                          {"Tms Rmn", FATTR_SEL_ITALIC | FATTR_SEL_BOLD, 24}};
    const char text[] = "ffrf f)_f";
    for (const Case& c : cases) {
        MemoryBitmap inverted(160, 40), painted(160, 40);
        FATTRS attrs = Outline(c.face);
        attrs.fsSelection = c.selection;
        const SIZEF box{MAKEFIXED(c.pixels, 0), MAKEFIXED(c.pixels, 0)};
        for (MemoryBitmap* bm : {&inverted, &painted}) {
            GpiCreateLogFont(bm->ps(), nullptr, 1, &attrs);
            GpiSetCharSet(bm->ps(), 1);
            GpiSetCharBox(bm->ps(), &box);
            GpiSetColor(bm->ps(), CLR_BLACK);
        }
        GpiSetMix(inverted.ps(), FM_INVERT);
        const POINTL at{4, 10};
        GpiCharStringAt(inverted.ps(), &at, sizeof text - 1, text);
        GpiCharStringAt(painted.ps(), &at, sizeof text - 1, text);
        EXPECT_EQ(inverted.Picture(), painted.Picture()) << c.face << " " << c.pixels;
    }
}

TEST(Text, TextBoxGrowsWithTheCharacterBoxAndTheDigits) {
    MemoryBitmap bm(1, 1);
    SelectFont(bm.ps(), "System VIO", 12);
    const LONG one = TextWidth(bm.ps(), "9");
    EXPECT_GT(one, 0);
    EXPECT_EQ(TextWidth(bm.ps(), "99"), 2 * one);  // monospace
    POINTL box[TXTBOX_COUNT];
    GpiQueryTextBox(bm.ps(), 1, "9", TXTBOX_COUNT, box);
    const LONG small = box[TXTBOX_TOPLEFT].y - box[TXTBOX_BOTTOMLEFT].y;
    FONTMETRICS fm{};
    GpiQueryFontMetrics(bm.ps(), sizeof fm, &fm);
    EXPECT_EQ(small, fm.lMaxAscender + fm.lMaxDescender);
    EXPECT_EQ(box[TXTBOX_BOTTOMRIGHT].y, -fm.lMaxDescender);
    EXPECT_STREQ(fm.szFacename, "System VIO");
    const SIZEF big{MAKEFIXED(24, 0), MAKEFIXED(24, 0)};
    GpiSetCharBox(bm.ps(), &big);
    GpiQueryTextBox(bm.ps(), 1, "9", TXTBOX_COUNT, box);
    EXPECT_GT(box[TXTBOX_TOPLEFT].y - box[TXTBOX_BOTTOMLEFT].y, small * 3 / 2);
}

TEST(Text, ImageFontTakesItsSizeFromTheRecordNotTheCharacterBox) {
    MemoryBitmap bm(1, 1);
    FATTRS attrs = Outline("System VIO");
    attrs.fsFontUse = 0;
    attrs.lMaxBaselineExt = 16;
    GpiCreateLogFont(bm.ps(), nullptr, 1, &attrs);
    GpiSetCharSet(bm.ps(), 1);
    const LONG before = TextWidth(bm.ps(), "W");
    const SIZEF box{MAKEFIXED(40, 0), MAKEFIXED(40, 0)};
    GpiSetCharBox(bm.ps(), &box);
    EXPECT_EQ(TextWidth(bm.ps(), "W"), before);
}

TEST(Text, FontIdentifiersFollowThePlatformRules) {
    MemoryBitmap bm(1, 1);
    const FATTRS attrs = Outline("Tms Rmn");
    EXPECT_EQ(GpiCreateLogFont(bm.ps(), nullptr, 0, &attrs), GPI_ERROR);
    EXPECT_EQ(GpiCreateLogFont(bm.ps(), nullptr, 255, &attrs), GPI_ERROR);
    EXPECT_FALSE(GpiSetCharSet(bm.ps(), 2));
    ASSERT_EQ(GpiCreateLogFont(bm.ps(), nullptr, 1, &attrs), FONT_MATCH);
    GpiSetCharSet(bm.ps(), 1);
    EXPECT_FALSE(GpiDeleteSetId(bm.ps(), 1));  // still selected
    GpiSetCharSet(bm.ps(), LCID_DEFAULT);
    EXPECT_TRUE(GpiDeleteSetId(bm.ps(), 1));
    EXPECT_FALSE(GpiSetCharSet(bm.ps(), 1));
    EXPECT_GT(TextWidth(bm.ps(), "x"), 0);  // the default font
}

TEST(Text, BadCountsAreRefused) {
    MemoryBitmap bm(1, 1);
    const POINTL at{0, 0};
    POINTL box[TXTBOX_COUNT];
    EXPECT_EQ(GpiCharStringAt(bm.ps(), &at, -1, "x"), GPI_ERROR);
    EXPECT_EQ(GpiCharStringAt(bm.ps(), &at, 3, nullptr), GPI_ERROR);
    EXPECT_FALSE(GpiQueryTextBox(bm.ps(), 1, "x", 6, box));
    EXPECT_EQ(GpiCharStringAt(bm.ps(), &at, 0, ""), GPI_OK);
}

TEST(Fattrs, IsTheLittleEndianRecordOf56Bytes) {
    FATTRS attrs{};
    attrs.usRecordLength = 0x0102;
    attrs.lMatch = 0x03040506;
    std::strcpy(attrs.szFacename, "Helv");
    attrs.usCodePage = 850;
    attrs.lMaxBaselineExt = 0x11223344;
    attrs.lAveCharWidth = 15;
    attrs.fsFontUse = FATTR_FONTUSE_OUTLINE;
    unsigned char bytes[56];
    static_assert(sizeof attrs == sizeof bytes);
    std::memcpy(bytes, &attrs, sizeof bytes);
    EXPECT_EQ(bytes[0], 0x02);
    EXPECT_EQ(bytes[1], 0x01);
    EXPECT_EQ(bytes[4], 0x06);
    EXPECT_EQ(bytes[7], 0x03);
    EXPECT_EQ(bytes[8], 'H');
    EXPECT_EQ(bytes[12], 0);
    EXPECT_EQ(bytes[42], 850 & 0xFF);
    EXPECT_EQ(bytes[43], 850 >> 8);
    EXPECT_EQ(bytes[44], 0x44);
    EXPECT_EQ(bytes[47], 0x11);
    EXPECT_EQ(bytes[48], 15);
    EXPECT_EQ(bytes[54], FATTR_FONTUSE_OUTLINE);
    EXPECT_EQ(bytes[55], 0);
}

}  // namespace
}  // namespace gpitest
