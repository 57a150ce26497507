// The game's reads of the files it names itself and of names read from its
// data files: the name rule and the bounds of common/file_reading.h, with
// every refusal written to the log with the name and the reason, so that a
// player can tell why a file that is there was not taken.
#pragma once

#include "common/file_reading.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

std::optional<std::vector<uint8_t>> readGameFile(const std::string& name, std::size_t maxBytes);

// At most the first maxBytes of the file, however large it is.
std::optional<std::vector<uint8_t>> readGameFileHead(const std::string& name,
                                                     std::size_t maxBytes = pomrel::kHeaderReadLimit);

// The file opened for reading in parts (pictures read no more than their
// header says they use).
std::optional<pomrel::RegularFile> openGameFile(const std::string& name);
