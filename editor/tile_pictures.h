// The pictures of the loaded tileset, one slot per tileset entry: slot k is
// entry k, row k of the tile list and the image number k of a tile cell.
// A slot's picture stays after a smaller tileset frees the slot, so tiles
// whose image lies beyond the new entries keep the picture and size they had.
#pragma once

#include "common/picture_budget.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mapdrafter {

inline constexpr int kSlotCount = 100;

struct BitmapObject {
    // 1 once the slot's picture holder exists.
    int16_t loaded = 0;
    // Empty marks a free slot.
    std::string bitmapPath;
    // One cell of the picture strip, in pixels.
    int16_t width = 0;
    int16_t height = 0;
};

// Holds every picture in memory, never shown, so the view can copy from it.
// A tileset load decodes each picture file once, however many entries name
// it, and the store never holds more than pomrel::kLoadPixelBudget pixels.
class frmStorage {
public:
    std::array<BitmapObject, kSlotCount> bitmapObjects;

    // Starts a tileset load: every slot free, no file decoded yet and the
    // whole budget left.
    void freeAllSlots();
    // Fills slot k (0..99) with the picture at folder + "\" + s. Entry k of
    // a tileset always goes to slot k, also after an entry without a path.
    // A picture beyond what the budget has left is not loaded.
    void addBitmapObject(int k, const std::string& s, int16_t fw, int16_t fh, const std::string& folder);
    // Ends the load. Pictures that earlier tilesets left in the slots above
    // it are kept while the budget has room for them. Gives the paths of the
    // load's pictures that could not be loaded, each once, in entry order.
    std::vector<std::string> finishLoad();

    // Slot 0's holder exists from the start; another only once filled. A
    // picture that did not load is null, and so is an image outside 0..99.
    const QImage* picture(int image) const;
    // An entry of the loaded tileset whose picture could not be loaded: its
    // tiles are drawn as a stand-in of the entry's cell size.
    bool pictureMissing(int image) const;

private:
    // Magenta already made transparent, so drawing needs no colour key.
    std::array<QImage, kSlotCount> picBmpObject;
    // Slots that the current tileset's entries fill.
    std::array<bool, kSlotCount> inTileset_{};
    pomrel::PicturesOfOneLoad<QImage> decoded_;
    std::vector<std::string> missing_;
};

// Magenta (255, 0, 255) pixels become fully transparent.
QImage keyedOutMagenta(const QImage& picture);

} // namespace mapdrafter
