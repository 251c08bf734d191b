/*
 * Loads a picture's outline and fill reference by name and holds them until the next Load or
 * Unload. The reference stays an image that can be read pixel by pixel, while the outline becomes
 * a texture.
 */
#include "games/puzzle/paint/paint_fill_set.h"

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/platform/log.h"

namespace tovemark {

namespace {

/// Empty when there is none.
engine::Image loadImage(const std::string& name) {
    const std::string path = std::string(PaintFillSet::RootPath) + name;
    const auto file = engine::Resources::load<engine::TextAsset>(path);
    // A file that is there but cannot be decoded ends up like a missing one, with the same
    // warning.
    auto image = file ? engine::decodeImage(file->bytes()) : std::nullopt;
    engine::destroyNow(file);
    if (!image) engine::logWarning("Missing resource at path: " + path);
    return std::move(image).value_or(engine::Image());
}

}  // namespace

void PaintFillSet::describe(engine::TypeBuilder<PaintFillSet>& type) {
    type.field("ResourcePath", &PaintFillSet::ResourcePath).field("UseColorMap", &PaintFillSet::UseColorMap);
}

void PaintFillSet::Load() {
    Unload();
    engine::Image outline = loadImage(ResourcePath + "_outline");
    // The outline has to be copied here, before the next line moves its pixels into the texture.
    _reference = UseColorMap ? loadImage(ResourcePath + "_color") : outline;
    if (!outline.pixels.empty()) _topLayer = engine::create<engine::Texture>(std::move(outline));
}

void PaintFillSet::Unload() {
    _reference = {};
    engine::destroy(std::exchange(_topLayer, nullptr));
}

}  // namespace tovemark
