#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The whole content of a file, or nothing if it cannot be read.
std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& path);
std::optional<std::string> readTextFile(const std::filesystem::path& path);

/// Replaces a file whole or not at all, making its folder if need be.
/// A failure is logged as an error, gives false and leaves the old content.
bool writeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
bool writeTextFile(const std::filesystem::path& path, std::string_view text);

/// What writes meet. Tests set a fault to see what the app does when the disk is full or the data folder read-only;
/// every write through this layer, of files and of the preferences, then fails as the real fault would make it.
enum class DiskFault { None, Full, ReadOnly };
void simulateDiskFault(DiskFault fault);
DiskFault simulatedDiskFault();

/// A fresh folder that is removed, with all it holds, when this object dies.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace engine
