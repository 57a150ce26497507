// The main menu, with the pulsing logo of a player who has earned it and a
// hidden key combination that opens every stage and group of the loaded set.
#include "screens/front_end.h"

#include "data/stage_set.h"
#include "data/statistics.h"
#include "data/unlock_file.h"
#include "platform/font.h"
#include "platform/input_state.h"
#include "platform/video.h"
#include "resources/sound_effects.h"
#include "screens/choice_menu.h"
#include "screens/menu_backdrop.h"
#include "screens/pulse_counter.h"

#include <algorithm>

namespace {

// P, M and R held together: the consonants of the game's name.
bool unlockKeysHeld() { return currentInput.keys[KEY_P] && currentInput.keys[KEY_M] && currentInput.keys[KEY_R]; }

void unlockEverything()
{
    soundEffects[SND_TELEPORT].playSample();
    const int stages = std::clamp(stageCount, 0, kUnlockEntries);
    const int groups = std::clamp(groupCount, 0, kUnlockEntries);
    std::fill_n(stageUnlocked, stages, 1);
    std::fill_n(groupUnlocked, groups, 1);
    saveUnlock(stageSetFileName);
}

} // namespace

int mainMenu()
{
    static const std::vector<const char*> rows = {"Play", "Training/Demo Record", "Demo Playback", "Settings", "Extra",
                                                  "Exit"};
    bool unlockedThisVisit = false;
    PulseCounter pulse;

    ChoiceMenuHooks hooks;
    hooks.step = [&] {
        if (!unlockedThisVisit && unlockKeysHeld()) {
            unlockedThisVisit = true;
            unlockEverything();
        }
        pulse.step();
    };
    hooks.drawDecoration = [&] {
        if (stats.superBall != 0) {
            drawPulsingLogo(pulse.value());
            gameFont.drawTextCentred("You are a SUPER $C", 108, virtualScreen);
        } else {
            drawMenuLogo();
        }
        gameFont.drawText("$C 1.1", 4, 228, virtualScreen);
        gameFont.drawTextCentred("A game by the Pomrel team", 220, virtualScreen);
    };
    return runChoiceMenu(rows, std::nullopt, hooks);
}
