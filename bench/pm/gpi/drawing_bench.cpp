// Drawing on a memory presentation space the way the grid's picture is drawn, against QPainter
// on a QImage: clue numbers (the font created and deleted around every text) and cell boxes
// with their solid and dotted lines.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPen>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "pm/gpi/pmgpi.h"
#include "tests/support/memory_picture.h"

namespace {

constexpr LONG kSide = 480;
constexpr LONG kCell = 16;
constexpr int kTexts = 3000;  // distinct places, numbers 1..99

struct Place {
    LONG x, y;
    std::string text;
};

const std::vector<Place>& Places() {
    static const std::vector<Place> places = [] {
        std::vector<Place> all;
        for (int i = 0; i < kTexts; ++i) {
            const LONG x = (i % (kSide / kCell)) * kCell, y = (i / (kSide / kCell)) % (kSide / kCell) * kCell;
            all.push_back(Place{x, y, std::to_string(i % 99 + 1)});
        }
        return all;
    }();
    return places;
}

// The settings' default clue font: "System VIO", every other field zero.
FATTRS NumbersFont() {
    FATTRS attrs{};
    attrs.usRecordLength = sizeof attrs;
    std::strcpy(attrs.szFacename, "System VIO");
    return attrs;
}

// The baselines' white image with a painter on it.
QImage WhiteImage() {
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

struct PainterTarget {
    QImage image = WhiteImage();
    QPainter painter{&image};
};

// One text as the grid's picture draws it: create and select the font, set its character box,
// query metrics and text box, centre, draw inverted, back to the defaults, delete the font.
void DrawCellText(HPS hps, const FATTRS& attrs, const Place& place) {
    GpiCreateLogFont(hps, nullptr, 1, &attrs);
    GpiSetCharSet(hps, 1);
    const SIZEF box{MAKEFIXED(attrs.lAveCharWidth & 0xFFFF, 0), MAKEFIXED(attrs.lMaxBaselineExt & 0xFFFF, 0)};
    GpiSetCharBox(hps, &box);
    FONTMETRICS fm;
    GpiQueryFontMetrics(hps, sizeof fm, &fm);
    POINTL textBox[TXTBOX_COUNT];
    const LONG count = static_cast<LONG>(place.text.size());
    GpiQueryTextBox(hps, count, const_cast<char*>(place.text.data()), TXTBOX_COUNT, textBox);
    const LONG width = textBox[TXTBOX_TOPRIGHT].x - textBox[TXTBOX_TOPLEFT].x;
    const POINTL at{place.x + (kCell - width) / 2, place.y + 2 + fm.lMaxDescender};
    GpiSetMix(hps, FM_INVERT);
    GpiCharStringAt(hps, &at, count, const_cast<char*>(place.text.data()));
    GpiSetMix(hps, FM_DEFAULT);
    GpiSetCharSet(hps, LCID_DEFAULT);
    GpiDeleteSetId(hps, 1);
}

void BM_CellTextOnMemoryPS(benchmark::State& state) {
    MemoryPicture surface(kSide, kSide);
    const FATTRS attrs = NumbersFont();
    std::size_t i = 0;
    for (auto _ : state) DrawCellText(surface.ps(), attrs, Places()[i++ % kTexts]);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CellTextOnMemoryPS);

// The text call alone, the font selected once.
void BM_CharStringAtOnMemoryPS(benchmark::State& state) {
    MemoryPicture surface(kSide, kSide);
    const FATTRS attrs = NumbersFont();
    GpiCreateLogFont(surface.ps(), nullptr, 1, &attrs);
    GpiSetCharSet(surface.ps(), 1);
    GpiSetMix(surface.ps(), FM_INVERT);
    std::size_t i = 0;
    for (auto _ : state) {
        const Place& place = Places()[i++ % kTexts];
        const POINTL at{place.x + 3, place.y + 4};
        GpiCharStringAt(surface.ps(), &at, static_cast<LONG>(place.text.size()), const_cast<char*>(place.text.data()));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CharStringAtOnMemoryPS);

// Baseline: the same texts with QPainter on a QImage, painter and font set up once, inverted
// through the raster operation, no antialiasing.
void BM_QPainterDrawText(benchmark::State& state) {
    PainterTarget target;
    QPainter& painter = target.painter;
    QFont font(QStringLiteral("monospace"));
    font.setStyleHint(QFont::TypeWriter);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    std::vector<QString> texts;
    for (const Place& place : Places()) texts.push_back(QString::fromStdString(place.text));
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ % kTexts;
        const Place& place = Places()[k];
        painter.drawText(place.x + 3, kSide - place.y - 4, texts[k]);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QPainterDrawText);

// A cell: its box, then a solid dark gray line and a dotted black one over it, as every fifth
// grid line is drawn.
void BM_CellBoxAndLinesOnMemoryPS(benchmark::State& state) {
    MemoryPicture surface(kSide, kSide);
    std::size_t i = 0;
    for (auto _ : state) {
        const Place& place = Places()[i++ % kTexts];
        const HPS hps = surface.ps();
        const POINTL corner{place.x, place.y}, opposite{place.x + kCell, place.y + kCell};
        const POINTL up{place.x, place.y + kCell};
        GpiSetColor(hps, i % 2 ? CLR_BLUE : CLR_YELLOW);
        GpiMove(hps, &corner);
        GpiBox(hps, DRO_FILL, &opposite, 0, 0);
        GpiSetLineType(hps, LINETYPE_DEFAULT);
        GpiSetColor(hps, CLR_DARKGRAY);
        GpiMove(hps, &corner);
        GpiLine(hps, &up);
        GpiSetLineType(hps, LINETYPE_DOT);
        GpiSetColor(hps, CLR_BLACK);
        GpiMove(hps, &corner);
        GpiLine(hps, &up);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CellBoxAndLinesOnMemoryPS);

// Baseline: the same box and lines with QPainter, the dots as a dotted pen.
void BM_QPainterCellBoxAndLines(benchmark::State& state) {
    PainterTarget target;
    QPainter& painter = target.painter;
    QPen solid(QColor(0x80, 0x80, 0x80));
    QPen dotted(Qt::black);
    dotted.setDashPattern({1, 1});
    std::size_t i = 0;
    for (auto _ : state) {
        const Place& place = Places()[i++ % kTexts];
        const int top = kSide - place.y - kCell - 1;
        painter.fillRect(place.x, top, kCell + 1, kCell + 1, i % 2 ? Qt::blue : Qt::yellow);
        painter.setPen(solid);
        painter.drawLine(place.x, top, place.x, top + kCell);
        painter.setPen(dotted);
        painter.drawLine(place.x, top, place.x, top + kCell);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QPainterCellBoxAndLines);

}  // namespace

int main(int argc, char** argv) {
    // Headless unless told otherwise; the layer makes the application on first need.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const MemoryPicture warmUp(1, 1);  // makes the application before the baseline needs one
    if (!warmUp.Ready()) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
