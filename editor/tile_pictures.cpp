#include "tile_pictures.h"

#include "common/bmp_check.h"
#include "common/encoding.h"
#include "common/paths.h"

#include <limits>

namespace mapdrafter {

void frmStorage::freeAllSlots()
{
    for (BitmapObject& slot : bitmapObjects)
        slot.bitmapPath.clear();
}

void frmStorage::addBitmapObject(int k, const std::string& s, int16_t fw, int16_t fh, const std::string& folder)
{
    if (k < 0 || k >= kSlotCount)
        return;
    BitmapObject& slot = bitmapObjects[std::size_t(k)];
    slot.bitmapPath = s;
    if (k > 0 && slot.loaded == 0)
        slot.loaded = 1;

    // Read as bytes: stored paths are single-byte text, not the locale's.
    QImage picture;
    // The path comes from the tileset file: it may only reach pictures in
    // the editor's folder, and only regular files of a picture's size.
    const auto path = pomrel::resolveInside(s, folder);
    const auto bytes = path ? pomrel::readFileBytes(*path, pomrel::kMaxPictureBytes) : std::nullopt;
    if (bytes && bytes->size() <= std::size_t(std::numeric_limits<int>::max()))
        picture.loadFromData(bytes->data(), int(bytes->size()));
    picBmpObject[std::size_t(k)] = picture.isNull() ? QImage() : keyedOutMagenta(picture);

    slot.width = fw;
    slot.height = fh;
}

const QImage* frmStorage::picture(int image) const
{
    if (image < 0 || image >= kSlotCount)
        return nullptr;
    if (image > 0 && bitmapObjects[std::size_t(image)].loaded == 0)
        return nullptr;
    return picBmpObject[std::size_t(image)].isNull() ? nullptr : &picBmpObject[std::size_t(image)];
}

QImage keyedOutMagenta(const QImage& picture)
{
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb magenta = qRgb(255, 0, 255);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if (line[x] == magenta)
                line[x] = 0;
    }
    return keyed;
}

} // namespace mapdrafter
