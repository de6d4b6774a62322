// Drawing through a window's presentation space: the cost per call at 1,000 and at 60,000
// calls, which must not grow with the count (texts as the grid draws them, and the boxes and
// lines of a grid; the window's repaint, when the toolkit runs, is counted too), and a
// client-sized copy from a bitmap against memcpy.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "pm/win/pmtest.h"
#include "pm/win/pmwin.h"
#include "tests/support/memory_picture.h"

namespace {

constexpr LONG kWidth = 1000, kHeight = 800, kCell = 16;

MRESULT ClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_PAINT) {
        HPS hps = WinBeginPaint(hwnd, 0, nullptr);
        WinEndPaint(hps);
        return nullptr;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

HWND Client() {
    static const HWND client = [] {
        const HAB hab = WinInitialize(0);
        if (hab == 0 || WinCreateMsgQueue(hab, 0) == 0) std::abort();
        WinRegisterClass(hab, "BenchClient", ClientProc, 0, 0);
        ULONG flags = FCF_TITLEBAR;
        HWND hwnd = 0;
        const HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "BenchClient", "Bench", 0, 0, 1, &hwnd);
        if (frame == 0) std::abort();
        WinSetWindowPos(frame, HWND_TOP, 0, 0, kWidth + 20, kHeight + 40, SWP_SIZE | SWP_MOVE | SWP_SHOW);
        pmtest::Pump();
        return hwnd;
    }();
    return client;
}

POINTL CellOf(long i) {
    const LONG k = static_cast<LONG>(i % ((kWidth / kCell) * (kHeight / kCell)));
    return POINTL{k % (kWidth / kCell) * kCell, k / (kWidth / kCell) * kCell};
}

// Seconds per drawing call; compare the two counts of one run.
void PerCall(benchmark::State& state) {
    state.counters["per_call"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_TextsThroughWindowPS(benchmark::State& state) {
    const HWND client = Client();
    FATTRS attrs{};
    attrs.usRecordLength = sizeof attrs;
    std::strcpy(attrs.szFacename, "System VIO");
    char text[8];
    for (auto _ : state) {
        HPS hps = WinGetPS(client);
        GpiSetMix(hps, FM_INVERT);
        for (long i = 0; i < state.range(0); ++i) {
            GpiCreateLogFont(hps, nullptr, 1, &attrs);
            GpiSetCharSet(hps, 1);
            const POINTL cell = CellOf(i);
            const POINTL at{cell.x + 3, cell.y + 4};
            const int n = std::snprintf(text, sizeof text, "%ld", i % 99 + 1);
            GpiCharStringAt(hps, &at, n, text);
            GpiSetCharSet(hps, LCID_DEFAULT);
            GpiDeleteSetId(hps, 1);
        }
        WinReleasePS(hps);
        pmtest::Pump();
    }
    PerCall(state);
}
BENCHMARK(BM_TextsThroughWindowPS)->Arg(1000)->Arg(60000)->Unit(benchmark::kMillisecond);

// A cell box and its two lines, one dotted, per call.
void BM_BoxesAndLinesThroughWindowPS(benchmark::State& state) {
    const HWND client = Client();
    for (auto _ : state) {
        HPS hps = WinGetPS(client);
        for (long i = 0; i < state.range(0); ++i) {
            const POINTL cell = CellOf(i);
            GpiSetColor(hps, i % 2 ? CLR_BLUE : CLR_YELLOW);
            GpiMove(hps, &cell);
            const POINTL corner{cell.x + kCell, cell.y + kCell};
            GpiBox(hps, DRO_FILL, &corner, 0, 0);
            GpiSetColor(hps, CLR_DARKGRAY);
            GpiSetLineType(hps, LINETYPE_DEFAULT);
            GpiMove(hps, &cell);
            const POINTL up{cell.x, cell.y + kCell};
            GpiLine(hps, &up);
            GpiSetColor(hps, CLR_BLACK);
            GpiSetLineType(hps, LINETYPE_DOT);
            const POINTL right{cell.x + kCell, cell.y};
            GpiMove(hps, &cell);
            GpiLine(hps, &right);
        }
        WinReleasePS(hps);
        pmtest::Pump();
    }
    PerCall(state);
}
BENCHMARK(BM_BoxesAndLinesThroughWindowPS)->Arg(1000)->Arg(60000)->Unit(benchmark::kMillisecond);

// A client-sized picture copied into the window, as its paint message copies the bitmap,
// against memcpy of the same pixels.
void BM_CopyPictureToWindow(benchmark::State& state) {
    const HWND client = Client();
    const MemoryPicture picture(kWidth, kHeight);
    if (!picture.Ready()) return state.SkipWithError("no memory picture");
    const POINTL points[4] = {{0, 0}, {kWidth, kHeight}, {0, 0}, {kWidth, kHeight}};
    for (auto _ : state) {
        HPS hps = WinGetPS(client);
        GpiBitBlt(hps, picture.ps(), 4, points, ROP_SRCCOPY, BBO_IGNORE);
        WinReleasePS(hps);
    }
    state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}
BENCHMARK(BM_CopyPictureToWindow);

void BM_MemcpySamePixels(benchmark::State& state) {
    std::vector<std::uint32_t> from(static_cast<std::size_t>(kWidth) * kHeight, 0xFF808080u), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof from[0]);
        benchmark::DoNotOptimize(to.data());
    }
    state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}
BENCHMARK(BM_MemcpySamePixels);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
