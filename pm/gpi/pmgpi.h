// Graphics interface: device contexts, presentation spaces, bitmaps, drawing and fonts.
// Coordinates are the platform's: pixels, origin at the lower-left pixel, y growing upwards.
// Drawing is pixel exact and never antialiased.
#pragma once

#include <bit>
#include <cstddef>

#include "pm/pmdef.h"

// ---------------------------------------------------------------------------------------------
// Fixed point (16.16) and small records.

using FIXED = LONG;
using ERRORID = ULONG;
using PCH = const char*;

constexpr FIXED MAKEFIXED(LONG intPart, USHORT fraction) {
    return static_cast<FIXED>((static_cast<ULONG>(intPart) << 16) | fraction);
}
constexpr SHORT FIXEDINT(FIXED fx) { return static_cast<SHORT>(fx >> 16); }
constexpr USHORT FIXEDFRAC(FIXED fx) { return static_cast<USHORT>(fx & 0xFFFF); }

struct SIZEF {
    FIXED cx;
    FIXED cy;
};

struct ARCPARAMS {
    LONG lP;
    LONG lQ;
    LONG lR;
    LONG lS;
};

// ---------------------------------------------------------------------------------------------
// Results and errors. A failing call sets the last error (the window layer's WinGetLastError).

constexpr LONG GPI_ERROR = 0;
constexpr LONG GPI_OK = 1;
constexpr LONG GPI_HITS = 2;
constexpr LONG GPI_ALTERROR = -1;
constexpr HBITMAP HBM_ERROR = static_cast<HBITMAP>(-1);
constexpr LONG DEV_ERROR = 0;
constexpr LONG DEV_OK = 1;

constexpr ERRORID PMERR_INV_HDC = 0x207C;
constexpr ERRORID PMERR_INV_HPS = 0x207F;
constexpr ERRORID PMERR_INV_HBITMAP = 0x2064;
constexpr ERRORID PMERR_INSUFFICIENT_MEMORY = 0x203E;
// Ours: no display could be opened, so nothing can be shown or drawn (WinInitialize fails).
constexpr ERRORID PMERR_NO_DISPLAY = 0x1060;
constexpr ERRORID PMERR_INV_COLOR_ATTR = 0x2067;
constexpr ERRORID PMERR_INV_MIX_ATTR = 0x2091;
constexpr ERRORID PMERR_INV_LINE_TYPE_ATTR = 0x208C;
constexpr ERRORID PMERR_INV_LINE_WIDTH_ATTR = 0x208D;
constexpr ERRORID PMERR_INV_OR_INCOMPAT_OPTIONS = 0x20A2;
constexpr ERRORID PMERR_INV_IN_AREA = 0x2085;
constexpr ERRORID PMERR_INV_BITMAP_DIMENSION = 0x2063;
constexpr ERRORID PMERR_BITMAP_IS_SELECTED = 0x2021;
constexpr ERRORID PMERR_INV_SETID = 0x20AB;
constexpr ERRORID PMERR_SETID_IN_USE = 0x20C1;
constexpr ERRORID PMERR_INV_LENGTH_OR_COUNT = 0x2092;
constexpr ERRORID PMERR_INV_COORDINATE = 0x205B;
constexpr ERRORID PMERR_INV_ROP_CODE = 0x20A4;
constexpr ERRORID PMERR_INV_PARAMETER = 0x1208;
constexpr ERRORID PMERR_RESOURCE_NOT_FOUND = 0x100A;

// ---------------------------------------------------------------------------------------------
// Device contexts.

constexpr LONG OD_MEMORY = 8;

// Open data: an array of string pointers, the platform's DEVOPENSTRUC in order.
struct DEVOPENSTRUC {
    PSZ pszLogAddress;
    PSZ pszDriverName;
    PVOID pdriv;
    PSZ pszDataType;
    PSZ pszComment;
    PSZ pszQueueProcName;
    PSZ pszQueueProcParams;
    PSZ pszSpoolerParams;
    PSZ pszNetworkParams;
};
using PDEVOPENDATA = PSZ*;

// DevQueryCaps items.
constexpr LONG CAPS_FAMILY = 0;
constexpr LONG CAPS_HEIGHT = 4;
constexpr LONG CAPS_WIDTH = 5;
constexpr LONG CAPS_VERTICAL_RESOLUTION = 8;    // pels per metre
constexpr LONG CAPS_HORIZONTAL_RESOLUTION = 9;  // pels per metre
constexpr LONG CAPS_COLORS = 14;
constexpr LONG CAPS_COLOR_PLANES = 15;
constexpr LONG CAPS_COLOR_BITCOUNT = 16;
constexpr LONG CAPS_BITMAP_FORMATS = 23;
constexpr LONG CAPS_HORIZONTAL_FONT_RES = 37;  // dots per inch
constexpr LONG CAPS_VERTICAL_FONT_RES = 38;    // dots per inch
constexpr LONG CAPS_ITEM_COUNT = 39;

