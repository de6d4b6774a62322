// RedrawAll against QPainter drawing the same boxes, lines and texts into a QImage; Paint of
// a 1000 x 800 client against copying its pixels with memcpy; a cell action on a 300 x 300
// puzzle against one on a 25 x 25 puzzle.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/core/random_puzzle.h"
#include "bench/lib/bench_baseline.h"
#include "pm/gpi/pmgpitest.h"
#include "pm/win/pmwin.h"
#include "view/cells_window.h"
#include "view/view_host.h"

namespace {

constexpr LONG kCell = 12;

// The layer on the offscreen platform, once per run.
HAB Layer() {
    static const HAB hab = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        const HAB h = WinInitialize(0);
        WinCreateMsgQueue(h, 0);
        return h;
    }();
    return hab;
}

FATTRS& NumbersFont() {
    static FATTRS fattrs{0, 0, 0, "System VIO", 0, 0, 10, 6, 0, 0};
    return fattrs;
}

// Full clue bands hold n / 2 lines; a window shows the grid beside bands of n / 5 + 3.
std::unique_ptr<TCellsWnd> NewCells(std::int16_t n, std::int16_t fixed) {
    Layer();
    viewHost.hab = Layer();
    viewHost.settings.fattrs = &NumbersFont();
    auto cells = std::make_unique<TCellsWnd>();
    BuildRandomPuzzle(*cells->puzzle, n, fixed, {15, 0, 7}, 1, 9);
    cells->puzzle->isLoaded = 1;
    cells->cellPixels = kCell;
    return cells;
}

QColor Colour(LONG index) { return QColor::fromRgb(pmtest::RgbOfIndex(index)); }

// The same picture drawn with QPainter: the window colour, the cells, the clue numbers
// inverted, every line twice with every fifth dotted.
void PaintWithQPainter(const TCrossword& p, QImage& image) {
    const LONG C = kCell, M = 3, R = p.rows, K = p.cols, FR = p.fixedRows, FC = p.fixedCols;
    const LONG BH = image.height();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(image.rect(), Colour(SYSCLR_WINDOW));
    QFont font("monospace");
    font.setPixelSize(10);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    for (LONG r = R - 1; r >= 0; --r)
        for (LONG c = 0; c < K; ++c) {
            if (r < FR && c < FC) continue;
            const auto row = static_cast<std::int16_t>(r), col = static_cast<std::int16_t>(c);
            const LONG x = M + c * C, top = BH - 1 - (R - r) * C;
            painter.fillRect(QRect(x, top, C + 1, C + 1), Colour(p.GetColour(row, col)));
            if (const std::int16_t number = p.GetNumber(row, col); number != 0 && (r < FR || c < FC)) {
                painter.setCompositionMode(QPainter::RasterOp_NotDestination);
                painter.drawText(x + 3, top + C - 2, QString::number(number));
                painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            }
        }
    QPen gray(Colour(CLR_DARKGRAY), 1);
    QPen dots(Colour(CLR_BLACK), 1);
    dots.setDashPattern({1, 1});
    for (LONG c = 0; c <= K; ++c) {
        const LONG x = M + c * C;
        painter.setPen(gray);
        painter.drawLine(x, M, x, BH - 1);
        if (c - FC >= 0 && (c - FC) % 5 == 0) {
            painter.setPen(dots);
            painter.drawLine(x, M, x, BH - 1);
        }
    }
    for (LONG k = 0; k <= R; ++k) {
        const LONG y = BH - 1 - k * C, index = R - k - FR;
        painter.setPen(gray);
        painter.drawLine(M, y, image.width() - 1, y);
        if (index >= 0 && index % 5 == 0) {
            painter.setPen(dots);
            painter.drawLine(M, y, image.width() - 1, y);
        }
    }
}

// What the message loop does between two inputs: the toolkit's events, the posted messages.
void Drain() {
    QMSG qmsg;
    while (WinPeekMsg(Layer(), &qmsg, 0, 0, 0, PM_REMOVE)) WinDispatchMsg(Layer(), &qmsg);
}

