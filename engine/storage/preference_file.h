#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// New values by key; an empty one deletes its key.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>>;

/// A store that could not be opened: busy past the wait, not ours to read, on a failing disk. It may hold what a
/// child made, so nothing is written to it until it has been read.
struct PreferencesUnreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads a store, waiting a few seconds for another process that holds it. A missing file is an empty store, and so is
/// one without the preferences table while no good copy lies beside it. A damaged one, or one without the table
/// beside a good copy, as a file whose data never reached the disk is left, is renamed, and the last good copy, if
/// there is one, takes its place; else the store starts empty. Throws `PreferencesUnreadable`, with the reason, when
/// the store could not be opened.
PreferenceMap readPreferenceFile(const std::filesystem::path& file);

/// Applies all the changes or, throwing `std::runtime_error`, none.
void writePreferenceFile(const std::filesystem::path& file, const PreferenceChanges& changes);

/// Where the last good copy of a store is kept.
std::filesystem::path goodPreferenceCopy(const std::filesystem::path& file);

/// Copies a store that passes its integrity check and holds the preferences table over its last good copy, whole or
/// not at all. False, with the reason logged, when it is not whole, lacks the table or cannot be copied.
bool keepGoodPreferenceCopy(const std::filesystem::path& file);

}  // namespace engine
