/*
 * Checks how AnimPlayer steps, restarts and draws sequences, and how AnimationList reads them from
 * files. fill builds a list by hand from SequenceShape records, giving frame i cell i, so a
 * state's frame also tells which cell would be drawn. play records the player's state right after
 * playAnim and after each later stepAnim. expand turns compact StateRun tables into the same
 * per-state form, so whole runs compare in one EXPECT_EQ. DrawAnimTest draws from a 16-bit sheet
 * of coloured cells onto a small target, and LoadAnimation writes files into GameFolder's folder
 * before loading them.
 */
#include "resources/animation.h"

#include "support/game/game_folder.h"
#include "support/game/game_state_test.h"
#include "support/number_bytes.h"

#include <allegro.h>

#include <climits>

namespace {

// One sequence as fill stores it: one duration per frame, then loopTo and next exactly as given,
// even when they point nowhere.
struct SequenceShape {
    std::vector<int32_t> durations;
    int32_t loopTo;
    int32_t next;
};

// Cells are numbered like frames, so the cell drawn tells the frame.
void fill(AnimationList& list, const std::vector<SequenceShape>& shapes)
{
    // The list is emptied first, so refilling it from SetUp never adds to sequences from an
    // earlier fill.
    list.freeAnimationList();
    for (const auto& shape : shapes) {
        AnimSequence s;
        // frameCount follows the number of durations, so sequence 8 gets zero frames and a zero
        // count.
        s.frameCount = int32_t(shape.durations.size());
        for (std::size_t i = 0; i < shape.durations.size(); ++i)
            s.frames.push_back(AnimFrame{shape.durations[i], int32_t(i)});
        s.loopTo = shape.loopTo;
        s.next = shape.next;
        list.sequences.push_back(s);
    }
    list.sequenceCount = int32_t(list.sequences.size());
    // Without loaded set, requests to play are ignored, as the unloaded case in
    // RequestsTheListCannotPlayAreIgnored shows.
    list.loaded = true;
}

// The defaulted equality lets EXPECT_EQ compare whole vectors of states.
struct State {
    int32_t sequence, frame;
    bool running;
    bool operator==(const State&) const = default;
};

// Lets gtest print a failing state readably.
std::ostream& operator<<(std::ostream& out, const State& s)
{
    return out << "(seq " << s.sequence << ", frame " << s.frame << (s.running ? ", running)" : ", stopped)");
}

State stateOf(const AnimPlayer& p) { return {p.sequence, p.frame, p.running}; }

// A run of `count` consecutive states, the first one right after playAnim or a step.
struct StateRun {
    int32_t sequence, frame;
    bool running;
    int count;
};

// Example: {{0, 0, true, 2}, {0, 1, true, 1}} gives (0, 0, running), (0, 0, running), (0, 1,
// running).
std::vector<State> expand(const std::vector<StateRun>& runs)
{
    std::vector<State> states;
    for (const auto& r : runs)
        states.insert(states.end(), std::size_t(r.count), State{r.sequence, r.frame, r.running});
    return states;
}

// A frame with duration d is seen in d consecutive states, counting the state that entered it. A
// duration of 0 stops the player on that frame. A negative duration counts as one state, so in
// sequence 9 INT_MIN and -5 show one state each.
const std::vector<SequenceShape> kSequences = {
    /* 0 */ {{8, 6, 6}, 0, 0},
    /* 1 */ {{5, 5, 0}, 0, 0},
    /* 2 */ {{0, 4}, 0, 0},
    /* 3 */ {{2, 2}, -1, 0},
    /* 4 */ {{2, 3, 1}, 1, 0},
    /* 5 */ {{1, 1}, -1, 5}, // chains to itself
    /* 6 */ {{2, 2}, 7, 0},  // loopTo beyond the frames
    /* 7 */ {{1}, -1, 42},   // next beyond the list
    /* 8 */ {{}, 0, 0},      // no frames
    /* 9 */ {{INT_MIN, -5, 2}, 0, 0},
};

class AnimPlayerTest : public GameStateTest<> {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        fill(list, kSequences);
        // The player has no picture and no target; these tests only step it, so nothing is drawn.
        setAnim(player, &list, nullptr, nullptr, 16, 16);
    }

    // The state after playAnim and after each of the following steps.
    std::vector<State> play(int32_t s, std::size_t states)
    {
        // The state right after playAnim is recorded first, so a run's count includes it: with
        // durations 8 6 6, frame 0 fills states 1 to 8.
        player.playAnim(s);
        std::vector<State> seen{stateOf(player)};
        while (seen.size() < states) {
            player.stepAnim();
            seen.push_back(stateOf(player));
        }
        return seen;
    }

    AnimationList list;
    AnimPlayer player;
};

} // namespace