// Every device of this layer has 96 dots per inch.
constexpr LONG GPI_FONT_RESOLUTION = 96;

HDC DevOpenDC(HAB hab, LONG lType, PCSZ pszToken, LONG lCount, PDEVOPENDATA pdopData, HDC hdcComp);
// Closes the context; a presentation space still associated with it draws nothing afterwards.
LONG DevCloseDC(HDC hdc);
// Fills alArray with lCount items from lStart; unknown items read 0.
BOOL DevQueryCaps(HDC hdc, LONG lStart, LONG lCount, LONG* alArray);

// ---------------------------------------------------------------------------------------------
// Presentation spaces.

constexpr ULONG PU_PELS = 0x0008;
constexpr ULONG GPIT_NORMAL = 0x0000;
constexpr ULONG GPIT_MICRO = 0x1000;
constexpr ULONG GPIA_NOASSOC = 0x0000;
constexpr ULONG GPIA_ASSOC = 0x4000;
constexpr ULONG GPIF_DEFAULT = 0x0000;

// Only pixel units (PU_PELS) are offered; other units are refused.
HPS GpiCreatePS(HAB hab, HDC hdc, const SIZEL* psizlSize, ULONG flOptions);
BOOL GpiDestroyPS(HPS hps);
// hdc 0 dissociates.
BOOL GpiAssociate(HPS hps, HDC hdc);
HDC GpiQueryDevice(HPS hps);

// ---------------------------------------------------------------------------------------------
// Bitmaps. Every bitmap holds 32 bits per pixel whatever bit count it was created with;
// one of more than 256 MiB is refused.

struct BITMAPINFOHEADER2 {
    ULONG cbFix;
    ULONG cx;
    ULONG cy;
    USHORT cPlanes;
    USHORT cBitCount;
    ULONG ulCompression;
    ULONG cbImage;
    ULONG cxResolution;
    ULONG cyResolution;
    ULONG cclrUsed;
    ULONG cclrImportant;
    USHORT usUnits;
    USHORT usReserved;
    USHORT usRecording;
    USHORT usRendering;
    ULONG cSize1;
    ULONG cSize2;
    ULONG ulColorEncoding;
    ULONG ulIdentifier;
};

struct RGB2 {
    BYTE bBlue;
    BYTE bGreen;
    BYTE bRed;
    BYTE fcOptions;
};

struct BITMAPINFO2 {
    ULONG cbFix;
    ULONG cx;
    ULONG cy;
    USHORT cPlanes;
    USHORT cBitCount;
    RGB2 argbColor[1];
};

constexpr ULONG CBM_INIT = 0x0004;
constexpr std::size_t GPI_BITMAP_MAX_BYTES = 256u * 1024u * 1024u;

// The new bitmap is black. Initial bits (CBM_INIT) are not offered and are refused.
HBITMAP GpiCreateBitmap(HPS hps, const BITMAPINFOHEADER2* pbmpNew, ULONG flOptions, const BYTE* pbInitData,
                        const BITMAPINFO2* pbmiInfoTable);
// Fails for a bitmap that is selected into a presentation space.
BOOL GpiDeleteBitmap(HBITMAP hbm);
// Selects hbm (0: none) into a memory presentation space; returns the previous bitmap (0 when
// none) or HBM_ERROR.
HBITMAP GpiSetBitmap(HPS hps, HBITMAP hbm);
// Pairs of (planes, bit count), best format first.
BOOL GpiQueryDeviceBitmapFormats(HPS hps, LONG lCount, LONG* alArray);
// Fills cx, cy, cPlanes and cBitCount (32) of the header.
BOOL GpiQueryBitmapInfoHeader(HBITMAP hbm, BITMAPINFOHEADER2* pbmpData);

// ---------------------------------------------------------------------------------------------
// Bit-block transfer.

constexpr LONG ROP_SRCCOPY = 0x00CC;
constexpr LONG ROP_SRCPAINT = 0x00EE;
constexpr LONG ROP_SRCAND = 0x0088;
constexpr LONG ROP_SRCINVERT = 0x0066;
constexpr LONG ROP_NOTSRCCOPY = 0x0033;
constexpr LONG ROP_DSTINVERT = 0x0055;
constexpr LONG ROP_ZERO = 0x0000;
constexpr LONG ROP_ONE = 0x00FF;

