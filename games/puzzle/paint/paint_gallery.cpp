#include "games/puzzle/paint/paint_gallery.h"

#include <algorithm>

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

}  // namespace

int count() {
    return storedSlot(countKey);
}

std::string fileName(int slot) {
    return "Image" + std::to_string(slot);
}

bool add(const engine::Image& painting) {
    const std::string_view key = count() < slots ? countKey : lastKey;
    const int slot = storedSlot(key) % slots + 1;
    if (!SaveImage(fileName(slot), painting)) return false;
    Preferences::setInt(key, slot);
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
