#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// New values by key; an empty one deletes its key.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>>;

/// Reads a store. A missing file is an empty store, and so is a damaged one, which is renamed.
PreferenceMap readPreferenceFile(const std::filesystem::path& file);

/// Applies all the changes or, throwing `std::runtime_error`, none.
void writePreferenceFile(const std::filesystem::path& file, const PreferenceChanges& changes);

}  // namespace engine
