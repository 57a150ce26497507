// The system-call steps that the two ways of saving a file share (through a
// temporary file, or in place; common/file_write.cpp). Each answers 0 or the
// error that stopped it.
#pragma once

#include <cstdint>
#include <span>

namespace pomrel {

// errno, read at once before any clean-up can change it; EIO when a call
// failed without saying why.
int lastError();

// Writes every byte from the current position; a write that stores nothing
// counts as a full disk.
int writeAll(int fd, std::span<const uint8_t> bytes);

// Overwrites the regular file at `path` where it stands, for a folder that
// refuses new names; when the file cannot be opened or read back first, the
// answer is `refusal` and the file is not touched.
int overwriteInPlace(const char* path, std::span<const uint8_t> bytes, int refusal);

} // namespace pomrel
