// What one redraw of the map editor's view costs on the largest map it
// takes, 2047 x 2047 cells, every cell holding a tile and every third an
// enemy, scrolled to the middle: the window's redraw as the user gets it
// (drawing the visible cells and painting the view in the shown window), and
// for comparison the same picture drawn by visiting every cell of the map.
// The redraw counts the view's paints: one per redraw, or the benchmark
// measured a window that shows nothing.
#include "form1.h"
#include "map_drawing.h"
#include "map_view.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace {

// A tileset of a one-cell and a 64 x 64 picture, written into a scratch folder.
std::string writeTileset(const QTemporaryDir& folder)
{
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(qRgb(200, 0, 0));
    QImage big(64, 64, QImage::Format_RGB32);
    big.fill(qRgb(0, 0, 200));
    small.save(folder.filePath("small.bmp"), "BMP");
    big.save(folder.filePath("big.bmp"), "BMP");

    const auto number = [](std::ofstream& out, int32_t n) {
        for (int i = 0; i < 4; ++i)
            out.put(char((uint32_t(n) >> (8 * i)) & 0xFF));
    };
    const auto text = [&number](std::ofstream& out, const std::string& s) {
        number(out, int32_t(s.size()));
        out << s;
    };
    const std::string name = folder.filePath("BENCH.TSET").toStdString();
    std::ofstream out(name, std::ios::binary);
    number(out, 2);
    for (const auto& [path, size] : {std::pair<std::string, int>{"small.bmp", 16}, {"big.bmp", 64}}) {
        text(out, path);
        text(out, "");
        number(out, size);
        number(out, size);
    }
    return name;
}

// Counts the paint events that reach a widget.
class PaintCounter : public QObject {
public:
    int64_t paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Shows the window and waits until the platform lets it paint.
bool showAndWaitForExposure(QWidget& window)
{
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
    return window.windowHandle() && window.windowHandle()->isExposed();
}

struct LargestMap {
    LargestMap()
    {
        form.bitmapFolder = folder.path().toStdString();
        form.loadTileset(writeTileset(folder));
        form.txtMapW->setText("2047");
        form.txtmapH->setText("2047");
        form.setSize();
        form.clearTiles();
        form.clearEnemies();
        mapdrafter::MapDocument& document = form.document;
        for (int y = 0; y < document.height(); ++y) {
            for (int x = 0; x < document.width(); ++x) {
                document.addTile(int16_t((x + y) % 7 == 0 ? 1 : 0), x, y);
                if ((x + y) % 3 == 0)
                    document.addEnemy(0, x, y);
            }
        }
        form.HScroll1->setValue(1000);
        form.VScroll1->setValue(1000);
        shown = showAndWaitForExposure(form);
        form.picMap->installEventFilter(&paintCounter);
    }

    QTemporaryDir folder;
    Form1 form;
    PaintCounter paintCounter;
    bool shown = false;
};

// Made at its first use and freed before the application object is.
std::unique_ptr<LargestMap> theLargestMap;

LargestMap& largestMap()
{
    if (!theLargestMap)
        theLargestMap = std::make_unique<LargestMap>();
    return *theLargestMap;
}

void BM_RedrawOfTheWindow(benchmark::State& state)
{
    LargestMap& map = largestMap();
    if (!map.shown) {
        state.SkipWithError("the window was not shown");
        return;
    }
    Form1& form = map.form;
    const int64_t paintsBefore = map.paintCounter.paints;
    for (auto _ : state) {
        form.drawMap();
        benchmark::DoNotOptimize(form.picMap->image().constBits());
    }
    const double paints = double(map.paintCounter.paints - paintsBefore);
    state.counters["paintsPerRedraw"] = paints / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    if (paints == 0)
        state.SkipWithError("the redraws painted nothing");
}
BENCHMARK(BM_RedrawOfTheWindow)->Unit(benchmark::kMillisecond);

void BM_DrawingEveryCell(benchmark::State& state)
{
    Form1& form = largestMap().form;
    QImage view(mapdrafter::kViewWidth, mapdrafter::kViewHeight, QImage::Format_RGB32);
    const mapdrafter::ViewPosition at{form.scrollX, form.scrollY, form.selX, form.selY};
    for (auto _ : state) {
        mapdrafter::drawMap(view, form.document, form.storage, at, mapdrafter::CellScan::wholeMap);
        benchmark::DoNotOptimize(view.constBits());
    }
}
BENCHMARK(BM_DrawingEveryCell)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Without a display the window is shown and painted off screen.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theLargestMap.reset();
    return 0;
}
