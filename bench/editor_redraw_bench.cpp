// What one redraw of the map editor's view costs on the largest map it
// takes, 2047 x 2047 cells, every cell holding a tile and every third an
// enemy, scrolled to the middle: the window's redraw as the user gets it
// (drawing the visible cells and showing the view), and for comparison the
// same picture drawn by visiting every cell of the map.
#include "form1.h"
#include "map_drawing.h"
#include "map_view.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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
    }

    QTemporaryDir folder;
    Form1 form;
};

LargestMap& largestMap()
{
    static LargestMap map;
    return map;
}

void BM_RedrawOfTheWindow(benchmark::State& state)
{
    Form1& form = largestMap().form;
    for (auto _ : state) {
        form.drawMap();
        benchmark::DoNotOptimize(form.picMap->image().constBits());
    }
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
    // The window is never shown; no display is needed.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
