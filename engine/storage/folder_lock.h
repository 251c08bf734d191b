#pragma once

#include <filesystem>
#include <stdexcept>

namespace engine {

/// Another process holds the folder.
struct FolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Keeps other processes out of a folder for as long as it lives, through a lock on a file in it. The system lets go
/// of the lock when the process ends, however it ends, so a killed app leaves nothing behind that holds the next.
class FolderLock {
public:
    /// Makes the folder if need be. Throws `FolderInUse` when another process holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// The file that carries the lock.
    static constexpr const char* fileName = ".lock";

private:
    int file_ = -1;
};

}  // namespace engine
