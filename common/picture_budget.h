// What the pictures of one load may cost: a stage's tileset in the game, a
// tileset in the map editor. A picture file of a kilobyte can claim millions
// of pixels, and a tileset can name it hundreds of times; so each file is
// decoded once per load, and all of a load's pictures together hold at most
// kLoadPixelBudget pixels. A picture beyond that is refused like a missing one.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace pomrel {

// About 1700 times what a shipped tileset holds (4864 pixels), and 16 MB in a
// 16-bit game, 32 MB in the editor's 32-bit pictures.
inline constexpr int64_t kLoadPixelBudget = int64_t(4096) * 2048;

class PixelBudget {
public:
    // Takes the pixels of a width x height picture when that many are left;
    // false, and nothing taken, when not.
    bool take(int64_t width, int64_t height)
    {
        if (width < 0 || height < 0 || width * height > left_)
            return false;
        left_ -= width * height;
        return true;
    }

private:
    int64_t left_ = kLoadPixelBudget;
};

// The pictures one load has decoded, by file: a file that several entries
// name is decoded for the first and shared by the others, also when it could
// not be decoded. Picture is a handle that copies cheaply (a pointer, an
// implicitly shared image); who owns what it holds is the caller's affair.
template <typename Picture>
class PicturesOfOneLoad {
public:
    // The picture of the file, decode(budget) giving it the first time.
    template <typename Decode>
    Picture get(const std::string& file, Decode&& decode)
    {
        const auto found = decoded_.find(file);
        if (found != decoded_.end())
            return found->second;
        Picture picture = std::forward<Decode>(decode)(budget_);
        decoded_.emplace(file, picture);
        return picture;
    }

    // What the load has left, for pictures it holds besides the decoded ones.
    PixelBudget& budget() { return budget_; }

private:
    PixelBudget budget_;
    std::map<std::string, Picture> decoded_;
};

} // namespace pomrel
