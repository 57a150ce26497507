#include "platform/message_box.h"

#include "platform/frame_loop.h"
#include "platform/held_flag.h"
#include "platform/input.h"
#include "platform/input_state.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/shadow_text.h"
#include "platform/text_wrap.h"
#include "platform/video.h"

#include <string>

namespace {

// A long text (a message naming a file) is wrapped inside these margins, one
// line under the other, rather than cut off at both edges of a small screen.
constexpr int kTextMargin = 8;
constexpr int kTextLineSpacing = 12;

int messagesToLog = 0;

std::vector<std::string> messageLines(const char* text)
{
    return wrapToWidth(text ? text : "", screenWidth - 2 * kTextMargin,
                       [](std::string_view line) { return text_length(font, std::string(line).c_str()); });
}

// Both waits ignore whatever is down when they open: a loader's message
// screen must not be closed by the key that started the load.
template <typename DrawFrame>
int32_t waitForNewPress(DrawFrame drawFrame)
{
    HeldFlag held(true);
    int32_t pressed = -1;
    runTickLoop(
        [&] {
            const int32_t button = anyButton();
            held.update(button != -1);
            pressed = button;
            return held.counts(button != -1);
        },
        [] { return false; }, drawFrame);
    return pressed;
}

} // namespace

int32_t messageBox(const char* title, const char* text)
{
    if (messagesToLog > 0) {
        logger.writeLog((std::string(title ? title : "") + ": " + (text ? text : "")).c_str());
        return 0;
    }
    const std::vector<std::string> lines = messageLines(text);
    platform().messageShown(title, text);
    return waitForNewPress([&] {
        // Drawn on the output bitmap at full resolution, so the caller's
        // picture in virtualScreen survives.
        if (BITMAP* output = outputBitmap()) {
            clear_to_color(output, makecol_depth(bitmap_color_depth(output), 0, 0, 128));
            drawShadowText(output, title, screenWidth / 2, 12);
            for (std::size_t i = 0; i < lines.size(); ++i)
                drawShadowText(output, lines[i].c_str(), screenWidth / 2, 50 + int(i) * kTextLineSpacing);
        }
        showFrame();
    });
}

MessagesToLog::MessagesToLog() { ++messagesToLog; }
MessagesToLog::~MessagesToLog() { --messagesToLog; }

void showError(const char* text) { messageBox("Error!", text); }

int32_t waitForButton()
{
    return waitForNewPress([] { presentFrame(); });
}
