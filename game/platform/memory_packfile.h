// Hands bytes already in memory to the graphics library's readers, so a file
// is read once, checked, and the library never opens it itself.
#pragma once

#include <allegro.h>

#include <cstdint>
#include <span>

// A read-only PACKFILE over `bytes`, which must outlive it. Close it with
// pack_fclose. Null when the library cannot make one.
PACKFILE* openMemoryPackfile(std::span<const uint8_t> bytes);