TEST_F(AnimPlayerTest, SteppingTable)
{
    // Sequence 3 traced: two states on frame 0 and two on frame 1, then loopTo -1 hands over to
    // next, so the fifth state is sequence 0, frame 0, with its 8 ticks. With loopTo 1, sequence 4
    // goes back to frame 1 after frame 2.
    const struct {
        const char* what;
        int32_t sequence;
        std::vector<StateRun> runs;
    } cases[] = {
        {"8 6 6 looping to 0",
         0,
         {{0, 0, true, 8}, {0, 1, true, 6}, {0, 2, true, 6}, {0, 0, true, 8}, {0, 1, true, 1}}},
        {"5 5 0 stops on frame 2", 1, {{1, 0, true, 5}, {1, 1, true, 5}, {1, 2, false, 6}}},
        {"first duration 0", 2, {{2, 0, false, 5}}},
        {"loopTo -1 hands over to next", 3, {{3, 0, true, 2}, {3, 1, true, 2}, {0, 0, true, 8}, {0, 1, true, 1}}},
        {"loopTo 1 repeats the tail",
         4,
         {{4, 0, true, 2}, {4, 1, true, 3}, {4, 2, true, 1}, {4, 1, true, 3}, {4, 2, true, 1}}},
        {"chaining to itself restarts",
         5,
         {{5, 0, true, 1}, {5, 1, true, 1}, {5, 0, true, 1}, {5, 1, true, 1}, {5, 0, true, 1}}},
        {"loopTo beyond the frames stops", 6, {{6, 0, true, 2}, {6, 1, true, 2}, {6, 1, false, 3}}},
        {"next beyond the list stops", 7, {{7, 0, true, 1}, {7, 0, false, 3}}},
        // As stored files may hold them; counting INT_MIN down must not overflow.
        {"negative durations show one step",
         9,
         {{9, 0, true, 1}, {9, 1, true, 1}, {9, 2, true, 2}, {9, 0, true, 1}, {9, 1, true, 1}}},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh list and a stopped player. Without this, a case for the sequence
        // that the previous case left running would not restart, because playAnim does not reset
        // the sequence already playing.
        SetUp();
        const auto expected = expand(c.runs);
        EXPECT_EQ(play(c.sequence, expected.size()), expected) << c.what;
    }
}

TEST_F(AnimPlayerTest, PlayingAStoppedSequenceRestartsIt)
{
    play(1, 12);
    // Twelve states reach frame 2 of sequence 1 (5 + 5 + 2); that frame's duration of 0 has
    // stopped the player.
    ASSERT_EQ(stateOf(player), (State{1, 2, false}));
    // Because the player is stopped, playing the same sequence starts over at frame 0 with that
    // frame's 5 ticks.
    player.playAnim(1);
    EXPECT_EQ(stateOf(player), (State{1, 0, true}));
    EXPECT_EQ(player.ticksLeft, 5);
}

TEST_F(AnimPlayerTest, PlayingTheRunningSequenceEveryStepNeverResetsIt)
{
    std::vector<State> asked;
    player.playAnim(0);
    // playAnim(0) comes before every step, as a caller asking each tick would do. The states must
    // match a plain run, so a repeated request for the running sequence changes neither frame nor
    // ticks.
    for (int i = 0; i < 30; ++i) {
        player.playAnim(0);
        asked.push_back(stateOf(player));
        player.stepAnim();
    }
    // A fresh player makes the plain run start from the same stopped state.
    SetUp();
    const auto plain = play(0, 30);
    EXPECT_EQ(asked, plain);
}

TEST_F(AnimPlayerTest, SetAnimStopsAndTheNextPlayRestarts)
{
    play(0, 12);
    // Twelve states are 8 on frame 0 plus the fourth of the 6 on frame 1.
    ASSERT_EQ(stateOf(player), (State{0, 1, true}));
    player.row = 16;
    // setAnim keeps sequence, frame and row but clears running, which is why the next playAnim(0)
    // restarts at frame 0.
    setAnim(player, &list, nullptr, nullptr, 16, 16);
    EXPECT_EQ(stateOf(player), (State{0, 1, false}));
    EXPECT_EQ(player.row, 16);
    player.playAnim(0);
    EXPECT_EQ(stateOf(player), (State{0, 0, true}));
}

