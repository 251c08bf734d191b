#include "tests/support/folders.h"

namespace test {

std::filesystem::path sourceFolder() {
    return TOVEMARK_SOURCE_FOLDER;
}

}  // namespace test
