// Any bytes as the preference store that the app opens at start.

#include <filesystem>
#include <fstream>

#include "engine/storage/preferences.h"
#include "tests/fuzz/fuzzing.h"

namespace {

namespace fs = std::filesystem;
using engine::Preferences;

constexpr std::string_view key = "Fuzz.Probe";

}  // namespace

void fuzz::tryInput(std::string_view input) {
    // Afresh each time, since a damaged store is set aside beside it.
    const fs::path folder = dataFolder() / "store";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "preferences.db";
    std::ofstream(file, std::ios::binary).write(input.data(), static_cast<std::streamsize>(input.size()));

    Preferences::open(file);
    Preferences::getInt("Garage.Brolf");
    Preferences::getString("Language");
    const int written = Preferences::getInt(key) == 1 ? 2 : 1;
    Preferences::setInt(key, written);
    require(Preferences::flush(), "A store that was opened takes changes.");
    Preferences::close();

    Preferences::open(file);
    require(Preferences::getInt(key) == written, "What was written is there when the store opens again.");
    Preferences::close();
}