TEST_F(AnimPlayerTest, RequestsTheListCannotPlayAreIgnored)
{
    play(0, 10);
    const State before = stateOf(player);
    // Sequence 8 has no frames, 10 is one past the last of the ten sequences, and -1 and INT32_MAX
    // are out of range.
    for (int32_t s : {8, 10, -1, INT32_MAX})
        player.playAnim(s);
    EXPECT_EQ(stateOf(player), before);

    AnimationList unloaded;
    AnimPlayer idle;
    // A player bound to an unloaded list stays at sequence 0, frame 0, stopped, through both
    // calls.
    setAnim(idle, &unloaded, nullptr, nullptr, 16, 16);
    idle.playAnim(0);
    idle.stepAnim();
    EXPECT_EQ(stateOf(idle), (State{0, 0, false}));

    AnimPlayer unbound;
    unbound.playAnim(0);
    unbound.stepAnim();
    EXPECT_FALSE(unbound.running);
}

TEST_F(AnimPlayerTest, AFreedListStopsItsPlayers)
{
    play(0, 3);
    // A player still bound to the freed list stops at its next step.
    list.freeAnimationList();
    EXPECT_EQ(list.sequenceCount, 0);
    player.stepAnim();
    EXPECT_FALSE(player.running);
}

// Drawing on memory bitmaps: a sheet of three 4x4 cells in two strips.
class DrawAnimTest : public GameStateTest<> {
protected:
    static constexpr int kCell = 4;

    void SetUp() override
    {
        GameStateTest::SetUp();
        // The sheet is 12 by 8 pixels: three 4-pixel cells across and two strips down. Both
        // bitmaps are 16-bit, so makecol16 colours and the mask colour match the pixels read back
        // exactly.
        sheet = create_bitmap_ex(16, 3 * kCell, 2 * kCell);
        target = create_bitmap_ex(16, 12, 12);
        ASSERT_TRUE(sheet && target);
        for (int row = 0; row < 2; ++row) {
            for (int cell = 0; cell < 3; ++cell)
                rectfill(sheet, cell * kCell, row * kCell, cell * kCell + kCell - 1, row * kCell + kCell - 1,
                         cellColor(cell, row));
        }
        // One transparent pixel in cell 2 of the lower strip.
        putpixel(sheet, 2 * kCell + 1, kCell + 2, bitmap_mask_color(sheet));
        clear_to_color(target, background());

        fill(list, {{{1, 1, 1}, 0, 0}});
        // Frame i shows cell i; step to frame 2.
        setAnim(player, &list, sheet, target, kCell, kCell);
        // row is the sheet's y of the strip, so kCell selects the lower strip.
        player.row = kCell;
        player.playAnim(0);
        player.stepAnim();
        player.stepAnim();
        ASSERT_EQ(player.frame, 2);
    }

    void TearDown() override
    {
        destroy_bitmap(sheet);
        destroy_bitmap(target);
    }

    // No two cells share a colour and none equals background, so a pixel copied from the wrong
    // place or left out shows.
    static int cellColor(int cell, int row) { return makecol16(40 + 60 * cell, 30 + 100 * row, 90); }
    static int background() { return makecol16(10, 200, 10); }

    bool targetUntouched() const
    {
        for (int y = 0; y < target->h; ++y) {
            for (int x = 0; x < target->w; ++x) {
                if (getpixel(target, x, y) != background())
                    return false;
            }
        }
        return true;
    }

    // Cell 2 of the lower strip, the fixture player's frame, with its one
    // transparent pixel, and nothing else.
    void expectLowerCellTwoAt(int left, int top) const
    {
        for (int y = 0; y < target->h; ++y) {
            for (int x = 0; x < target->w; ++x) {
                // The transparent pixel at (9, 6) lies one right and two down from the cell's
                // corner, so it must leave the background.
                const bool inside = x >= left && x < left + kCell && y >= top && y < top + kCell;
                const bool masked = x == left + 1 && y == top + 2;
                const int expected = inside && !masked ? cellColor(2, 1) : background();
                ASSERT_EQ(getpixel(target, x, y), expected) << x << "," << y;
            }
        }
    }

    AnimationList list;
    AnimPlayer player;
    BITMAP* sheet = nullptr;
    BITMAP* target = nullptr;
};

TEST_F(DrawAnimTest, CopiesTheCellOfTheCurrentFrameFromItsRow)
{
    player.drawAnim(5, 3);
    expectLowerCellTwoAt(5, 3);
}

