/*
 * Helpers for both ways of saving: lastError never returns 0, and writeAll loops until every byte
 * is written.
 */
#include "file_write_steps.h"

#include <cerrno>
#include <unistd.h>

namespace pomrel {

int lastError() { return errno != 0 ? errno : EIO; }

int writeAll(int fd, std::span<const uint8_t> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return lastError();
        // Without this a zero-byte write would loop forever.
        if (n == 0)
            return ENOSPC;
        done += std::size_t(n);
    }
    return 0;
}

} // namespace pomrel