constexpr ULONG BBO_OR = 0;
constexpr ULONG BBO_AND = 1;
constexpr ULONG BBO_IGNORE = 2;

// aptlPoints: target lower-left, target upper-right, source lower-left and, with lCount 4,
// source upper-right. Rectangles include their lower-left and exclude their upper-right corner.
// A source of another size than the target is stretched (nearest pixel).
LONG GpiBitBlt(HPS hpsTarget, HPS hpsSource, LONG lCount, const POINTL* aptlPoints, LONG lRop,
               ULONG flOptions);

// ---------------------------------------------------------------------------------------------
// Colours. Indices 0..15 are the default colour table; the negative ones follow the platform.

constexpr LONG CLR_FALSE = -5;
constexpr LONG CLR_TRUE = -4;
constexpr LONG CLR_DEFAULT = -3;
constexpr LONG CLR_WHITE = -2;
constexpr LONG CLR_BLACK = -1;
constexpr LONG CLR_BACKGROUND = 0;
constexpr LONG CLR_BLUE = 1;
constexpr LONG CLR_RED = 2;
constexpr LONG CLR_PINK = 3;
constexpr LONG CLR_GREEN = 4;
constexpr LONG CLR_CYAN = 5;
constexpr LONG CLR_YELLOW = 6;
constexpr LONG CLR_NEUTRAL = 7;
constexpr LONG CLR_DARKGRAY = 8;
constexpr LONG CLR_DARKBLUE = 9;
constexpr LONG CLR_DARKRED = 10;
constexpr LONG CLR_DARKPINK = 11;
constexpr LONG CLR_DARKGREEN = 12;
constexpr LONG CLR_DARKCYAN = 13;
constexpr LONG CLR_BROWN = 14;
constexpr LONG CLR_PALEGRAY = 15;

// System colours, taken from the desktop's palette.
constexpr LONG SYSCLR_BUTTONLIGHT = -41;
constexpr LONG SYSCLR_BUTTONMIDDLE = -40;
constexpr LONG SYSCLR_BUTTONDARK = -39;
constexpr LONG SYSCLR_SHADOW = -36;
constexpr LONG SYSCLR_DIALOGBACKGROUND = -34;
constexpr LONG SYSCLR_HILITEFOREGROUND = -33;
constexpr LONG SYSCLR_HILITEBACKGROUND = -32;
constexpr LONG SYSCLR_WINDOWSTATICTEXT = -26;
constexpr LONG SYSCLR_MENU = -21;
constexpr LONG SYSCLR_WINDOW = -20;
constexpr LONG SYSCLR_WINDOWFRAME = -19;
constexpr LONG SYSCLR_MENUTEXT = -18;
constexpr LONG SYSCLR_WINDOWTEXT = -17;

// The colour of every later line, box, arc and text.
BOOL GpiSetColor(HPS hps, LONG lColor);
LONG GpiQueryColor(HPS hps);
BOOL GpiSetBackColor(HPS hps, LONG lColor);
LONG GpiQueryBackColor(HPS hps);

// Fills the rectangle (lower-left included, upper-right excluded) with a colour index,
// overpainting whatever the mix is.
BOOL WinFillRect(HPS hps, const RECTL* prcl, LONG lColor);

// ---------------------------------------------------------------------------------------------
// Mixes: how a drawn pixel (source) combines with the pixel under it (destination).

constexpr LONG FM_ERROR = -1;
constexpr LONG FM_DEFAULT = 0;
constexpr LONG FM_OR = 1;
constexpr LONG FM_OVERPAINT = 2;
constexpr LONG FM_XOR = 4;
constexpr LONG FM_LEAVEALONE = 5;
constexpr LONG FM_AND = 6;
constexpr LONG FM_SUBTRACT = 7;
constexpr LONG FM_MASKSRCNOT = 8;
constexpr LONG FM_ZERO = 9;
constexpr LONG FM_NOTMERGESRC = 10;
constexpr LONG FM_NOTXORSRC = 11;
constexpr LONG FM_INVERT = 12;
constexpr LONG FM_MERGESRCNOT = 13;
constexpr LONG FM_NOTCOPYSRC = 14;
constexpr LONG FM_MERGENOTSRC = 15;
constexpr LONG FM_NOTMASKSRC = 16;
constexpr LONG FM_ONE = 17;

BOOL GpiSetMix(HPS hps, LONG lMixMode);
LONG GpiQueryMix(HPS hps);