void BM_RedrawAll(benchmark::State& state) {
    const auto n = static_cast<std::int16_t>(state.range(0));
    auto cells = NewCells(n, static_cast<std::int16_t>(n / 2));
    if (!cells->RedrawAll(0, false)) std::abort();
    QImage image(cells->bitmapSize.cx, cells->bitmapSize.cy, QImage::Format_RGB32);
    AgainstBaseline(
        state, [&] { benchmark::DoNotOptimize(cells->RedrawAll(0, false)); },
        [&] { PaintWithQPainter(*cells->puzzle, image); });
}

// A frame whose client paints from cells, the way the program's client does.
TCellsWnd* painted = nullptr;

MRESULT ClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_PAINT && painted != nullptr) {
        painted->Paint(hwnd);
        return 0;
    }
    if (msg == WM_SIZE && painted != nullptr) painted->SizeChanged(hwnd, SHORT1FROMMP(mp2), SHORT2FROMMP(mp2));
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

HWND ClientOf(TCellsWnd& cells, LONG cx, LONG cy) {
    painted = &cells;
    WinRegisterClass(Layer(), "BenchClient", ClientProc, 0, 0);
    ULONG flags = 0;
    HWND client = 0;
    const HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "BenchClient", "Bench", 0, 0, 1, &client);
    WinSetWindowPos(frame, HWND_TOP, 0, 0, cx, cy, SWP_SIZE | SWP_MOVE | SWP_SHOW);
    cells.clientRect = RECTL{0, 0, cx, cy};
    cells.firstVisible = TCellPos(cells.puzzle->fixedRows, cells.puzzle->fixedCols);
    return client;
}

void BM_Paint(benchmark::State& state) {
    auto cells = NewCells(100, 50);
    const HWND client = ClientOf(*cells, 1000, 800);
    if (!cells->RedrawAll(client, false)) std::abort();
    std::vector<std::uint32_t> from(1000 * 800, 0x123456), to(1000 * 800);
    AgainstBaseline(
        state,
        [&] {
            WinInvalidateRect(client, nullptr, FALSE);
            WinUpdateWindow(client);
        },
        [&] {
            std::memcpy(to.data(), from.data(), to.size() * sizeof to[0]);
            benchmark::DoNotOptimize(to.data());
        });
    WinDestroyWindow(WinQueryWindow(client, QW_PARENT));
    painted = nullptr;
}

// One action on a visible grid cell, alternating between ink and empty so each one changes it.
struct ActionTarget {
    std::unique_ptr<TCellsWnd> cells;
    HWND client;
    POINTL point;
    void Act() {
        cells->curColour = static_cast<std::int16_t>(cells->curColour == 2 ? 1 : 2);
        cells->CellAction(client, point.x, point.y, caPrimary);
    }
};

ActionTarget NewTarget(std::int16_t n) {
    ActionTarget target{NewCells(n, static_cast<std::int16_t>(n / 5 + 3)), 0, {}};
    *viewHost.settings.defAction = 0;
    target.client = ClientOf(*target.cells, 1000, 800);
    if (!target.cells->RedrawAll(target.client, false)) std::abort();
    const TCellPos cell(static_cast<std::int16_t>(target.cells->puzzle->fixedRows + 3),
                        static_cast<std::int16_t>(target.cells->puzzle->fixedCols + 3));
    const POINTL corner = target.cells->CellToWindow(cell);
    target.point = POINTL{corner.x + 2, corner.y + 2};
    return target;
}

void BM_CellAction300Against25(benchmark::State& state) {
    ActionTarget small = NewTarget(25);
    ActionTarget large = NewTarget(300);
    painted = nullptr;
    double smallTotal = 0;
    for (auto _ : state) {
        smallTotal += Seconds([&] { small.Act(); });
        const double seconds = Seconds([&] { large.Act(); });
        state.SetIterationTime(seconds);
        state.counters["large_us"] += 1e6 * seconds;
        Drain();
    }
    state.counters["ratio"] = state.counters["large_us"] / (1e6 * smallTotal);
    state.counters["large_us"] = state.counters["large_us"] / static_cast<double>(state.iterations());
    state.counters["small_us"] = 1e6 * smallTotal / static_cast<double>(state.iterations());
    WinDestroyWindow(WinQueryWindow(small.client, QW_PARENT));
    WinDestroyWindow(WinQueryWindow(large.client, QW_PARENT));
}

BENCHMARK(BM_RedrawAll)->Arg(25)->Arg(100)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CellAction300Against25)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
