// The pictures a tileset names are read only from regular files inside the
// editor's folder; any other name leaves the slot without a picture, as a
// missing file does.
#include "support/scratch_folder.h"

#include "tile_pictures.h"

#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

using TilePictureNames = ScratchFolder;

TEST_F(TilePictureNames, StayInsideTheEditorsFolder)
{
    const fs::path outside = fs::current_path().string() + "_outside";
    fs::create_directories(outside);
    fs::create_directories("EDITOR/BITMAP");
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 200));
    ASSERT_TRUE(picture.save("EDITOR/BITMAP/GOOD.BMP", "BMP"));
    ASSERT_TRUE(picture.save(QString::fromStdString((outside / "OUT.BMP").string()), "BMP"));
    fs::create_symlink(outside / "OUT.BMP", "EDITOR/BITMAP/LINK.BMP");
    fs::create_symlink("/dev/zero", "EDITOR/BITMAP/ZERO.BMP");
    ASSERT_EQ(::mkfifo("EDITOR/BITMAP/FIFO.BMP", 0600), 0);
    fs::create_directories("EDITOR/BITMAP/DIR.BMP");
    const std::string folder = (fs::current_path() / "EDITOR").string();

    mapdrafter::frmStorage storage;
    storage.addBitmapObject(0, "BITMAP\\GOOD.BMP", 8, 8, folder);
    ASSERT_NE(storage.picture(0), nullptr);

    for (const std::string& name :
         {(outside / "OUT.BMP").string(), "..\\" + outside.filename().string() + "\\OUT.BMP",
          std::string("\\dev\\zero"), std::string("..\\..\\..\\..\\..\\..\\..\\..\\..\\dev\\zero"),
          std::string("C:\\OUT.BMP"), std::string("BITMAP\\LINK.BMP"), std::string("BITMAP\\ZERO.BMP"),
          std::string("BITMAP\\FIFO.BMP"), std::string("BITMAP\\DIR.BMP")}) {
        storage.addBitmapObject(0, name, 8, 8, folder);
        EXPECT_EQ(storage.picture(0), nullptr) << name;
        EXPECT_EQ(storage.bitmapObjects[0].bitmapPath, name) << "the slot keeps the name, as for a missing file";
    }
    fs::remove_all(outside);
}
