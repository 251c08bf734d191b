#include "games/puzzle/paint/paint_gallery.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/platform/application.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"

namespace tovemark::paintGallery {

using engine::Preferences;

namespace {

constexpr std::string_view countKey = "Paint.Images.Count";
constexpr std::string_view lastKey = "Paint.Images.Last";  // Written only once all slots are in use.

std::filesystem::path pathOf(const std::string& fileName) {
    return engine::Application::dataFolder() / fileName;
}

int storedSlot(std::string_view key) {
    return std::clamp(Preferences::getInt(key), 0, slots);
}

/// A store that was damaged, emptied or replaced knows fewer paintings than the folder holds. Slots fill from 1 up,
/// so the highest file tells the count, and once all are in use the newest tells the slot written last. Without
/// this the next save would go over a painting that the gallery still shows.
void recoverFromFiles() {
    int highest = 0;
    int newest = 0;
    std::filesystem::file_time_type newestTime;
    std::array<std::optional<std::filesystem::file_time_type>, slots + 1> times;
    for (int slot = 1; slot <= slots; ++slot) {
        std::error_code missing;
        const auto time = std::filesystem::last_write_time(pathOf(fileName(slot)), missing);
        if (missing || !std::filesystem::is_regular_file(pathOf(fileName(slot)), missing)) continue;
        highest = slot;
        times[slot] = time;
        if (newest == 0 || time >= newestTime) std::tie(newest, newestTime) = std::pair(slot, time);
    }
    if (highest == 0) return;
    if (Preferences::hasKey(countKey) && storedSlot(countKey) >= highest) {
        // A store put back from an older copy may name a slot written before the newest painting, which the next
        // save would go over: the files tell which is newer. A slot as new as the newest stays as the store says.
        const int last = storedSlot(lastKey);
        if (highest == slots && last != newest && (last == 0 || !times[last] || *times[last] < newestTime))
            Preferences::setInt(lastKey, newest);
        return;
    }

    Preferences::setInt(countKey, highest);
    if (highest == slots) Preferences::setInt(lastKey, newest);
    for (int slot = 1; slot <= highest; ++slot) {
        std::error_code missing;
        if (std::filesystem::is_regular_file(pathOf(fileName(slot)), missing)) Preferences::setInt(fileName(slot), 1);
    }
}

}  // namespace

int count() {
    recoverFromFiles();
    return storedSlot(countKey);
}

std::string fileName(int slot) {
    return "Image" + std::to_string(slot);
}

bool add(const engine::Image& painting) {
    const std::string_view key = count() < slots ? countKey : lastKey;
    const int slot = storedSlot(key) % slots + 1;
    if (!SaveImage(fileName(slot), painting)) return false;
    // The slot now holds the newest painting, also should the store come in late naming another.
    Preferences::edit([key, slot] { Preferences::setInt(key, slot); });
    return true;
}

bool SaveImage(const std::string& fileName, const engine::Image& painting) {
    if (!engine::writeFile(pathOf(fileName), engine::encodePng(painting))) return false;
    Preferences::setInt(fileName, 1);
    return true;
}

engine::Handle<engine::Texture> LoadImage(const std::string& fileName) {
    const auto file = engine::readFile(pathOf(fileName));
    if (!file) return nullptr;

    const auto texture = engine::create<engine::Texture>(2, 2, engine::TextureFormat::Rgb24);
    if (texture->decode(*file)) return texture;
    engine::destroy(texture);
    return nullptr;
}

void DeleteImage(const std::string& fileName) {
    std::error_code alreadyGone;
    std::filesystem::remove(pathOf(fileName), alreadyGone);
    Preferences::setInt(fileName, 0);
}

}  // namespace tovemark::paintGallery
