// Basic types, handles and parameter macros shared by every part of the platform layer.
#pragma once

#include <cstdint>

using ULONG = std::uint32_t;
using LONG = std::int32_t;
using USHORT = std::uint16_t;
using SHORT = std::int16_t;
using UCHAR = std::uint8_t;
using BYTE = std::uint8_t;
using CHAR = char;
using BOOL = std::uint32_t;
using APIRET = ULONG;
using PSZ = char*;
using PCSZ = const char*;
using PVOID = void*;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;
constexpr APIRET NO_ERROR = 0;

// Handles are opaque integers; 0 is "no handle".
using LHANDLE = std::uintptr_t;
using HWND = LHANDLE;
using HAB = LHANDLE;
using HMQ = LHANDLE;
using HPS = LHANDLE;
using HDC = LHANDLE;
using HBITMAP = LHANDLE;
using HPOINTER = LHANDLE;
using HACCEL = LHANDLE;
using HMODULE = LHANDLE;
using HFILE = LHANDLE;
using HDIR = LHANDLE;
constexpr LHANDLE NULLHANDLE = 0;

// Message parameters and results carry integers or pointers, as on the platform.
using MPARAM = void*;
using MRESULT = void*;

#define MPVOID ((MPARAM)nullptr)
#define MPFROMP(p) ((MPARAM)(p))
#define MPFROMHWND(h) ((MPARAM)(std::uintptr_t)(h))
#define MPFROMLONG(l) ((MPARAM)(std::uintptr_t)(ULONG)(l))
#define MPFROMSHORT(s) ((MPARAM)(std::uintptr_t)(USHORT)(s))
#define MPFROM2SHORT(s1, s2) \
    ((MPARAM)(std::uintptr_t)(((ULONG)(USHORT)(s1)) | (((ULONG)(USHORT)(s2)) << 16)))
#define PVOIDFROMMP(mp) ((void*)(mp))
#define HWNDFROMMP(mp) ((HWND)(std::uintptr_t)(mp))
#define LONGFROMMP(mp) ((ULONG)(std::uintptr_t)(mp))
#define SHORT1FROMMP(mp) ((USHORT)(std::uintptr_t)(mp))
#define SHORT2FROMMP(mp) ((USHORT)(((std::uintptr_t)(mp)) >> 16))

#define MRFROMP(p) ((MRESULT)(p))
#define MRFROMLONG(l) ((MRESULT)(std::uintptr_t)(ULONG)(l))
#define MRFROMSHORT(s) ((MRESULT)(std::uintptr_t)(USHORT)(s))
#define LONGFROMMR(mr) ((ULONG)(std::uintptr_t)(mr))
#define SHORT1FROMMR(mr) ((USHORT)(std::uintptr_t)(mr))

// The file system's limits, terminator included: a whole name, and one part of a name.
constexpr ULONG CCHMAXPATH = 4096;
constexpr ULONG CCHMAXPATHCOMP = 256;

struct POINTL {
    LONG x;
    LONG y;
};

// Inclusive-exclusive rectangle with the origin at the lower left, as the platform has it.
struct RECTL {
    LONG xLeft;
    LONG yBottom;
    LONG xRight;
    LONG yTop;
};

struct SIZEL {
    LONG cx;
    LONG cy;
};
