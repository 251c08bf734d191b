#pragma once

#include <cstdint>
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

/// Tells a store from another put in its place, and from itself as something else left it: the file, and the count of
/// changes that SQLite keeps in its header, which every transaction that writes takes up by one.
struct PreferenceFileMark {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint32_t changes = 0;
    bool hasTable = false;

    bool operator==(const PreferenceFileMark&) const = default;
};

/// A store that is not the one the writer read: removed, emptied, replaced, damaged or changed by something else.
struct PreferenceFileChanged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads a store, waiting a few seconds for another process that holds it. A missing file with nothing beside it is an
/// empty store, and so is one without the preferences table while no good copy lies beside it. A damaged one, or one
/// missing or without the table beside a good copy, as a file whose data never reached the disk is left, is kept aside,
/// and the last good copy, if there is one, takes its place in one step; else the store starts empty. A store that a
/// run cut short made to take the place of another, and left under its own name, is put in place. Throws
/// `PreferencesUnreadable`, with the reason, when the store could not be opened. `mark`, if given, is set to the mark
/// of what was read.
PreferenceMap readPreferenceFile(const std::filesystem::path& file, std::optional<PreferenceFileMark>* mark = nullptr);

/// Applies all the changes or, throwing `std::runtime_error`, none, and gives the mark of the store after them. With
/// `expected`, a store that no longer bears that mark takes none of them: `PreferenceFileChanged` says how it differs.
PreferenceFileMark writePreferenceFile(const std::filesystem::path& file, const PreferenceChanges& changes,
                                       const std::optional<PreferenceFileMark>& expected = std::nullopt);

/// Writes all that a store is to hold into it, as after `PreferenceFileChanged`, and gives its mark. A damaged one is
/// kept aside first, and a new store that holds all of it takes its place in one step.
PreferenceFileMark rewritePreferenceFile(const std::filesystem::path& file, const PreferenceChanges& everything);

/// Whether the store in `file` still bears the mark `expected`, as far as can be told without writing it: one held by
/// another process is taken to, and a damaged one is not.
bool bearsPreferenceFileMark(const std::filesystem::path& file, const PreferenceFileMark& expected);

/// Where the last good copy of a store is kept.
std::filesystem::path goodPreferenceCopy(const std::filesystem::path& file);

/// Copies a store that passes its integrity check and holds the preferences table over its last good copy, whole or
/// not at all. False, with the reason logged, when it is not whole, lacks the table, no longer bears the mark
/// `expected` of what was read, or cannot be copied.
bool keepGoodPreferenceCopy(const std::filesystem::path& file,
                            const std::optional<PreferenceFileMark>& expected = std::nullopt);

}  // namespace engine