// ---------------------------------------------------------------------------------------------
// Lines, boxes and arcs.

// Line types. Every pattern starts on at the first pixel of each line and runs along its
// longer axis; LINETYPE_DOT is one pixel on, one off.
constexpr LONG LINETYPE_DEFAULT = 0;
constexpr LONG LINETYPE_DOT = 1;
constexpr LONG LINETYPE_SHORTDASH = 2;
constexpr LONG LINETYPE_DASHDOT = 3;
constexpr LONG LINETYPE_DOUBLEDOT = 4;
constexpr LONG LINETYPE_LONGDASH = 5;
constexpr LONG LINETYPE_DASHDOUBLEDOT = 6;
constexpr LONG LINETYPE_SOLID = 7;
constexpr LONG LINETYPE_INVISIBLE = 8;
constexpr LONG LINETYPE_ALTERNATE = 9;

// Line widths. A thick line is two pixels: the extra one lies left of a steep line and
// below a flat one.
constexpr FIXED LINEWIDTH_DEFAULT = 0;
constexpr FIXED LINEWIDTH_NORMAL = MAKEFIXED(1, 0);
constexpr FIXED LINEWIDTH_THICK = MAKEFIXED(2, 0);

constexpr LONG DRO_FILL = 1;
constexpr LONG DRO_OUTLINE = 2;
constexpr LONG DRO_OUTLINEFILL = 3;

BOOL GpiSetLineType(HPS hps, LONG lLineType);
LONG GpiQueryLineType(HPS hps);
BOOL GpiSetLineWidth(HPS hps, FIXED fxLineWidth);
FIXED GpiQueryLineWidth(HPS hps);

BOOL GpiMove(HPS hps, const POINTL* pptlPoint);
BOOL GpiSetCurrentPosition(HPS hps, const POINTL* pptlPoint);
BOOL GpiQueryCurrentPosition(HPS hps, POINTL* pptlPoint);
// From the current position to the point, both ends drawn; the point becomes current.
LONG GpiLine(HPS hps, const POINTL* pptlEndPoint);
// Box between the current position and the given corner, both corners included. The outline
// is one solid pixel wide. Rounded corners are not offered (lHRound, lVRound must be 0).
LONG GpiBox(HPS hps, LONG lControl, const POINTL* pptlPoint, LONG lHRound, LONG lVRound);
// Arc parameters (default 1, 1, 0, 0: a circle); shear (lR, lS not 0) is not offered.
BOOL GpiSetArcParams(HPS hps, const ARCPARAMS* parcpArcParams);
BOOL GpiQueryArcParams(HPS hps, ARCPARAMS* parcpArcParams);
// Full ellipse around the current position with half axes lP and lQ times the multiplier
// (rounded to whole pixels); the outline is one pixel wide, each pixel drawn once.
LONG GpiFullArc(HPS hps, LONG lControl, FIXED fxMultiplier);

// ---------------------------------------------------------------------------------------------
// Clipping. Viewing limits include all four edges; clip rectangles include their lower-left
// and exclude their upper-right corner. Both stay until changed.

constexpr LONG RGN_ERROR = 0;
constexpr LONG RGN_NULL = 1;
constexpr LONG RGN_RECT = 2;
constexpr LONG RGN_COMPLEX = 3;

// prclLimits null: no limits.
BOOL GpiSetViewingLimits(HPS hps, const RECTL* prclLimits);
LONG GpiIntersectClipRectangle(HPS hps, const RECTL* prclRectangle);
LONG GpiExcludeClipRectangle(HPS hps, const RECTL* prclRectangle);

// ---------------------------------------------------------------------------------------------
// Fonts.

// The font attribute record, little-endian, 56 bytes, stored as it is in the settings.
struct FATTRS {
    USHORT usRecordLength;
    USHORT fsSelection;
    LONG lMatch;
    char szFacename[32];
    USHORT idRegistry;
    USHORT usCodePage;
    LONG lMaxBaselineExt;
    LONG lAveCharWidth;
    USHORT fsType;
    USHORT fsFontUse;
};
static_assert(sizeof(FATTRS) == 56);
static_assert(offsetof(FATTRS, fsSelection) == 2 && offsetof(FATTRS, lMatch) == 4);
static_assert(offsetof(FATTRS, szFacename) == 8 && offsetof(FATTRS, idRegistry) == 40);
static_assert(offsetof(FATTRS, usCodePage) == 42 && offsetof(FATTRS, lMaxBaselineExt) == 44);
static_assert(offsetof(FATTRS, lAveCharWidth) == 48 && offsetof(FATTRS, fsType) == 52);
static_assert(offsetof(FATTRS, fsFontUse) == 54);
static_assert(std::endian::native == std::endian::little, "FATTRS is stored in memory order");

