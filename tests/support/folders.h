#pragma once

#include <filesystem>

namespace test {

/// The root of the checkout.
std::filesystem::path sourceFolder();

}  // namespace test
