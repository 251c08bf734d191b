#pragma once

// Where films come from, and where their downloaded copies lie.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/address.h"

namespace tovemark::filmStore {

/// How long a source may stay silent before the fetch or the stream fails.
inline int timeoutSeconds = 15;

/// The one setting: the first line of "film-source.txt" in the data folder, which is an HTTP(S) address or a folder.
/// Without that file it is the folder of the packaged films.
std::string source();
/// The language key of what stands in the way of using the source, if anything does.
std::optional<std::string_view> sourceProblem();
/// The language key that tells of a failed fetch.
std::string_view messageFor(engine::FetchError error);
/// Tells the user in the error popup.
void report(std::string_view message);

/// The film's file in the current language, such as "duckling_en_720P.mp4".
std::string fileName(std::string_view id);
std::string addressOf(std::string_view fileName);

std::filesystem::path localFile(std::string_view fileName);
/// Whether the local copy is whole. One that is not is deleted; one whose size the store does not know is left.
bool verifyLocalCopy(std::string_view fileName);
/// Moves a finished download into place and remembers its size. False when that fails.
bool keep(const std::filesystem::path& download, std::string_view fileName);
void deleteLocalCopy(std::string_view fileName);

}  // namespace tovemark::filmStore
