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

std::optional<RegularFile> RegularFile::open(const std::string& path)
{
    // Without O_NONBLOCK opening a FIFO waits until someone writes to it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) {
        ::close(fd);
        return std::nullopt;
    }
    return RegularFile(fd, uint64_t(st.st_size));
}

RegularFile::RegularFile(RegularFile&& other) noexcept : fd_(other.fd_), size_(other.size_) { other.fd_ = -1; }

RegularFile::~RegularFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool RegularFile::readMore(std::vector<uint8_t>& bytes, std::size_t n)
{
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
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0) {
            bytes.resize(start + got);
            return false;
        }
        if (r == 0)
            break;
        got += std::size_t(r);
    }
    bytes.resize(start + got);
    return true;
}

std::optional<std::vector<uint8_t>> readFileBytes(const std::string& path, std::size_t maxBytes)
{
    auto file = RegularFile::open(path);
    if (!file || file->size() > maxBytes)
        return std::nullopt;
    std::vector<uint8_t> bytes;
    if (!file->readMore(bytes, std::size_t(file->size())))
        return std::nullopt;
    return bytes;
}

std::optional<std::vector<uint8_t>> readFileHead(const std::string& path, std::size_t maxBytes)
{
    auto file = RegularFile::open(path);
    if (!file)
        return std::nullopt;
    std::vector<uint8_t> bytes;
    if (!file->readMore(bytes, std::size_t(std::min<uint64_t>(file->size(), maxBytes))))
        return std::nullopt;
    return bytes;
}

std::optional<std::vector<uint8_t>> readFileInside(const std::string& name, std::size_t maxBytes)
{
    const auto path = resolveInside(name);
    if (!path)
        return std::nullopt;
    return readFileBytes(*path, maxBytes);
}

std::optional<std::vector<uint8_t>> readFileHeadInside(const std::string& name, std::size_t maxBytes)
{
    const auto path = resolveInside(name);
    if (!path)
        return std::nullopt;
    return readFileHead(*path, maxBytes);
}

} // namespace pomrel