constexpr USHORT FATTR_SEL_ITALIC = 0x0001;
constexpr USHORT FATTR_SEL_UNDERSCORE = 0x0002;
constexpr USHORT FATTR_SEL_OUTLINE = 0x0008;
constexpr USHORT FATTR_SEL_STRIKEOUT = 0x0010;
constexpr USHORT FATTR_SEL_BOLD = 0x0020;

constexpr USHORT FATTR_TYPE_KERNING = 0x0004;
constexpr USHORT FATTR_TYPE_ANTIALIASED = 0x0020;

constexpr USHORT FATTR_FONTUSE_NOMIX = 0x0002;
constexpr USHORT FATTR_FONTUSE_OUTLINE = 0x0004;
constexpr USHORT FATTR_FONTUSE_TRANSFORMABLE = 0x0008;

constexpr LONG LCID_DEFAULT = 0;
constexpr LONG FONT_DEFAULT = 1;
constexpr LONG FONT_MATCH = 2;

// Font metrics in pixels (the fields this layer fills).
struct FONTMETRICS {
    char szFamilyname[32];
    char szFacename[32];
    USHORT idRegistry;
    USHORT usCodePage;
    LONG lEmHeight;
    LONG lXHeight;
    LONG lMaxAscender;
    LONG lMaxDescender;
    LONG lLowerCaseAscent;
    LONG lLowerCaseDescent;
    LONG lInternalLeading;
    LONG lExternalLeading;
    LONG lAveCharWidth;
    LONG lMaxCharInc;
    LONG lEmInc;
    LONG lMaxBaselineExt;
    SHORT sXDeviceRes;
    SHORT sYDeviceRes;
    SHORT sNominalPointSize;  // decipoints
    USHORT fsType;
    USHORT fsDefn;
    USHORT fsSelection;
};

constexpr LONG TXTBOX_TOPLEFT = 0;
constexpr LONG TXTBOX_BOTTOMLEFT = 1;
constexpr LONG TXTBOX_TOPRIGHT = 2;
constexpr LONG TXTBOX_BOTTOMRIGHT = 3;
constexpr LONG TXTBOX_CONCAT = 4;
constexpr LONG TXTBOX_COUNT = 5;

// Face names map to the desktop's fonts: "System VIO" monospace, "WarpSans" the desktop's sans,
// "Helv" sans, "Tms Rmn" serif; any other name is looked up as it is. Text is never antialiased.
// An outline font (FATTR_FONTUSE_OUTLINE) takes its size from the character box; any other from
// lMaxBaselineExt, or a default size when that is 0. lcid 1..254; pszLogicalName may be null.
LONG GpiCreateLogFont(HPS hps, const char* pszLogicalName, LONG lcid, const FATTRS* pfatAttrs);
BOOL GpiSetCharSet(HPS hps, LONG lcid);
LONG GpiQueryCharSet(HPS hps);
// Fails for the font that is selected.
BOOL GpiDeleteSetId(HPS hps, LONG lcid);
BOOL GpiSetCharBox(HPS hps, const SIZEF* psizfxBox);
BOOL GpiQueryCharBox(HPS hps, SIZEF* psizfxSize);
// Text (bytes as Latin-1) with its baseline on the point: the lowest pixel row of a glyph
// without descender is the point's row. The characters stand side by side at their whole-pixel
// advances (no kerning); where two overlap, the mix touches each covered pixel once. The current
// position moves to the concatenation point.
LONG GpiCharStringAt(HPS hps, const POINTL* pptlPoint, LONG lCount, PCH pchString);
// The points relative to the start point on the baseline, TXTBOX_* order: top-left, bottom-left,
// top-right, bottom-right, concatenation point. Top = ascender, bottom = -descender.
BOOL GpiQueryTextBox(HPS hps, LONG lCount1, PCH pchString, LONG lCount2, POINTL* aptlPoints);
BOOL GpiQueryFontMetrics(HPS hps, LONG lMetricsLength, FONTMETRICS* pfmMetrics);

// ---------------------------------------------------------------------------------------------
// A bitmap of a resource module (0: the program's own), in its stored size when lWidth and
// lHeight are 0, else stretched to them.
HBITMAP GpiLoadBitmap(HPS hps, HMODULE hmod, ULONG idBitmap, LONG lWidth, LONG lHeight);
