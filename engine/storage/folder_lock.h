#pragma once

#include <filesystem>
#include <stdexcept>

namespace engine {

/// The folder's lock cannot be taken: another process holds it, or something in the folder keeps it from being taken,
/// which may as well be another copy that cannot be seen. Either way the folder must not be written.
struct FolderInUse : std::runtime_error {
    FolderInUse(const std::string& what, bool held) : std::runtime_error(what), held(held) {}

    bool held;  ///< Another process holds the lock, as the system tells.
};

/// Keeps other processes out of a folder for as long as it lives, through a lock on a file in it. The system lets go
/// of the lock when the process ends, however it ends, so a killed app leaves nothing behind that holds the next.
class FolderLock {
public:
    /// Makes the folder if need be. Throws `FolderInUse` when the lock cannot be taken, for whatever reason.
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
