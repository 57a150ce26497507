// One tracker module as the song mixer plays it: decoded by libopenmpt,
// looping for ever, silent while stopped or paused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace openmpt {
class module;
}

class ModuleSong {
public:
    // Null when the bytes are not a module libopenmpt can read.
    static std::unique_ptr<ModuleSong> fromBytes(std::span<const std::uint8_t> bytes);
    ~ModuleSong();

    // From the top, and not paused.
    void play();
    void stop();
    void setPaused(bool paused);
    // Tempo factor; the pitch stays.
    void setSpeed(float speed);

    bool sounding() const { return playing_ && !paused_; }
    // Adds `frames` interleaved stereo frames at `rate` Hz to `mix` while the
    // song sounds; otherwise leaves `mix` and the position as they are.
    void mixInto(std::int32_t* mix, std::size_t frames, int rate);

    int order() const;
    int row() const;

private:
    explicit ModuleSong(std::unique_ptr<openmpt::module> module);

    std::unique_ptr<openmpt::module> module_;
    std::vector<std::int16_t> scratch_;
    bool playing_ = false;
    bool paused_ = false;
};
