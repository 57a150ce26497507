// The pictures of a tileset load: the ones that cannot be loaded are named in
// one message and their tiles drawn as grey boxes; a file that several
// entries name is decoded once; and the store holds no more pixels than the
// budget, so a small file claiming a huge picture costs little.
#include "editor_fixture.h"

#include "map_drawing.h"

#include <QListWidget>

#include "support/bmp_bytes.h"
#include "support/memory_limit.h"

#include "common/bmp_check.h"
#include "common/picture_budget.h"

using namespace bmp_bytes;

namespace {

const QRgb kBackground = qRgb(255, 192, 192);
const QRgb kRed = qRgb(200, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kMissing = mapdrafter::kMissingPictureColour.rgb();

// RLE8 pictures holding only the end mark: a few bytes on disk, any size
// once decoded.
void writeClaimingPicture(const std::string& path, int32_t w, int32_t h) { writeFile(path, bmp(w, h, 8, 1, {0, 1})); }

class TilesetPicturesTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        QImage red(16, 16, QImage::Format_RGB32);
        red.fill(kRed);
        writeBitmap("red.bmp", red);
    }
    const QImage* picture(int slot) const { return form->storage.picture(slot); }
};

// Half the budget each: two fill it.
constexpr int32_t kHalfWidth = 4096;
constexpr int32_t kHalfHeight = int32_t(pomrel::kLoadPixelBudget / 2 / kHalfWidth);

} // namespace

TEST_F(TilesetPicturesTest, MissingPicturesAreNamedOnceAndTheirTilesShowAsBoxesOfTheirCellSize)
{
    std::filesystem::create_directories("BITMAP");
    writeFile("BITMAP/bad.bmp", {'n', 'o', 't', ' ', 'a', ' ', 'B', 'M', 'P'});
    loadTileset("T.TSET",
                {{"red.bmp", 16, 16}, {"gone.bmp", 32, 16}, {"BITMAP\\bad.bmp", 16, 16}, {"gone.bmp", 16, 16}});

    ASSERT_EQ(messages->shown.size(), 1);
    const QString message = messages->shown.first();
    EXPECT_EQ(message.count("gone.bmp"), 1) << message.toStdString();
    EXPECT_EQ(message.count("BITMAP\\bad.bmp"), 1) << message.toStdString();
    EXPECT_FALSE(message.contains("red.bmp"));
    EXPECT_TRUE(message.contains(QString::number(pomrel::kLoadPixelBudget)));

    // Entry 1 is a box of 32 x 16 at cell (2, 1): it can be seen, selected
    // and erased.
    form->lstTileset->setCurrentRow(1);
    pressCell(1, 0, 2, 1);
    EXPECT_EQ(viewPixel(40, 24), kMissing);
    EXPECT_EQ(viewPixel(60, 20), kMissing) << "the box covers the entry's cell size";
    pressCell(2, 0, 2, 1);
    EXPECT_EQ(viewPixel(64, 24), kGreen) << "the selection box";
    pressCell(1, 1, 2, 1);
    EXPECT_FALSE(form->document.tile(2, 1).exists);
    EXPECT_EQ(viewPixel(40, 24), kBackground);

    // A later tileset whose pictures all load shows no message.
    messages->shown.clear();
    loadTileset("T.TSET", {{"red.bmp", 16, 16}});
    EXPECT_TRUE(messages->shown.isEmpty());
}

TEST_F(TilesetPicturesTest, AFileIsDecodedOnceAndALoadStaysWithinItsBudget)
{
    writeClaimingPicture("half1.bmp", kHalfWidth, kHalfHeight);
    writeClaimingPicture("half2.bmp", kHalfWidth, kHalfHeight);
    writeClaimingPicture("half3.bmp", kHalfWidth, kHalfHeight);
    // The same file by another spelling is the same picture.
    loadTileset("T.TSET", {{"half1.bmp", 16, 16}, {"HALF1.BMP", 16, 16}, {"red.bmp", 16, 16}, {"half2.bmp", 16, 16}});

    ASSERT_NE(picture(0), nullptr);
    EXPECT_EQ(picture(1)->constBits(), picture(0)->constBits());
    EXPECT_NE(picture(2), nullptr);
    EXPECT_EQ(picture(3), nullptr) << "beyond the budget";
    EXPECT_TRUE(form->storage.pictureMissing(3));
    ASSERT_EQ(messages->shown.size(), 1);
    EXPECT_TRUE(messages->shown.first().contains("half2.bmp"));

    // Pictures an earlier tileset left above a smaller one stay while the
    // budget has room for them, and no longer.
    messages->shown.clear();
    loadTileset("T.TSET", {{"red.bmp", 16, 16}});
    EXPECT_NE(picture(1), nullptr);
    EXPECT_NE(picture(2), nullptr);
    loadTileset("T.TSET", {{"half3.bmp", 16, 16}, {"half1.bmp", 16, 16}});
    EXPECT_NE(picture(1), nullptr);
    EXPECT_EQ(picture(2), nullptr);
    EXPECT_TRUE(messages->shown.isEmpty());
}

// A 1,080-byte picture that claims 8192 x 8192 pixels in every entry of a
// tileset: the load ends within a few hundred megabytes and names it.
TEST_F(TilesetPicturesTest, ATinyFileClaimingAHugePictureCostsLittleHoweverOftenItIsNamed)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer takes more address space than the limit allows";
#endif
    writeClaimingPicture("huge.bmp", pomrel::kMaxPictureSide, pomrel::kMaxPictureSide);
    const std::vector<std::tuple<std::string, int, int>> entries(300, {"huge.bmp", 16, 16});

    const ChildEnd end = runWithMemoryLimit(uint64_t(256) << 20, [&] {
        loadTileset("T.TSET", entries);
        if (messages->shown.size() != 1 || !messages->shown.first().contains("huge.bmp"))
            return 1;
        for (int k = 0; k < mapdrafter::kSlotCount; ++k)
            if (picture(k) || !form->storage.pictureMissing(k))
                return 2;
        return 0;
    });
    EXPECT_TRUE(end.exited) << "ended by signal " << end.signal;
    EXPECT_EQ(end.code, 0);
}
