// A module's metadata as a string: libopenmpt hands out a copy that the
// caller must free.
#pragma once

#include <libopenmpt/libopenmpt.h>

#include <string>

inline std::string moduleMetadata(openmpt_module* module, const char* key)
{
    const char* text = openmpt_module_get_metadata(module, key);
    std::string result = text ? text : "";
    openmpt_free_string(text);
    return result;
}
