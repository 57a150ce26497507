/*
 * Builds the held-flag readings that screens use from the raw button state of input.h, taken from
 * the current step's snapshot.
 */
#include "platform/held_flag.h"

#include "platform/input.h"
#include "platform/input_state.h"

HeldFlag HeldFlag::atScreenStart()
{
    pollInput();
    return HeldFlag(anyButton() != -1);
}

ActionPresses readActionPresses(HeldFlag& held)
{
    bool confirm = false, back = false, record = false;
    readButtons(confirm, back, record);
    ActionPresses presses;
    presses.confirm = held.counts(confirm);
    // When confirm and back are both down, only confirm counts.
    presses.back = held.counts(back && !confirm);
    // Record is included, so holding it keeps the flag set although it gives no press here.
    held.update(confirm || back || record);
    return presses;
}

bool anyButtonPressed(HeldFlag& held)
{
    const bool down = anyButton() != -1;
    // A new press returns before update, so the flag stays clear.
    if (held.counts(down))
        return true;
    held.update(down);
    return false;
}
