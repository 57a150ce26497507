#include "display_loss.h"

#include <X11/Xlib.h>
#include <unistd.h>

namespace {

// Nothing can be shown or saved safely any more: the game's own thread may be
// in the middle of a step. The files stay as they were, as after a kill.
int onDisplayLost(Display*)
{
    static const char text[] = "Lost the connection to the display\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text, sizeof text - 1);
    ::_exit(1);
}

} // namespace

void endGameOnDisplayLoss() { XSetIOErrorHandler(onDisplayLost); }
