/*
 * Defines the override, which stays empty until someone assigns it.
 */
#include "platform/message_box_override.h"

std::function<int32_t(const char*, const char*)> messageBoxOverride;
