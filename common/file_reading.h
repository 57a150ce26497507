// Reading whole files, or their first bytes, for the loaders. Only regular
// files are read: a folder, a device or a FIFO is refused like a missing file
// (opening never waits for a writer), and every read is bounded, so a file
// that is larger than its format can be is refused before memory is taken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pomrel {

// The bound for files whose format gives none of its own.
inline constexpr std::size_t kDefaultReadLimit = std::size_t(64) << 20;
// What the header readers take from the front of a file: far more than any
// header the tools write, and still cheap when the file itself is huge.
inline constexpr std::size_t kHeaderReadLimit = std::size_t(64) << 10;

// Why a read gave nothing, for the log of the game, which tells each refusal
// of a name read from a data file.
enum class FileRefusal {
    none,
    // Missing, or failing for a reason of the system's (a read error, no permission).
    notRead,
    // The name is not plain, or leads out of its folder through a link.
    outsideFolder,
    notRegularFile,
    tooLarge,
};

// The refusal as the log says it ("outside its folder", "not a regular
// file", "too large"); empty for none and notRead.
std::string_view refusalText(FileRefusal refusal);

// An open regular file, read from its start onwards. Closed when destroyed.
class RegularFile {
public:
    // Nothing when the path cannot be opened or is not a regular file; `why`,
    // when given, then tells which.
    static std::optional<RegularFile> open(const std::string& path, FileRefusal* why = nullptr);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&&) = delete;
    ~RegularFile();

    // The size when the file was opened.
    uint64_t size() const { return size_; }
    // Appends up to n further bytes to `bytes`; false on a read error or when
    // memory runs out. Stops early at the end of the file.
    bool readMore(std::vector<uint8_t>& bytes, std::size_t n);

private:
    RegularFile(int fd, uint64_t size) : fd_(fd), size_(size) {}
    int fd_;
    uint64_t size_;
};

// The whole file; nothing when it is missing, not a regular file, larger
// than maxBytes or cannot be read. The path is used as given (resolve it first).
// Each reader sets `why`, when given, when it gives nothing.
std::optional<std::vector<uint8_t>> readFileBytes(const std::string& path, std::size_t maxBytes = kDefaultReadLimit,
                                                  FileRefusal* why = nullptr);

// readFileBytes for a name read from a data file: nothing when the name
// leads out of the working directory (see resolveInside).
std::optional<std::vector<uint8_t>> readFileInside(const std::string& name, std::size_t maxBytes,
                                                   FileRefusal* why = nullptr);

// At most the first maxBytes of the file, however large it is; nothing when
// it is missing, not a regular file or cannot be read.
std::optional<std::vector<uint8_t>> readFileHead(const std::string& path, std::size_t maxBytes = kHeaderReadLimit,
                                                 FileRefusal* why = nullptr);

// readFileHead for a name read from a data file.
std::optional<std::vector<uint8_t>> readFileHeadInside(const std::string& name, std::size_t maxBytes = kHeaderReadLimit,
                                                       FileRefusal* why = nullptr);

} // namespace pomrel
