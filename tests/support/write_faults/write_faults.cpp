/*
 * Defines open, open64, write, fsync, close and rename, so that a program linked with or
 * preloading this library calls them first. Each checks the single shared Fault under faultLock,
 * then either fails with errno set or forwards to the next definition found through RTLD_NEXT.
 * open records which descriptors were opened for writing under the armed path part; write and
 * fsync fail only those, and close forgets them. The fault starts from POMREL_WRITE_FAULT and
 * armWriteFault replaces it.
 */
#include "write_faults.h"

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <string>
#include <unistd.h>

namespace {

struct Fault {
    WriteFaultPoint point = WRITE_FAULT_NONE;
    std::string pathPart;
    // Files opened for writing under a matching path, for the write and flush faults.
    std::set<int> files;
    bool halfWritten = false;
    // An in-place fault has failed its one write.
    bool spent = false;
};

std::mutex faultLock;

Fault& fault()
{
    // The fault is built on first use, so a call made before main still finds it. For example,
    // "3:name" gives point 3 and path part "name"; without a colon the path part stays empty.
    static Fault f = [] {
        Fault fromEnvironment;
        if (const char* text = std::getenv("POMREL_WRITE_FAULT")) {
            char* rest = nullptr;
            fromEnvironment.point = WriteFaultPoint(std::strtol(text, &rest, 10));
            if (rest && *rest == ':')
                fromEnvironment.pathPart = rest + 1;
        }
        return fromEnvironment;
    }();
    return f;
}

bool matches(const Fault& f, const char* path)
{
    // An empty path part matches every path, since strstr finds "" in any string.
    return f.point != WRITE_FAULT_NONE && path && std::strstr(path, f.pathPart.c_str()) != nullptr;
}

template <typename Function>
Function next(const char* name)
{
    // RTLD_NEXT skips this library's definition and finds the one the program would otherwise
    // reach.
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

bool refusesNewNames(WriteFaultPoint point)
{
    return point == WRITE_FAULT_FOLDER_REFUSES || point == WRITE_FAULT_IN_PLACE_NO_SPACE ||
           point == WRITE_FAULT_IN_PLACE_IO;
}

// Write-only and read-write opens both count as writing.
bool writesTo(int flags) { return (flags & O_ACCMODE) != O_RDONLY; }

// Decides for an open for writing; -1 with errno set when it must fail.
int beforeOpen(const char* path, int flags)
{
    if (!writesTo(flags))
        return 0;
    std::lock_guard lock(faultLock);
    const Fault& f = fault();
    // Only opens that may create the file fail here; reopening a matching file without O_CREAT
    // goes through.
    if (!matches(f, path) || !(flags & O_CREAT))
        return 0;
    if (f.point == WRITE_FAULT_CREATE) {
        errno = ENOSPC;
        return -1;
    }
    if (refusesNewNames(f.point)) {
        errno = EACCES;
        return -1;
    }
    return 0;
}

int afterOpen(int fd, const char* path, int flags)
{
    if (fd >= 0 && writesTo(flags)) {
        std::lock_guard lock(faultLock);
        Fault& f = fault();
        if (matches(f, path))
            f.files.insert(fd);
        else
            f.files.erase(fd);
    }
    return fd;
}

// The mode argument is present only with O_CREAT or O_TMPFILE. It arrives promoted to int.
mode_t modeArgument(int flags, va_list args) { return (flags & (O_CREAT | O_TMPFILE)) ? mode_t(va_arg(args, int)) : 0; }

bool armedFile(int fd, WriteFaultPoint point)
{
    std::lock_guard lock(faultLock);
    const Fault& f = fault();
    return f.point == point && f.files.count(fd) != 0;
}

// The error an in-place write into `fd` fails with now, or 0 when it goes
// through; `store` is set to the part it may store first.
int inPlaceWriteError(int fd, size_t size, size_t& store)
{
    std::lock_guard lock(faultLock);
    Fault& f = fault();
    const bool inPlace = f.point == WRITE_FAULT_IN_PLACE_NO_SPACE || f.point == WRITE_FAULT_IN_PLACE_IO;
    if (!inPlace || f.spent || size == 0 || f.files.count(fd) == 0)
        return 0;
    // For example, a first write of 100 bytes stores 50 and succeeds with that count. The next
    // write fails once, and later writes go through because spent is set. A first write of 1 byte
    // fails at once.
    if (!f.halfWritten && size > 1) {
        f.halfWritten = true;
        store = size / 2;
        return 0;
    }
    f.spent = true;
    return f.point == WRITE_FAULT_IN_PLACE_NO_SPACE ? ENOSPC : EIO;
}

} // namespace

extern "C" {

void armWriteFault(WriteFaultPoint point, const char* pathPart)
{
    std::lock_guard lock(faultLock);
    Fault& f = fault();
    f.point = point;
    f.pathPart = pathPart ? pathPart : "";
    f.files.clear();
    f.halfWritten = false;
    f.spent = false;
}

int open(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArgument(flags, args);
    va_end(args);
    static auto real = next<int (*)(const char*, int, ...)>("open");
    if (beforeOpen(path, flags) < 0)
        return -1;
    return afterOpen(real(path, flags, mode), path, flags);
}

// The same call on this system: files are 64-bit everywhere.
int open64(const char* path, int flags, ...) __attribute__((alias("open")));

ssize_t write(int fd, const void* data, size_t size)
{
    static auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    // Unlike the in-place faults, after the half write every later write to the file fails with
    // ENOSPC.
    if (size > 0 && armedFile(fd, WRITE_FAULT_MID_FILE)) {
        std::unique_lock lock(faultLock);
        if (!fault().halfWritten && size > 1) {
            fault().halfWritten = true;
            lock.unlock();
            return real(fd, data, size / 2);
        }
        errno = ENOSPC;
        return -1;
    }
    size_t store = size;
    if (const int error = inPlaceWriteError(fd, size, store)) {
        errno = error;
        return -1;
    }
    return real(fd, data, store);
}

int fsync(int fd)
{
    static auto real = next<int (*)(int)>("fsync");
    if (armedFile(fd, WRITE_FAULT_FLUSH)) {
        errno = EIO;
        return -1;
    }
    return real(fd);
}

int close(int fd)
{
    static auto real = next<int (*)(int)>("close");
    {
        std::lock_guard lock(faultLock);
        // The descriptor is forgotten before the real close, so a number the system hands out
        // again does not stay armed.
        fault().files.erase(fd);
    }
    return real(fd);
}

int rename(const char* from, const char* to)
{
    static auto real = next<int (*)(const char*, const char*)>("rename");
    {
        std::lock_guard lock(faultLock);
        const Fault& f = fault();
        // The check is made on the destination name, so the file takes the armed path part there.
        if (f.point == WRITE_FAULT_RENAME && matches(f, to)) {
            errno = EIO;
            return -1;
        }
    }
    return real(from, to);
}

} // extern "C"
