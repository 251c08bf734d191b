/*
 * Decides where a film is fetched from and whether its stored copy can be used. Callers turn a
 * film id into a file name, and that name leads to the address at the source, the path in the data
 * folder and the preference key that holds the copy's size. `keep` writes that size,
 * `verifyLocalCopy` compares it with the file and `deleteLocalCopy` removes both, so the file and
 * its size have to change together.
 */
#include "media/film_store.h"

#include <fmt/format.h>

#include "app/popups/popup_dialog.h"
#include "engine/assets/resources.h"
#include "engine/platform/application.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "quern/localization/language_database.h"

namespace tovemark::filmStore {

namespace fs = std::filesystem;
using engine::Application;
using engine::Preferences;

namespace {

constexpr float messageSeconds = 4;

// Keyed by file name, so the copy in each language has a size entry of its own.
std::string sizeKey(std::string_view fileName) {
    return fmt::format("MovieSize.{}", fileName);
}

/// As text, because a film may be larger than an int counts. Empty when there is no such file.
std::string sizeOf(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    return error ? "" : std::to_string(size);
}

}  // namespace

std::string source() {
    const fs::path setting = Application::dataFolder() / "film-source.txt";
    std::error_code error;
    if (!fs::exists(setting, error)) return (fs::path(engine::Resources::folders().back()) / "films").string();
    std::string line = engine::readTextFile(setting).value_or("");
    line = line.substr(0, line.find('\n'));
    // For " /srv/films/ " this leaves " /srv/films", and the next line takes off the leading
    // blank. Without the slash at the end, `addressOf` can put in its own.
    line.erase(line.find_last_not_of(" \t\r/") + 1);
    return line.erase(0, line.find_first_not_of(" \t"));
}

std::optional<std::string_view> sourceProblem() {
    const std::string base = source();
    std::error_code error;
    // A folder needs no network, so it only has to exist, and an error while looking counts as
    // absent.
    if (!engine::isWebAddress(base)) return fs::is_directory(base, error) ? std::nullopt : std::optional("NoServer");
    if (Application::internetReachability() == engine::Reachability::NotReachable) return "NoNetwork";
    return {};
}

std::string_view messageFor(engine::FetchError error) {
    if (error == engine::FetchError::CannotWrite) return "NoRoom";
    return error == engine::FetchError::Unreachable ? "NoServer" : "ServerProblem";
}

void report(std::string_view message) {
    popupDialog::showPopup(message, messageSeconds, true);
}

std::string fileName(std::string_view id) {
    const bool swedish = quern::languageDatabase::CurrentLanguage() == quern::SystemLanguageExtended::Swedish;
    return fmt::format("{}_{}_720P.mp4", id, swedish ? "sv" : "en");
}

std::string addressOf(std::string_view fileName) {
    return fmt::format("{}/movies_plix_razi_toy/{}", source(), fileName);
}

fs::path localFile(std::string_view fileName) {
    return Application::dataFolder() / fileName;
}

bool verifyLocalCopy(std::string_view fileName) {
    const std::string size = sizeOf(localFile(fileName));
    if (size.empty()) return false;
    // No size is no sign of damage: the store may not have been read yet, or the app ended before it was written.
    if (!Preferences::hasKey(sizeKey(fileName))) return false;
    // With "1000" remembered, a file of 400 bytes gives "400" and goes on to the deletion.
    if (size == Preferences::getString(sizeKey(fileName))) return true;
    deleteLocalCopy(fileName);
    return false;
}

bool keep(const fs::path& download, std::string_view fileName) {
    std::error_code error;
    fs::rename(download, localFile(fileName), error);
    // The size is read from the file in its final place, and only after the move has succeeded, so
    // a failed move records nothing.
    if (!error) Preferences::setString(sizeKey(fileName), sizeOf(localFile(fileName)));
    return !error;
}

void deleteLocalCopy(std::string_view fileName) {
    std::error_code ignored;
    fs::remove(localFile(fileName), ignored);
    Preferences::deleteKey(sizeKey(fileName));
}

}  // namespace tovemark::filmStore
