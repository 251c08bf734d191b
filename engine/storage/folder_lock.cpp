#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/log.h"

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path path = folder / fileName;
    file_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (file_ < 0) {
        // A folder that cannot even be opened cannot be shared either; the saves will say what is wrong with it.
        logWarning(fmt::format("Could not open {}: {}", path.string(), std::strerror(errno)));
        return;
    }
    if (::flock(file_, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        ::close(std::exchange(file_, -1));
        if (reason == EWOULDBLOCK) throw FolderInUse(fmt::format("{} is in use by another process", folder.string()));
        logWarning(fmt::format("Could not lock {}: {}", path.string(), std::strerror(reason)));
    }
}

FolderLock::~FolderLock() {
    if (file_ >= 0) ::close(file_);
}

}  // namespace engine
