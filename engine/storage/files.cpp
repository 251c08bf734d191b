/*
 * Reads files whole and replaces them by way of a draft. The byte and text readers share one
 * template, and both writers end in `replace`, which goes from draft to fsync to rename and hands
 * back an error code that `writeFile` logs and turns into false. A simulated fault, kept in one
 * atomic, stops a write before it touches the disk.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <fstream>
#include <system_error>

#include "engine/platform/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::atomic<DiskFault> diskFault = DiskFault::None;

// Call it straight after the failing call, since a later one may overwrite `errno`.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

template <typename Bytes>
std::optional<Bytes> readWhole(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;

    Bytes bytes(size, 0);
    std::ifstream file(path, std::ios::binary);
    // An empty file reads as an empty value, not as nothing; one that shrank after its size was
    // taken gives nothing.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::error_code writeAll(int file, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        // A write may take only a part: if 4 of 10 bytes go out, the loop goes on with the last 6.
        // An interrupted call is tried again.
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return lastError();
        if (written > 0) bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    // Without the sync, a power cut after the rename could leave the new name on missing data.
    return ::fsync(file) == 0 ? std::error_code() : lastError();
}

/// Writes a draft beside the file and renames it, which the file system does in one step.
std::error_code replace(const fs::path& path, std::span<const std::uint8_t> bytes) {
    if (diskFault != DiskFault::None) return {diskFault == DiskFault::Full ? ENOSPC : EROFS, std::generic_category()};
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    if (error) return error;

    const std::string draft = path.string() + ".draft";
    // A draft left by a killed run is emptied and used again; a symbolic link under that name
    // makes the open fail.
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (file < 0) return lastError();

    error = writeAll(file, bytes);
    // An earlier error is kept, as it tells the cause.
    if (::close(file) != 0 && !error) error = lastError();
    if (!error) fs::rename(draft, path, error);
    if (error) ::unlink(draft.c_str());
    return error;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> readFile(const fs::path& path) {
    return readWhole<std::vector<std::uint8_t>>(path);
}

std::optional<std::string> readTextFile(const fs::path& path) {
    return readWhole<std::string>(path);
}

bool writeFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
    const std::error_code error = replace(path, bytes);
    if (error) logError(fmt::format("Could not write {}: {}", path.string(), error.message()));
    return !error;
}

bool writeTextFile(const fs::path& path, std::string_view text) {
    return writeFile(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void simulateDiskFault(DiskFault fault) {
    diskFault = fault;
}

DiskFault simulatedDiskFault() {
    return diskFault;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "tovemark-XXXXXX";
    // `mkdtemp` writes the name it chose over the X's in `pattern`.
    if (!::mkdtemp(pattern.data())) throw std::system_error(lastError(), "Could not make a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal goes unreported.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace engine
