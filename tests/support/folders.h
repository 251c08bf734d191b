#pragma once

#include <filesystem>

namespace test {

/// The root of the checkout.
std::filesystem::path sourceFolder();

/// What the build has baked from content/.
std::filesystem::path bakedResources();

/// Puts each in the other's place at once, so that neither path is ever missing: a store that the app tries meanwhile
/// would take a missing one for a new, empty one. Throws if it cannot.
void exchange(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace test
