// Songs written as text come out as modules whose cells libopenmpt reads
// back where the text put them.
#include "it_module.h"
#include "song_text.h"
#include "text_source.h"

#include "support/module_metadata.h"

#include <gtest/gtest.h>
#include <libopenmpt/libopenmpt.h>

#include <memory>

using namespace assets;

namespace {

// Shared by every test: channel melody plays lead and channel beat plays kick, and drum key k
// plays kick with 48, which comes back below as the volume of each k step.
const char* kHeader = R"(title "Test"
speed 6
tempo 120
sample lead wave square loop volume 40
sample kick tones volume 50
tone sine 150-40 0.1 vol 1-0
channel melody lead
channel beat kick
drum k kick 48
)";

ItModule song(const std::string& body)
{
    SourceLines source = SourceLines::fromText("test.txt", std::string(kHeader) + body);
    return readSong(source);
}

struct ModuleDeleter {
    void operator()(openmpt_module* m) const { openmpt_module_destroy(m); }
};

// Encodes the module to bytes and hands them to libopenmpt; a null pointer means libopenmpt
// refused to load them.
std::unique_ptr<openmpt_module, ModuleDeleter> load(const ItModule& module)
{
    std::vector<uint8_t> bytes = encodeIt(module);
    return std::unique_ptr<openmpt_module, ModuleDeleter>(openmpt_module_create_from_memory2(
        bytes.data(), bytes.size(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
}

// Reads one field of a cell in pattern index 0, the only pattern these songs define.
int command(openmpt_module* m, int row, int channel, int which)
{
    return openmpt_module_get_pattern_row_channel_command(m, 0, row, channel, which);
}

} // namespace

TEST(SongText, NotesLengthsAndStepsLandOnTheirRows)
{
    auto m = load(song("pattern a rows 16\n"
                       "melody: o5 c4 e8 g#8 >c- r4\n"
                       "beat: steps k...k...-.......\n"
                       "order a a\n"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(moduleMetadata(m.get(), "type"), "it");
    EXPECT_EQ(openmpt_module_get_num_orders(m.get()), 2);
    // Middle C is C-5, note 60 in the module (libopenmpt counts from 1).
    const struct {
        int row, note;
    } notes[] = {{0, 61}, {4, 65}, {6, 69}, {8, 72}, {12, 254}};
    for (const auto& n : notes)
        EXPECT_EQ(command(m.get(), n.row, 0, OPENMPT_MODULE_COMMAND_NOTE), n.note) << "row " << n.row;
    // Instruments count from 1: lead is 1 and kick is 2.
    EXPECT_EQ(command(m.get(), 0, 0, OPENMPT_MODULE_COMMAND_INSTRUMENT), 1);
    EXPECT_EQ(command(m.get(), 2, 0, OPENMPT_MODULE_COMMAND_NOTE), 0) << "a note holds its rows";
    // Each step character takes one row, so the second k lands on row 4.
    EXPECT_EQ(command(m.get(), 4, 1, OPENMPT_MODULE_COMMAND_NOTE), 61);
    EXPECT_EQ(command(m.get(), 4, 1, OPENMPT_MODULE_COMMAND_INSTRUMENT), 2);
    EXPECT_EQ(command(m.get(), 4, 1, OPENMPT_MODULE_COMMAND_VOLUME), 48);
    EXPECT_EQ(command(m.get(), 8, 1, OPENMPT_MODULE_COMMAND_NOTE), 254) << "- cuts";
}

TEST(SongText, MistakesNameTheirLine)
{
    const struct {
        const char* body;
        const char* message;
    } cases[] = {
        {"pattern a rows 16\nmelody: c4 c4 c4\norder a\n", "fills 12 of the 16 rows"},
        {"pattern a rows 16\nmelody: c1 c4\norder a\n", "past the end"},
        {"pattern a rows 16\nbeat: steps x...............\norder a\n", "no drum key 'x'"},
        {"pattern a rows 16\nmelody: c3\norder a\n", "lengths are 1, 2, 4, 8 or 16"},
        {"pattern a rows 16\nmelody: c1\norder b\n", "no pattern b"},
    };
    // Each error must give both its wording and a "test.txt:" prefix that says where it was found.
    for (const auto& c : cases) {
        try {
            song(c.body);
            ADD_FAILURE() << "accepted: " << c.body;
        } catch (const SourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("test.txt:"), std::string::npos) << e.what();
        }
    }
}

TEST(SongText, LoopedInstrumentsLoopOverWholeCycles)
{
    // A single c1 fills all 16 rows; this song is built only to look at its samples.
    ItModule m = song("pattern a rows 16\nmelody: c1\norder a\n");
    const SampleData& lead = m.samples.at(0).data;
    ASSERT_TRUE(lead.loop);
    EXPECT_LT(lead.loopStart, lead.loopEnd);
    EXPECT_EQ(lead.loopEnd, lead.pcm.size());
    // 128 samples a cycle: the loop joins without a step.
    EXPECT_EQ((lead.loopEnd - lead.loopStart) % 128, 0u);
    // The first sample of the loop equals the first sample of the last whole cycle, so a jump back
    // repeats the cycle without a step.
    EXPECT_EQ(lead.pcm[lead.loopStart], lead.pcm[lead.loopEnd - 128]);
    // The kick sample is declared without loop, and it stays unlooped.
    EXPECT_FALSE(m.samples.at(1).data.loop);
}
