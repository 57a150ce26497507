// Saving over a file where it stands, for a folder that refuses new names
// (say, a root-owned game folder holding a file the player may write): there
// the usual temporary file and rename cannot be made.
//
// Overwriting in place is not atomic, so the old bytes are read first and,
// when any step of the save fails (a full disk or an I/O error halfway), they
// are written back over the partial new ones: the room they take was the
// file's own, so putting them back needs no more of the disk. A file that
// cannot be read back whole is left alone and the save refused, since
// nothing could be put back. Only a crash in the middle can still leave a mix.
#include "file_reading.h"
#include "file_write_steps.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace pomrel {

namespace {

bool readWhole(int fd, std::vector<uint8_t>& bytes)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || uint64_t(st.st_size) > kDefaultReadLimit)
        return false;
    bytes.resize(std::size_t(st.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        got += std::size_t(n);
    }
    return true;
}

int writeFromStart(int fd, std::span<const uint8_t> bytes)
{
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return lastError();
    int error = writeAll(fd, bytes);
    if (error == 0 && ::ftruncate(fd, off_t(bytes.size())) != 0)
        error = lastError();
    if (error == 0 && ::fsync(fd) != 0)
        error = lastError();
    return error;
}

} // namespace

int overwriteInPlace(const char* path, std::span<const uint8_t> bytes, int refusal)
{
    const int fd = ::open(path, O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return refusal;
    std::vector<uint8_t> old;
    if (!readWhole(fd, old)) {
        ::close(fd);
        return refusal;
    }
    const int error = writeFromStart(fd, bytes);
    // Best effort: the save has failed either way, and that is what is reported.
    if (error != 0)
        writeFromStart(fd, old);
    // The bytes are on the disk by now, whichever they are; a failing close
    // cannot change that, and reporting a save of new bytes as failed would
    // be untrue.
    ::close(fd);
    return error;
}

} // namespace pomrel
