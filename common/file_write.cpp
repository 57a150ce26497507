// Saving a whole file so that a failure never leaves a damaged one behind.
//
// The bytes go to a temporary file beside the destination, are flushed to the
// disk, and the temporary file then replaces the destination in one rename;
// the folder is flushed too, so that the rename itself survives a power cut.
// The replacement takes over the old file's permissions (and owner, when the
// process may set it), so saving never widens or narrows who may read a file.
#include "encoding.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace pomrel {

namespace {

// Each step answers 0 or the error that stopped it; errno is read at once,
// before any clean-up can change it.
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
        if (n == 0)
            return ENOSPC;
        done += std::size_t(n);
    }
    return 0;
}

// Flushes the data, then closes; the first error wins.
int finish(int fd, int error)
{
    if (error == 0 && ::fsync(fd) != 0)
        error = lastError();
    if (::close(fd) != 0 && error == 0)
        error = lastError();
    return error;
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Without this a crash right after the rename may bring back the old name
// pointing at nothing on some file systems. Best effort: the new file is in
// place by then, so reporting the save as failed would be untrue.
void flushFolder(const std::string& path)
{
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// The owner of a read-only file meant it to stay as it is. Permission checks
// alone would let a privileged user replace it, so a file without any write
// permission counts as read-only for everybody.
bool userMayWrite(const std::string& path, const struct stat& st)
{
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(path.c_str(), W_OK) == 0;
}

int createTemporary(const std::string& temp)
{
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) {
        // Left by an earlier run that ended before its rename.
        ::unlink(temp.c_str());
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    }
    return fd;
}

struct Outcome {
    int error = 0;
    bool temporaryMade = false;
};

Outcome replaceThroughTemporary(const std::string& path, std::span<const uint8_t> bytes, const struct stat* old)
{
    const std::string temp = path + ".tmp" + std::to_string(::getpid());
    const int fd = createTemporary(temp);
    if (fd < 0)
        return {lastError(), false};
    int error = 0;
    if (old) {
        if (::fchmod(fd, old->st_mode & 07777) != 0)
            error = lastError();
        // Only a privileged process may give a file away; others keep their own.
        else if (::fchown(fd, old->st_uid, old->st_gid) != 0)
            errno = 0;
    }
    if (error == 0)
        error = writeAll(fd, bytes);
    error = finish(fd, error);
    if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0)
        error = lastError();
    if (error != 0) {
        ::unlink(temp.c_str());
        return {error, true};
    }
    flushFolder(path);
    return {0, true};
}

// The last resort for a file the user may write in a folder he may not: it
// cannot be replaced, so its bytes are overwritten where they are.
int overwriteInPlace(const std::string& path, std::span<const uint8_t> bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return lastError();
    int error = writeAll(fd, bytes);
    if (error == 0 && ::ftruncate(fd, off_t(bytes.size())) != 0)
        error = lastError();
    return finish(fd, error);
}

bool isFolderRefusal(int error) { return error == EACCES || error == EPERM || error == EROFS; }

int saveFile(const std::string& path, std::span<const uint8_t> bytes)
{
    struct stat old;
    if (::stat(path.c_str(), &old) != 0) {
        if (errno != ENOENT)
            return lastError();
        return replaceThroughTemporary(path, bytes, nullptr).error;
    }
    if (S_ISDIR(old.st_mode))
        return EISDIR;
    if (!S_ISREG(old.st_mode))
        return EINVAL;
    if (!userMayWrite(path, old))
        return EACCES;
    const Outcome outcome = replaceThroughTemporary(path, bytes, &old);
    // A folder that refuses new names, holding a file the user may write.
    if (!outcome.temporaryMade && isFolderRefusal(outcome.error))
        return overwriteInPlace(path, bytes);
    return outcome.error;
}

} // namespace

bool writeFileBytes(const std::string& path, std::span<const uint8_t> bytes)
{
    const int error = saveFile(path, bytes);
    errno = error;
    return error == 0;
}

} // namespace pomrel
