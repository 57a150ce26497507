// The nine sound effects load with Allegro as PCM mono, and the songs load
// in libopenmpt as Impulse Tracker modules that sound, loop and never clip.
#include "installed_data.h"

#include "support/module_metadata.h"

#include "platform/sound/module_song.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <libopenmpt/libopenmpt.h>

#include "common/paths.h"

#include <cmath>
#include <memory>

using namespace assets_test;

namespace {

constexpr int kRate = 44100;

struct ModuleDeleter {
    void operator()(openmpt_module* m) const { openmpt_module_destroy(m); }
};
using Module = std::unique_ptr<openmpt_module, ModuleDeleter>;

Module openModule(const std::vector<uint8_t>& bytes)
{
    return Module(openmpt_module_create_from_memory2(bytes.data(), bytes.size(), nullptr, nullptr, nullptr, nullptr,
                                                     nullptr, nullptr, nullptr));
}

// Root mean square of the mix, one value per second of playing; `peak`
// takes the loudest sample met.
std::vector<double> loudnessPerSecond(openmpt_module* m, double seconds, int* peak = nullptr)
{
    std::vector<double> levels;
    std::vector<int16_t> buffer(kRate * 2);
    for (int s = 0; s < int(std::ceil(seconds)); ++s) {
        size_t frames = openmpt_module_read_interleaved_stereo(m, kRate, kRate, buffer.data());
        double sum = 0;
        for (size_t i = 0; i < frames * 2; ++i) {
            sum += double(buffer[i]) * buffer[i];
            if (peak)
                *peak = std::max(*peak, std::abs(int(buffer[i])));
        }
        levels.push_back(frames ? std::sqrt(sum / double(frames * 2)) : 0.0);
    }
    return levels;
}

} // namespace

TEST(Sounds, EveryEffectLoadsAsPcmMono)
{
    for (const char* name : {"GOLD", "CUP", "DIE", "START", "TELEPORT", "VANDRIK", "CURSOR", "LIFE", "JUMP"}) {
        const std::string path = pomrel::resolvePath(std::string("SOUND\\") + name + ".WAV");
        SAMPLE* sample = load_sample(path.c_str());
        ASSERT_NE(sample, nullptr) << name;
        EXPECT_TRUE(sample->bits == 8 || sample->bits == 16) << name;
        EXPECT_EQ(sample->stereo, 0) << name;
        EXPECT_GT(sample->len, 0u) << name;
        // Allegro keeps 16-bit data unsigned: silence is 0x8000.
        int peak = 0;
        for (unsigned long i = 0; i < sample->len; ++i) {
            int v = sample->bits == 16 ? int(static_cast<uint16_t*>(sample->data)[i]) - 0x8000
                                       : (int(static_cast<uint8_t*>(sample->data)[i]) - 0x80) * 256;
            peak = std::max(peak, std::abs(v));
        }
        EXPECT_GT(peak, 3000) << name << " is silent";
        destroy_sample(sample);
    }
}

TEST(Sounds, EverySongIsAnItModuleThatSoundsAndLoops)
{
    for (const char* name : {"wander.it", "TROPICAL.IT", "DESERT.IT", "CAVE.IT", "ICE.IT", "STORM.IT", "FINAL.IT",
                             "S.IT", "COMPLETE.IT"}) {
        SCOPED_TRACE(name);
        const std::vector<uint8_t> bytes = readGameFile(std::string("MUSIC\\") + name);
        ASSERT_FALSE(bytes.empty());
        EXPECT_NE(ModuleSong::fromBytes(bytes), nullptr);
        Module m = openModule(bytes);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(moduleMetadata(m.get(), "type"), "it");
        const double length = openmpt_module_get_duration_seconds(m.get());
        EXPECT_GT(length, 3.5);
        if (std::string(name) == "COMPLETE.IT") {
            // The game stops it after 200 steps: the fanfare must be over by then.
            const auto levels = loudnessPerSecond(m.get(), length);
            EXPECT_GT(levels.at(0), 500);
            for (size_t s = 3; s + 1 < levels.size(); ++s)
                EXPECT_EQ(levels[s], 0) << "second " << s;
            // 200 steps: 3.33 seconds, checked to the row.
            openmpt_module_set_position_seconds(m.get(), 200.0 / 60.0);
            std::vector<int16_t> rest(size_t(kRate) * 2);
            size_t frames = openmpt_module_read_interleaved_stereo(m.get(), kRate, size_t(kRate / 2), rest.data());
            EXPECT_GT(frames, 0u);
            EXPECT_TRUE(std::all_of(rest.begin(), rest.begin() + long(frames * 2), [](int16_t v) { return v == 0; }));
        } else {
            // Music from start to end: no second of silence, and no
            // sample at full scale, where the mix would have clipped.
            int peak = 0;
            const auto levels = loudnessPerSecond(m.get(), length - 1, &peak);
            for (size_t s = 0; s < levels.size(); ++s)
                EXPECT_GT(levels[s], 300) << "second " << s;
            EXPECT_LT(peak, 32000);
        }
        // At the end the module goes round again.
        openmpt_module_set_repeat_count(m.get(), -1);
        openmpt_module_set_position_seconds(m.get(), 0);
        const auto twice = loudnessPerSecond(m.get(), length + 2);
        EXPECT_GT(twice.back() + twice[twice.size() - 2], 300) << "no sound after the first pass";
    }
}
