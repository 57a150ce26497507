/*
 * Opens a path read-only and without blocking, keeps it only when fstat shows a regular file, and
 * reads its bytes into a vector. Each reader opens through RegularFile::open, checks its bound,
 * then fills a vector with readMore. readFileBytes refuses a file over maxBytes before taking any
 * memory, while readFileHead reads min(size, maxBytes) bytes. The Inside variants first pass the
 * name through resolveInside. Any refusal reason goes out through the optional `why` pointer by
 * way of refuse.
 */
#include "common/file_reading.h"

#include "common/paths.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace pomrel {

namespace {

// Sets the reason when the caller asked for it; always gives nothing.
std::nullopt_t refuse(FileRefusal* why, FileRefusal refusal)
{
    if (why)
        *why = refusal;
    return std::nullopt;
}

} // namespace

std::string_view refusalText(FileRefusal refusal)
{
    // Only three refusals have log text; none and notRead fall through to the empty view.
    switch (refusal) {
    case FileRefusal::outsideFolder:
        return "outside its folder";
    case FileRefusal::notRegularFile:
        return "not a regular file";
    case FileRefusal::tooLarge:
        return "too large";
    case FileRefusal::none:
    case FileRefusal::notRead:
        break;
    }
    return {};
}

std::optional<RegularFile> RegularFile::open(const std::string& path, FileRefusal* why)
{
    // Without O_NONBLOCK opening a FIFO waits until someone writes to it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        // A socket cannot be opened at all.
        return refuse(why, errno == ENXIO ? FileRefusal::notRegularFile : FileRefusal::notRead);
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return refuse(why, FileRefusal::notRead);
    }
    // A negative st_size is refused here so that the uint64_t conversion below never wraps.
    if (!S_ISREG(st.st_mode) || st.st_size < 0) {
        ::close(fd);
        return refuse(why, FileRefusal::notRegularFile);
    }
    // The size is taken once, at open; readMore stops at the end of the file, so a file that
    // shrinks afterwards yields fewer bytes.
    return RegularFile(fd, uint64_t(st.st_size));
}

// Setting the moved-from descriptor to -1 keeps its destructor from closing the file a second
// time.
RegularFile::RegularFile(RegularFile&& other) noexcept : fd_(other.fd_), size_(other.size_) { other.fd_ = -1; }

RegularFile::~RegularFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool RegularFile::readMore(std::vector<uint8_t>& bytes, std::size_t n)
{
    // The vector is grown first and trimmed afterwards; on any failure it keeps the bytes read so
    // far. For example, 10 bytes plus n=100 resizes to 110, and EOF after 40 bytes trims to 50.
    const std::size_t start = bytes.size();
    try {
        bytes.resize(start + n);
    } catch (const std::bad_alloc&) {
        bytes.resize(start);
        return false;
    } catch (const std::length_error&) {
        bytes.resize(start);
        return false;
    }
    std::size_t got = 0;
    while (got < n) {
        const ssize_t r = ::read(fd_, bytes.data() + start + got, n - got);
        // An interrupted read is retried without counting anything.
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0) {
            bytes.resize(start + got);
            return false;
        }
        // End of file is not an error: the loop stops and the shorter result counts as success.
        if (r == 0)
            break;
        got += std::size_t(r);
    }
    bytes.resize(start + got);
    return true;
}

std::optional<std::vector<uint8_t>> readFileBytes(const std::string& path, std::size_t maxBytes, FileRefusal* why)
{
    auto file = RegularFile::open(path, why);
    if (!file)
        return std::nullopt;
    // The size is checked against the bound before any allocation, so an oversized file takes no
    // memory.
    if (file->size() > maxBytes)
        return refuse(why, FileRefusal::tooLarge);
    std::vector<uint8_t> bytes;
    // The cast fits because the size is at most maxBytes at this point.
    if (!file->readMore(bytes, std::size_t(file->size())))
        return refuse(why, FileRefusal::notRead);
    return bytes;
}

std::optional<std::vector<uint8_t>> readFileHead(const std::string& path, std::size_t maxBytes, FileRefusal* why)
{
    auto file = RegularFile::open(path, why);
    if (!file)
        return std::nullopt;
    std::vector<uint8_t> bytes;
    // A 1 GiB file with the 64 KiB default limit reads just 65536 bytes.
    if (!file->readMore(bytes, std::size_t(std::min<uint64_t>(file->size(), maxBytes))))
        return refuse(why, FileRefusal::notRead);
    return bytes;
}

std::optional<std::vector<uint8_t>> readFileInside(const std::string& name, std::size_t maxBytes, FileRefusal* why)
{
    const auto path = resolveInside(name);
    // A name that resolveInside rejects is never opened.
    if (!path)
        return refuse(why, FileRefusal::outsideFolder);
    return readFileBytes(*path, maxBytes, why);
}

std::optional<std::vector<uint8_t>> readFileHeadInside(const std::string& name, std::size_t maxBytes, FileRefusal* why)
{
    const auto path = resolveInside(name);
    if (!path)
        return refuse(why, FileRefusal::outsideFolder);
    return readFileHead(*path, maxBytes, why);
}

} // namespace pomrel
