#include "screens/demo_name_entry.h"

#include "data/statistics.h"
#include "platform/font.h"
#include "platform/frame_loop.h"
#include "platform/input.h"
#include "platform/input_state.h"
#include "platform/message_box.h"
#include "platform/text_helpers.h"
#include "platform/video.h"
#include "play/demo_files.h"
#include "resources/sound_effects.h"
#include "screens/dim_bitmap.h"
#include "screens/menu_backdrop.h"

#include <allegro.h>

#include <cctype>
#include <cstring>
#include <string>

namespace {

// The name is a file name: at most this many characters, so a 40-byte field holds it.
constexpr int kMaxNameLength = 39;

bool keyDown(int scancode) { return currentInput.keys[std::size_t(scancode)]; }

// The characters of the typed keys. These scancodes name fixed key caps, so
// the table is what the library's conversion gives for them, and it needs no
// keyboard driver.
char typedCharacter(int scancode)
{
    if (scancode >= KEY_A && scancode <= KEY_Z)
        return char('a' + (scancode - KEY_A));
    return char('0' + (scancode - KEY_0));
}

class NameEntry {
public:
    // True when the entry has ended.
    bool step()
    {
        bool confirm = false, back = false, record = false;
        readButtons(confirm, back, record);
        bool done = false;
        if (keyDown(KEY_SPACE) && !held) {
            if (length < kMaxNameLength)
                name[length++] = '_';
        } else if (keyDown(KEY_BACKSPACE) && !held) {
            if (length > 0)
                name[--length] = '\0';
        } else if ((keyDown(KEY_ESC) || back) && !held) {
            clearBuffer(name, sizeof name);
            length = 0;
            done = true;
        } else if ((keyDown(KEY_ENTER) || confirm) && !held) {
            done = true;
        } else if (length < kMaxNameLength) {
            const char c = readTypedKey(keyState);
            if (c != kNoTypedKey)
                name[length++] = char(std::toupper(static_cast<unsigned char>(c)));
        }
        // The key that finished the stage, or the confirm held on from play,
        // must be released before it acts here.
        held = anyConfirmKey();
        return done;
    }

    void draw(BITMAP* picture) const
    {
        if (!virtualScreen)
            return;
        drawBackdrop(picture);
        gameFont.drawTextCentred("Enter a name for this demo", 64, virtualScreen);
        gameFont.drawTextCentred("Press ENTER to save", 76, virtualScreen);
        gameFont.drawTextCentred("Press ESC to cancel", 88, virtualScreen);
        gameFont.drawText(name, 64, 128, virtualScreen);
    }

    const char* typedName() const { return name; }

private:
    char name[kMaxNameLength + 1] = {};
    int length = 0;
    int32_t keyState[kTypedKeyCount] = {};
    bool held = true;
};

} // namespace

char readTypedKey(int32_t keyState[kTypedKeyCount])
{
    for (int k = 0; k < kTypedKeyCount; ++k) {
        if (!keyDown(k))
            keyState[k] = 0;
    }
    // Scancode 0 is no key.
    for (int k = KEY_A; k < kTypedKeyCount; ++k) {
        if (keyDown(k) && keyState[k] == 0) {
            keyState[k] = 1;
            return typedCharacter(k);
        }
    }
    return kNoTypedKey;
}

bool anyConfirmKey()
{
    bool confirm = false, back = false, record = false;
    readButtons(confirm, back, record);
    return keyDown(KEY_ENTER) || keyDown(KEY_BACKSPACE) || keyDown(KEY_ESC) || keyDown(KEY_SPACE) || confirm || back ||
           record;
}

void saveDemo(int32_t outcome)
{
    BITMAP* picture = loadDimmedPicture("BITMAP\\BG\\BG04.BMP");
    NameEntry entry;
    runFrameLoop([&] { return entry.step(); }, [&] { entry.draw(picture); });

    const char* name = entry.typedName();
    if (name[0] != '\0') {
        const std::string path = std::string("DEMOS\\") + name + ".PDM";
        if (writeDemo(path.c_str(), outcome)) {
            soundEffects[SND_LIFE].playSample();
        } else {
            soundEffects[SND_DIE].playSample();
            messageBox("Error!", cat("Couldn't open ", name));
        }
        countUp(stats.demosSaved);
    }
    if (picture)
        destroy_bitmap(picture);
}
