/*
 * Wraps one libopenmpt module. fromBytes builds it with endless looping and discards its warnings.
 * play, stop and setPaused only move flags, apart from play's rewind. mixInto reads stereo frames
 * into a scratch buffer and adds them onto the caller's 32-bit mix.
 */
#include "module_song.h"

#include <libopenmpt/libopenmpt.hpp>

#include <algorithm>
#include <ostream>

namespace {
// libopenmpt reports load warnings to a stream; the game has no use for them.
std::ostream& discardedLog()
{
    // A stream with no buffer behind it discards everything written to it.
    static std::ostream sink(nullptr);
    return sink;
}
} // namespace

std::unique_ptr<ModuleSong> ModuleSong::fromBytes(std::span<const std::uint8_t> bytes)
{
    try {
        auto module = std::make_unique<openmpt::module>(bytes.data(), bytes.size(), discardedLog());
        // A repeat count of -1 makes libopenmpt loop the module endlessly.
        module->set_repeat_count(-1);
        return std::unique_ptr<ModuleSong>(new ModuleSong(std::move(module)));
    } catch (const std::exception&) {
        return nullptr;
    }
}

ModuleSong::ModuleSong(std::unique_ptr<openmpt::module> module) : module_(std::move(module)) {}

ModuleSong::~ModuleSong() = default;

void ModuleSong::play()
{
    // Rewinds to order 0, row 0, so every play starts from the top.
    module_->set_position_order_row(0, 0);
    playing_ = true;
    paused_ = false;
}

void ModuleSong::stop() { playing_ = false; }

void ModuleSong::setPaused(bool paused) { paused_ = paused; }

void ModuleSong::setSpeed(float speed) { module_->ctl_set_floatingpoint("play.tempo_factor", speed); }

void ModuleSong::mixInto(std::int32_t* mix, std::size_t frames, int rate)
{
    if (!sounding())
        return;
    // Two int16 values per frame: 2048 frames need 4096 entries.
    scratch_.resize(frames * 2);
    std::size_t done = 0;
    // A looping module always fills the request; the loop guards against a
    // module that ends anyway.
    while (done < frames) {
        // Each read continues at done * 2, right after the frames already read.
        std::size_t got = module_->read_interleaved_stereo(rate, frames - done, scratch_.data() + done * 2);
        if (got == 0)
            break;
        done += got;
    }
    // Only the frames actually read are added; the rest of mix is left untouched.
    for (std::size_t i = 0; i < done * 2; ++i)
        mix[i] += scratch_[i];
}

int ModuleSong::order() const { return module_->get_current_order(); }

int ModuleSong::row() const { return module_->get_current_row(); }
