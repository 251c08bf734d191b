/*
 * Holds a sheet's frames, animations and sprite types, answers searches over them, and mirrors the
 * size and, on request, the pixels of its atlas's texture. The atlas is kept as an object id and
 * looked up on each use, so the texture and material getters give null when there is none. Setting
 * the atlas ends in followTexture(), the one place here that writes the size and the pixels.
 */
#include "quern/engine/sprites/sprite_sheet_base.h"

#include "quern/core/grid2.h"
#include "quern/core/string_tools.h"
#include "quern/engine/sprites/sprite_atlas_asset.h"

namespace quern {
namespace {

// Goes through the list in order, so the first of several equal names wins. The test gets a
// reference, so the list must hold no null entries.
template <class T, class Test>
Handle<T> firstOf(const std::vector<std::shared_ptr<T>>& list, Test matches) {
    const auto found = std::ranges::find_if(list, [&](const auto& entry) { return matches(*entry); });
    return found == list.end() ? nullptr : found->get();
}

}  // namespace

// The atlas, the texture size and the pixels stay, so a definition can be read again without
// setting the atlas anew.
void spriteSheetBase::clear() {
    _spriteTypes.clear();
    _animations.clear();
    _frames.clear();
}

Handle<spriteAtlasAsset> spriteSheetBase::spriteAtlas() const {
    return static_cast<spriteAtlasAsset*>(_atlas.get());
}

void spriteSheetBase::setSpriteAtlas(const Handle<spriteAtlasAsset>& atlas) {
    _atlas = atlas.objectId();
    followAtlasTexture();
}

Handle<engine::Texture> spriteSheetBase::sheetTexture() const {
    const auto atlas = spriteAtlas();
    return atlas ? atlas->mainTexture() : nullptr;
}

Handle<engine::Material> spriteSheetBase::getMaterial(int index) const {
    const auto atlas = spriteAtlas();
    return atlas ? atlas->getMaterial(index) : nullptr;
}

// Without `keepPixelsInMemory` this passes null on, which drops a copy left from before and keeps
// the old size.
void spriteSheetBase::updateTextureProperties(const Handle<engine::Texture>& texture) {
    followTexture(keepPixelsInMemory ? texture : nullptr);
}

void spriteSheetBase::followAtlasTexture() {
    followTexture(sheetTexture());
}

void spriteSheetBase::followTexture(const Handle<engine::Texture>& texture) {
    // The old copy goes before the null check, so a sheet without a texture has no pixels but
    // still its last size.
    _pixels.reset();
    if (!texture) return;

    _textureSize = texture->size();
    if (keepPixelsInMemory) {
        _pixels = createGrid({texture->width(), texture->height()}, sharedArray<engine::Color32>(texture->pixels()));
    }
}

spriteFrameReference spriteSheetBase::checkedReference(int index) {
    // With 10 frames, -1 to 9 pass and 10 throws.
    if (index < -1 || index >= _frames.count) throwIndexOutOfRange(index, _frames.count);
    return toReference(index);
}

spriteFrameReference spriteSheetBase::findFrame(std::string_view id) {
    const int index = _frames.indexOf(id);
    return index < 0 ? spriteFrameReference::nullFrame : toReference(index);
}

spriteFrameReference spriteSheetBase::pickFrame(point2 pixel) {
    const int index = _frames.pickFrame(pixel);
    return index < 0 ? spriteFrameReference::nullFrame : toReference(index);
}

Handle<spriteType> spriteSheetBase::findSpriteType(std::string_view name) const {
    return firstOf(_spriteTypes, [&](const spriteType& type) { return type.name() == name; });
}

// The type's name must be the tail of the search text, not the reverse: "units.tank" finds a type
// named "tank".
Handle<spriteType> spriteSheetBase::findSpriteTypeEndsWith(std::string_view search) const {
    return firstOf(_spriteTypes, [&](const spriteType& type) { return search.ends_with(type.name()); });
}

Handle<spriteType> spriteSheetBase::getSprite(int index) const {
    return index >= 0 && index < std::ssize(_spriteTypes) ? _spriteTypes[index].get() : nullptr;
}

void spriteSheetBase::searchSprites(std::string_view text, bool ignoreCase,
                                    std::vector<Handle<spriteType>>& result) const {
    for (const auto& type : _spriteTypes) {
        const std::string& name = type->name();
        if (ignoreCase ? stringTools::containsAnyCase(name, text) : name.find(text) != std::string::npos) {
            result.emplace_back(type.get());
        }
    }
}

Handle<spriteAnimation> spriteSheetBase::findSpriteAnimation(std::string_view id) const {
    return firstOf(_animations, [&](const spriteAnimation& animation) { return animation.id() == id; });
}

// Compares addresses, not ids, so an animation of another sheet gives -1 even if its id is the
// same.
int spriteSheetBase::indexOfAnimation(const Handle<spriteAnimation>& animation) const {
    const auto found = std::ranges::find(_animations, animation.get(), &std::shared_ptr<spriteAnimation>::get);
    return found == _animations.end() ? -1 : static_cast<int>(found - _animations.begin());
}

Vector2 spriteSheetBase::getSizeWorld(Vector2 uvSize, int layer) const {
    // On a texture 256 pixels wide, a UV width of 0.5 is 128 pixels; a layer scale of 0.01 makes
    // that 1.28 units.
    return engine::scale(_textureSize, uvSize) * spriteType::getSizeScale(layer);
}

void spriteSheetBase::fromXml(const xmlNode& node, const std::string& name) {
    _name = name;
    fromXml(node);
    // Set a second time because the virtual fromXml() may replace the name, as spriteTileSheet
    // does with the node's own attribute.
    _name = name;
}

}  // namespace quern
