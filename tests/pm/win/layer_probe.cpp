// A program of its own for the process tests: the layer seen from start-up to static
// destruction, as the desktop program uses it.
//   layer_probe no-display      WinInitialize and what fails after it; prints the results
//   layer_probe static-release  a static object releases a surface and a window's space after
//                               the entry point has returned; prints "released" when all worked
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "pm/win/pmwin.h"

namespace {

void Check(bool ok, const char* call) {
    if (ok) return;
    std::printf("%s failed\n", call);
    std::fflush(stdout);
    std::_Exit(1);
}

// Constructed before the layer's state is first used, so destroyed after it would have been.
struct Surface {
    HDC hdc = 0;
    HPS hps = 0;
    HBITMAP hbm = 0;
    HPS windowPs = 0;
    ~Surface() {
        if (hdc == 0) return;
        Check(GpiSetBitmap(hps, 0) == hbm, "GpiSetBitmap");
        Check(GpiDeleteBitmap(hbm) != FALSE, "GpiDeleteBitmap");
        Check(GpiDestroyPS(hps) != FALSE, "GpiDestroyPS");
        Check(DevCloseDC(hdc) != DEV_ERROR, "DevCloseDC");
        Check(WinReleasePS(windowPs) != FALSE, "WinReleasePS");
        std::printf("released\n");
    }
} surface;

int NoDisplay() {
    const HAB hab = WinInitialize(0);
    const ERRORID error = WinGetLastError(0);
    const HMQ hmq = WinCreateMsgQueue(hab, 0);
    const HDC hdc = DevOpenDC(hab, OD_MEMORY, "*", 0, nullptr, 0);
    const HWND hwnd = WinCreateWindow(HWND_DESKTOP, WC_STATIC, "", 0, 0, 0, 1, 1, 0, HWND_TOP, 1, nullptr, nullptr);
    std::printf("hab %lu error 0x%lx queue %lu dc %lu window %lu\n", static_cast<unsigned long>(hab),
                static_cast<unsigned long>(error), static_cast<unsigned long>(hmq), static_cast<unsigned long>(hdc),
                static_cast<unsigned long>(hwnd));
    return 0;
}

MRESULT ClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return WinDefWindowProc(hwnd, msg, mp1, mp2); }

int StaticRelease() {
    const HAB hab = WinInitialize(0);
    const HMQ hmq = WinCreateMsgQueue(hab, 0);
    Check(hab != 0 && hmq != 0, "WinInitialize");
    surface.hdc = DevOpenDC(hab, OD_MEMORY, "*", 0, nullptr, 0);
    const SIZEL size{8, 8};
    surface.hps = GpiCreatePS(hab, surface.hdc, &size, PU_PELS | GPIA_ASSOC);
    BITMAPINFOHEADER2 header{};
    header.cbFix = sizeof header;
    header.cx = 8;
    header.cy = 8;
    header.cPlanes = 1;
    header.cBitCount = 32;
    surface.hbm = GpiCreateBitmap(surface.hps, &header, 0, nullptr, nullptr);
    Check(surface.hbm != 0 && GpiSetBitmap(surface.hps, surface.hbm) == 0, "GpiCreateBitmap");
    WinRegisterClass(hab, "ProbeClient", ClientProc, 0, 0);
    ULONG flags = FCF_TITLEBAR;
    HWND client = 0;
    const HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "ProbeClient", "Probe", 0, 0, 1, &client);
    Check(frame != 0, "WinCreateStdWindow");
    surface.windowPs = WinGetPS(client);
    Check(surface.windowPs != 0, "WinGetPS");
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "no-display") == 0) return NoDisplay();
    if (argc == 2 && std::strcmp(argv[1], "static-release") == 0) return StaticRelease();
    std::fprintf(stderr, "usage: layer_probe no-display | static-release\n");
    return 2;
}
