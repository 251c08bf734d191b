#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

/// Stands before every operation that changes a file of the preferences: each write, sync, truncation and removal that
/// SQLite makes, and each copy, link, rename and removal of the storage layer's own. Tests stop the process at each one
/// in turn, to see that a kill at any moment leaves the child's work whole. It may be called from any thread.
using FileOperationHook = std::function<void(std::string_view operation, const std::filesystem::path& file)>;

/// Set it while no store is open, and an empty one ends it.
void setFileOperationHook(FileOperationHook hook);

/// Calls the hook, if one is set, with the operation about to be made on `file`.
void beforeFileOperation(std::string_view operation, const std::filesystem::path& file);

/// The name of the SQLite file system that calls the hook, or null, for the usual one, while no hook is set.
const char* hookedFileSystem();

}  // namespace engine
