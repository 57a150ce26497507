#include "tile_pictures.h"

#include "common/bmp_check.h"
#include "common/encoding.h"
#include "common/paths.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <limits>

namespace mapdrafter {

namespace {

// The picture in a file's bytes, when the size its header claims fits in
// what the budget has left; that size is taken before any pixel is decoded.
QImage decodeWithin(const std::vector<uint8_t>& bytes, pomrel::PixelBudget& budget)
{
    if (bytes.size() > std::size_t(std::numeric_limits<int>::max()))
        return {};
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || !budget.take(size.width(), size.height()))
        return {};
    const QImage picture = reader.read();
    return picture.isNull() ? QImage() : keyedOutMagenta(picture);
}

} // namespace

void frmStorage::freeAllSlots()
{
    for (BitmapObject& slot : bitmapObjects)
        slot.bitmapPath.clear();
    inTileset_.fill(false);
    decoded_ = {};
    missing_.clear();
}

void frmStorage::addBitmapObject(int k, const std::string& s, int16_t fw, int16_t fh, const std::string& folder)
{
    if (k < 0 || k >= kSlotCount)
        return;
    BitmapObject& slot = bitmapObjects[std::size_t(k)];
    slot.bitmapPath = s;
    if (k > 0 && slot.loaded == 0)
        slot.loaded = 1;

    // The path comes from the tileset file: it may only reach pictures in
    // the editor's folder, and only regular files of a picture's size. Read
    // as bytes: stored paths are single-byte text, not the locale's.
    const auto path = pomrel::resolveInside(s, folder);
    QImage& picture = picBmpObject[std::size_t(k)];
    picture = decoded_.get(path.value_or(s), [&path](pomrel::PixelBudget& budget) {
        const auto bytes = path ? pomrel::readFileBytes(*path, pomrel::kMaxPictureBytes) : std::nullopt;
        return bytes ? decodeWithin(*bytes, budget) : QImage();
    });
    inTileset_[std::size_t(k)] = true;
    if (picture.isNull() && !s.empty() && std::find(missing_.begin(), missing_.end(), s) == missing_.end())
        missing_.push_back(s);

    slot.width = fw;
    slot.height = fh;
}

std::vector<std::string> frmStorage::finishLoad()
{
    pomrel::PixelBudget& budget = decoded_.budget();
    for (int k = 0; k < kSlotCount; ++k) {
        QImage& left = picBmpObject[std::size_t(k)];
        if (!inTileset_[std::size_t(k)] && !left.isNull() && !budget.take(left.width(), left.height()))
            left = QImage();
    }
    return missing_;
}

const QImage* frmStorage::picture(int image) const
{
    if (image < 0 || image >= kSlotCount)
        return nullptr;
    if (image > 0 && bitmapObjects[std::size_t(image)].loaded == 0)
        return nullptr;
    return picBmpObject[std::size_t(image)].isNull() ? nullptr : &picBmpObject[std::size_t(image)];
}

bool frmStorage::pictureMissing(int image) const
{
    return image >= 0 && image < kSlotCount && inTileset_[std::size_t(image)] && !picture(image);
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
