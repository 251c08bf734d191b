/*
 * Finds the checkout through a path fixed at compile time and the baked resources beside the
 * running executable, and swaps two paths through a Linux call.
 */
#include "tests/support/folders.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <system_error>

#include "engine/platform/application.h"

namespace test {

std::filesystem::path sourceFolder() {
    return TOVEMARK_SOURCE_FOLDER;
}

std::filesystem::path bakedResources() {
    return engine::executableFolder() / "resources";
}

void exchange(const std::filesystem::path& a, const std::filesystem::path& b) {
    // RENAME_EXCHANGE needs both paths to exist, on one file system.
    if (renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) != 0)
        throw std::filesystem::filesystem_error("cannot exchange", a, b,
                                                std::error_code(errno, std::generic_category()));
}

}  // namespace test
