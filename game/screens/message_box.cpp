// Placeholder until the message screen lands.
#include "message_box.h"

std::function<int32_t(const char*, const char*)> messageBoxOverride;

int32_t messageBox(const char* title, const char* text)
{
    // Its result is returned; with no override set, messageBox draws nothing and returns 0.
    if (messageBoxOverride)
        return messageBoxOverride(title, text);
    return 0;
}

void showError(const char* text) { messageBox("Error!", text); }
