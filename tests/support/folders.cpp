#include "tests/support/folders.h"

#include "engine/platform/application.h"

namespace test {

std::filesystem::path sourceFolder() {
    return TOVEMARK_SOURCE_FOLDER;
}

std::filesystem::path bakedResources() {
    return engine::executableFolder() / "resources";
}

}  // namespace test
