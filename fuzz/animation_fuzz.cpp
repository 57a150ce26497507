// Any bytes, loaded as an animation file through the game's loader, give a
// list that players can play, step and draw without reaching outside it or
// its picture: every sequence in turn (and a few beyond the list), stepped
// and drawn each step.
#include "game_fuzz_setup.h"

#include "resources/animation.h"

namespace {

BITMAP* sheet = nullptr;
BITMAP* target = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startGameWithoutDisplay();
    set_color_depth(8);
    sheet = create_bitmap(64, 32);
    target = create_bitmap(320, 240);
    clear_bitmap(sheet);
    clear_bitmap(target);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    writeInput("DATA/FUZZ.ANM", data, size);
    AnimationList list;
    if (!list.loadAnimation("DATA\\FUZZ.ANM"))
        return 0;
    AnimPlayer player;
    setAnim(player, &list, sheet, target, 16, 16);
    const int32_t sequences = std::min(list.sequenceCount, 16);
    for (int32_t s = -1; s <= sequences + 1; ++s) {
        player.playAnim(s);
        for (int step = 0; step < 40; ++step) {
            player.stepAnim();
            player.drawAnim(step * 7 - 16, step * 5 - 16);
        }
        player.row = 16 - player.row;
    }
    return 0;
}
