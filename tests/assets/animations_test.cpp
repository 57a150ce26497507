// Every animation file loads, holds the sequences the game plays, and only
// names cells that exist on its sheet.
#include "installed_data.h"

#include "resources/animation.h"

#include "common/animation_format.h"

#include <gtest/gtest.h>

using namespace assets_test;

namespace {

struct Expected {
    const char* file;
    const char* sheet;
    int cellWidth;
    int sequences; // the game plays sequences 0 .. sequences - 1
};

// The sheet's cell count along its first row.
int cellsOn(const char* sheet, int cellWidth)
{
    return readStoredBitmap(std::string("BITMAP\\GENERAL\\") + sheet).width / cellWidth;
}

const pomrel::AnimationSequenceRecord& sequence(const pomrel::AnimationParseResult& anim, size_t i)
{
    return anim.sequences.at(i);
}

} // namespace

TEST(Animations, EveryListLoadsAndStaysOnItsSheet)
{
    const Expected expected[] = {
        {"POMREL.ANM", "POMREL.BMP", 16, 5},     {"ENEMY01.ANM", "enemy1.bmp", 16, 3},
        {"ENEMY02.ANM", "enemy2.bmp", 16, 2},    {"DEFANM.ANM", "enemy3.bmp", 16, 1},
        {"GOLD.ANM", "gold2.bmp", 16, 1},        {"CUP.ANM", "cup2.bmp", 11, 1},
        {"SUNSET.ANM", "SUNSETWAVE.BMP", 98, 1}, {"SPRING.ANM", "SPRING.BMP", 16, 1},
        {"EXIT.ANM", "EXIT.BMP", 16, 1},         {"TELEPORT.ANM", "TELEPORT.BMP", 16, 1},
    };
    for (const Expected& e : expected) {
        const std::string path = std::string("DATA\\") + e.file;
        AnimationList list;
        EXPECT_EQ(countMessageBoxes([&] { list.loadAnimation(path.c_str()); }), 0) << e.file;
        EXPECT_TRUE(list.loaded) << e.file;

        const auto anim = pomrel::parseAnimation(readGameFile(path));
        ASSERT_TRUE(anim.ok) << e.file << ": " << anim.error;
        ASSERT_GE(anim.sequences.size(), size_t(e.sequences)) << e.file;
        const int cells = cellsOn(e.sheet, e.cellWidth);
        for (const auto& s : anim.sequences) {
            EXPECT_FALSE(s.frames.empty()) << e.file;
            for (const auto& f : s.frames) {
                EXPECT_TRUE(f.cell >= 0 && f.cell < cells) << e.file << " cell " << f.cell;
                EXPECT_GE(f.duration, 0) << e.file;
            }
            if (s.loopTo >= 0) {
                EXPECT_LT(size_t(s.loopTo), s.frames.size()) << e.file;
            } else {
                EXPECT_LT(size_t(s.next), anim.sequences.size()) << e.file;
            }
        }
        // Sequence 0 of the pick-ups, the sunset and the tiles goes round for ever.
        if (e.sequences == 1 && std::string(e.file) != "DEFANM.ANM") {
            EXPECT_GE(sequence(anim, 0).loopTo, 0) << e.file;
            EXPECT_GT(sequence(anim, 0).frames.size(), 1u) << e.file;
        }
    }
}

TEST(Animations, SequencesBehaveAsTheGameExpects)
{
    const auto ball = pomrel::parseAnimation(readGameFile("DATA\\POMREL.ANM"));
    ASSERT_TRUE(ball.ok);
    // The landing plays out and hands over to sequence 0.
    EXPECT_EQ(sequence(ball, 2).loopTo, -1);
    EXPECT_EQ(sequence(ball, 2).next, 0);
    for (const auto& f : sequence(ball, 2).frames)
        EXPECT_GT(f.duration, 0);

    const auto happy = pomrel::parseAnimation(readGameFile("DATA\\ENEMY01.ANM"));
    ASSERT_TRUE(happy.ok);
    EXPECT_EQ(sequence(happy, 1).loopTo, -1) << "after a bounce mr.Happy walks on";
    EXPECT_EQ(sequence(happy, 1).next, 0);
    const auto evil = pomrel::parseAnimation(readGameFile("DATA\\ENEMY02.ANM"));
    ASSERT_TRUE(evil.ok);
    EXPECT_EQ(sequence(evil, 1).next, 0);
    // Enemies show frame 0 of sequence 0 until their first contact: the pose
    // of cell 0, the one drawn standing.
    for (const auto* list : {&happy, &evil})
        EXPECT_EQ(sequence(*list, 0).frames.at(0).cell, 0);

    const auto still = pomrel::parseAnimation(readGameFile("DATA\\DEFANM.ANM"));
    ASSERT_TRUE(still.ok);
    EXPECT_EQ(sequence(still, 0).frames.at(0).cell, 0);
    EXPECT_EQ(sequence(still, 0).frames.at(0).duration, 0);
}
