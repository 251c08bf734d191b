/*
 * Holds an exclusive `flock` on a file in the folder for as long as its descriptor stays open. A
 * constructor that throws never reaches the destructor, so each failure after the open closes the
 * descriptor itself.
 */
#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    // A failure here is left to show itself when the open below fails.
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path path = folder / fileName;
    // `O_CLOEXEC` keeps a program started from this process from inheriting the descriptor and,
    // with it, the lock.
    constexpr int flags = O_CLOEXEC | O_NOFOLLOW;
    file_ = ::open(path.c_str(), O_RDWR | O_CREAT | flags, 0666);
    // On a disk that has become read-only the lock that is there can still be taken; the saves will say the rest.
    if (file_ < 0 && (errno == EROFS || errno == EACCES)) file_ = ::open(path.c_str(), O_RDONLY | flags);
    if (file_ < 0)
        throw FolderInUse(fmt::format("{} cannot be opened: {}", path.string(), std::strerror(errno)), false);
    struct stat kind {};
    if (::fstat(file_, &kind) != 0 || !S_ISREG(kind.st_mode)) {
        ::close(std::exchange(file_, -1));
        throw FolderInUse(fmt::format("{} is not a file", path.string()), false);
    }
    if (::flock(file_, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because `close` may change `errno`.
        const int reason = errno;
        ::close(std::exchange(file_, -1));
        if (reason == EWOULDBLOCK)
            throw FolderInUse(fmt::format("{} is in use by another process", folder.string()), true);
        throw FolderInUse(fmt::format("{} cannot be locked: {}", path.string(), std::strerror(reason)), false);
    }
}

FolderLock::~FolderLock() {
    // Closing lets go of the lock; the file itself stays for the next holder.
    if (file_ >= 0) ::close(file_);
}

}  // namespace engine
