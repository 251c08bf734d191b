#pragma once

#include <filesystem>

namespace test {

/// The root of the checkout.
std::filesystem::path sourceFolder();

/// What the build has baked from content/.
std::filesystem::path bakedResources();

}  // namespace test
