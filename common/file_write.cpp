// Saving a whole file so that a failure never leaves a damaged one behind.
//
// The bytes go to a temporary file beside the destination, are flushed to the
// disk, and the temporary file then replaces the destination in one rename;
// the folder is flushed too, so that the rename itself survives a power cut.
// The replacement takes over the old file's permissions (and owner, when the
// process may set it), so saving never widens or narrows who may read a file.
//
// A destination that is a link is followed first: the file it names is
// replaced (beside itself, in its own folder) and the link stays a link.
// A file with several hard links is replaced under the saved name only; the
// other names keep the old bytes, since joining them again would mean writing
// in place, which a crash can leave half done.
#include "encoding.h"
#include "file_write_steps.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace pomrel {

namespace {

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

// The file a save of `path` must replace: `path` itself, or, while it is a
// link, what the link names (which need not exist yet). Only the last part
// matters: links among the folders lead the rename to the right place anyway.
int followLinks(const std::string& path, std::string& target)
{
    target = path;
    // As many hops as the system itself follows before it gives up.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st;
        if (::lstat(target.c_str(), &st) != 0)
            return errno == ENOENT ? 0 : lastError();
        if (!S_ISLNK(st.st_mode))
            return 0;
        char named[PATH_MAX];
        const ssize_t length = ::readlink(target.c_str(), named, sizeof named);
        if (length < 0)
            return lastError();
        if (std::size_t(length) == sizeof named)
            return ENAMETOOLONG;
        const std::string next(named, std::size_t(length));
        target = next.starts_with('/') ? next : folderOf(target) + "/" + next;
    }
    return ELOOP;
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

bool isFolderRefusal(int error) { return error == EACCES || error == EPERM || error == EROFS; }

int saveFile(const std::string& path, std::span<const uint8_t> bytes)
{
    std::string target;
    if (const int error = followLinks(path, target))
        return error;
    struct stat old;
    if (::stat(target.c_str(), &old) != 0) {
        if (errno != ENOENT)
            return lastError();
        return replaceThroughTemporary(target, bytes, nullptr).error;
    }
    if (S_ISDIR(old.st_mode))
        return EISDIR;
    if (!S_ISREG(old.st_mode))
        return EINVAL;
    if (!userMayWrite(target, old))
        return EACCES;
    const Outcome outcome = replaceThroughTemporary(target, bytes, &old);
    // A folder that refuses new names, holding a file the user may write.
    if (!outcome.temporaryMade && isFolderRefusal(outcome.error))
        return overwriteInPlace(target.c_str(), bytes, outcome.error);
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