// Cell sizes come from tileset files. Passed on as they stand, the largest
// ones overflowed the blitter's own clipping and read past the sheet; a cell
// larger than the sheet now shows what the sheet has there.
TEST_F(DrawAnimTest, CellSizesBeyondTheSheetAreCappedAtIt)
{
    // The copy keeps frame 2 and row 4. With a height of INT32_MAX, only the 4 rows the sheet has
    // below row 4 can be drawn, giving the same picture as the normal cell.
    AnimPlayer tall = player;
    tall.cellH = INT32_MAX;
    tall.drawAnim(5, 3);
    expectLowerCellTwoAt(5, 3);

    clear_to_color(target, background());
    AnimationList first;
    fill(first, {{{1}, 0, 0}});
    AnimPlayer huge;
    // Cell 0 of INT32_MAX by INT32_MAX from row 0 covers the whole 12 by 8 sheet. Drawn at (2, 1)
    // on the 12 by 12 target, its last two columns fall off the right edge.
    setAnim(huge, &first, sheet, target, INT32_MAX, INT32_MAX);
    huge.playAnim(0);
    huge.drawAnim(2, 1);
    for (int y = 0; y < target->h; ++y) {
        for (int x = 0; x < target->w; ++x) {
            const bool inside = x >= 2 && x < 2 + sheet->w && y >= 1 && y < 1 + sheet->h;
            const int fromSheet = inside ? getpixel(sheet, x - 2, y - 1) : background();
            const int expected = fromSheet == bitmap_mask_color(sheet) ? background() : fromSheet;
            ASSERT_EQ(getpixel(target, x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(DrawAnimTest, DrawsNothingWithoutSomethingToDraw)
{
    AnimPlayer missingSheet = player;
    setAnim(missingSheet, &list, nullptr, target, kCell, kCell);
    missingSheet.drawAnim(0, 0);

    // The list was reloaded with fewer frames under the player.
    AnimationList shorter;
    fill(shorter, {{{1}, 0, 0}});
    AnimPlayer beyondFrames = player;
    // The copy still stands on frame 2, while sequence 0 of shorter has only frame 0.
    setAnim(beyondFrames, &shorter, sheet, target, kCell, kCell);
    beyondFrames.drawAnim(0, 0);

    AnimPlayer beyondSequences = player;
    // list holds only sequence 0, so 3 is past its end.
    beyondSequences.sequence = 3;
    beyondSequences.drawAnim(0, 0);

    EXPECT_TRUE(targetUntouched());
}

class LoadAnimation : public GameFolder {};

TEST_F(LoadAnimation, ReadsThroughThePathHelper)
{
    std::filesystem::create_directory("data");
    writeFile("data/gold.anm", numberBytes({2, 3, 0, 1, 2, 8, 6, 6, 0, 0, 1, 4, 0, -1, 0}));
    AnimationList list;
    // The name is in upper case with backslashes, yet it finds data/gold.anm.
    ASSERT_TRUE(list.loadAnimation("DATA\\GOLD.ANM"));
    EXPECT_TRUE(list.loaded);
    ASSERT_EQ(list.sequenceCount, 2);
    ASSERT_EQ(list.sequences[0].frameCount, 3);
    EXPECT_EQ(list.sequences[0].frames[1].cell, 1);
    EXPECT_EQ(list.sequences[0].frames[1].duration, 6);
    EXPECT_EQ(list.sequences[1].frames[0].cell, 4);
    EXPECT_EQ(list.sequences[1].frames[0].duration, 0);
    EXPECT_EQ(list.sequences[1].loopTo, -1);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Loading Animation: DATA\\GOLD.ANM"}));
    EXPECT_EQ(logger.indent, 0);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(LoadAnimation, MissingOrDamagedFilesLeaveTheListAsItWas)
{
    // HUGE.ANM and NEGATIVE.ANM hold counts the loader must refuse. GOOD.ANM gives the list the
    // one sequence with cell 7 that every failed load below must leave in place.
    writeFile("GOOD.ANM", numberBytes({1, 1, 7, 3, 0, 0}));
    writeFile("HUGE.ANM", numberBytes({1, INT32_MAX, 0, 0}));
    writeFile("NEGATIVE.ANM", numberBytes({-5}));
    AnimationList list;
    ASSERT_TRUE(list.loadAnimation("GOOD.ANM"));
    // Each failure shows one error box naming the file, logs a failure line and brings the indent
    // back to 0.
    for (const char* name : {"MISSING.ANM", "HUGE.ANM", "NEGATIVE.ANM"}) {
        boxes.clear();
        EXPECT_FALSE(list.loadAnimation(name)) << name;
        EXPECT_EQ(boxes, (std::vector<std::string>{std::string("Error|Unable to load ANIMATIONFILE: ") + name}));
        EXPECT_TRUE(list.loaded);
        ASSERT_EQ(list.sequenceCount, 1) << name;
        EXPECT_EQ(list.sequences[0].frames[0].cell, 7);
        EXPECT_EQ(logLines().back(), " Unable to load Animation!");
        EXPECT_EQ(logger.indent, 0);
    }

    // With nothing loaded before, a failed load leaves the list unloaded and empty.
    AnimationList never;
    EXPECT_FALSE(never.loadAnimation("MISSING.ANM"));
    EXPECT_FALSE(never.loaded);
    EXPECT_EQ(never.sequenceCount, 0);
}
