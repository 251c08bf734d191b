/*
 * Turns image files held as bytes into textures and hands them to sprites or materials. The
 * single-picture component and the frame animation decode their own files, while the manager
 * shares decoded textures between callers that ask for the same file during the first frame. The
 * animation decodes everything up front, then fills its mirrored half, and from there on only
 * steps an index.
 */
#include "games/arcade/common/image_bytes.h"

#include <fmt/format.h>

#include "app/components/app_utils.h"
#include "engine/assets/resources.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/platform/log.h"

namespace tovemark {

using appUtils::decodeTexture;
using engine::Sprite;
using engine::TextureFormat;

namespace {

// A texture that is missing gives an empty sprite, so callers can pass a decoding result straight
// in. A 256 by 128 picture gets the rectangle 1, 1, 255, 127, with its pivot in the middle.
Handle<Sprite> makeSprite(const Handle<engine::Texture>& texture, float width, float height, float pixelsPerUnit) {
    if (!texture) return {};
    return engine::create<Sprite>(texture, engine::Rect{1, 1, width - 1, height - 1}, engine::Vector2{0.5f, 0.5f},
                                  pixelsPerUnit);
}

}  // namespace

void Spriteloader::describe(engine::TypeBuilder<Spriteloader>& type) {
    type.alias("Spriteloader")
        .field("TextureAsset", &Spriteloader::TextureAsset)
        .field("width", &Spriteloader::width)
        .field("higth", &Spriteloader::higth)
        .field("PixeltoPlinths", &Spriteloader::PixeltoPlinths);
}

void Spriteloader::Load() {
    if (!TextureAsset) return;
    // Taking the file out of the field is what makes a second call return at once, for instance
    // the first-frame call after an early one.
    SplashTexture = decodeTexture(std::exchange(TextureAsset, nullptr));
    sceneObject().getComponent<engine::SpriteRenderer>()->setSprite(
        makeSprite(SplashTexture, width, higth, PixeltoPlinths));
    engine::destroy(this);
}

Handle<engine::Texture> TextureResourceManager::findOrLoadTexture(const Handle<engine::TextAsset>& asset) {
    for (const auto& [file, texture] : _cache) {
        // Entries whose file was forgotten hold null, and the first test keeps them from matching
        // a null request.
        if (file && file == asset) return texture;
    }
    return _cache.emplace_back(asset, decodeTexture(asset)).second;
}

engine::Routine TextureResourceManager::forgetFiles() {
    // Waiting for the end of the frame lets components that start in the same frame still share
    // textures.
    co_await engine::endOfFrame();
    // Only the file handles are dropped, so that the sweep can release the files; the textures
    // stay listed because onDisable() has to destroy them.
    for (auto& [file, texture] : _cache) file = nullptr;
    engine::Resources::sweepUnused();
}

void TextureResourceManager::onDisable() {
    for (const auto& [file, texture] : std::exchange(_cache, {})) engine::destroy(texture);
}

void SpriteAnimatedBytes::describe(engine::TypeBuilder<SpriteAnimatedBytes>& type) {
    using self = SpriteAnimatedBytes;
    type.field("SList", &self::SList)
        .field("MAList", &self::MAList)
        .field("TAssetList", &self::TAssetList)
        .field("IsSprite", &self::IsSprite)
        .field("GoBAF", &self::GoBAF)
        .field("SkipLast", &self::SkipLast)
        .field("SpriteiD", &self::SpriteiD)
        .field("SwitchTime", &self::SwitchTime)
        .field("PixelToUnits", &self::PixelToUnits)
        .field("Width", &self::Width)
        .field("Hiegth", &self::Hiegth)
        .field("AutoUnload", &self::AutoUnload)
        .field("DEBUGMODE", &self::DEBUGMODE);
}

void SpriteAnimatedBytes::onFirstFrame() {
    OldSwtich = SwitchTime;
    // The list only grows here: extra slots beyond the files are the room that mirrorFrames()
    // fills, which is why decoding comes first.
    if (IsSprite && SList.size() < TAssetList.size()) SList.resize(TAssetList.size());
    for (std::size_t i = 0; i < TAssetList.size(); ++i) decodeFrame(i);
    if (GoBAF) mirrorFrames();
}

// A missing file is logged and leaves its slot as it was. In material mode there must be a
// material for each file that is present, or at() throws.
void SpriteAnimatedBytes::decodeFrame(std::size_t index) {
    const Handle<engine::TextAsset>& file = TAssetList[index];
    if (!file) return engine::logError("Couldn't load " + name());
    if (!IsSprite)
        return MAList.at(index)->setMainTexture(decodeTexture(file, TextureFormat::Rgb24, engine::TextureWrap::Repeat));
    SList[index] = makeSprite(decodeTexture(file, TextureFormat::Rgb24), Width, Hiegth, PixelToUnits);
    if (SList[index]) SList[index]->setName(file->name());
}

void SpriteAnimatedBytes::mirrorFrames() {
    for (std::size_t i = 0; IsSprite && i < SList.size() / 2; ++i) {
        Handle<Sprite>& slot = SList[SList.size() - 1 - i];
        // Only empty slots are filled. Three files in six slots play as 0 1 2 2 1 0; with
        // SkipLast, four files in six slots play as 0 1 2 3 2 1.
        if (!slot) slot = SList[SkipLast ? i + 1 : i];
    }
    for (std::size_t i = 0; !IsSprite && i < MAList.size() / 2; ++i) {
        MAList[MAList.size() - 1 - i]->setMainTexture(MAList[i]->mainTexture());
    }
}

void SpriteAnimatedBytes::onFrame() {
    SwitchTime -= engine::Time::delta();
    // While the interval is too long the countdown keeps falling, so a shorter one set later
    // switches the frame at once.
    if (SwitchTime >= 0 || OldSwtich > longestInterval) return;
    SwitchTime = OldSwtich;

    const auto mesh = sceneObject().getComponent<engine::MeshRenderer>();
    const auto sprite = sceneObject().getComponent<engine::SpriteRenderer>();
    if (DEBUGMODE)
        engine::logInfo(fmt::format("{} {} {}", mesh ? "True" : "False", sprite ? "True" : "False", SpriteiD));
    if (sprite) {
        // When both renderers exist the sprite one wins. An empty list makes at() throw before the
        // modulo could divide by zero.
        sprite->setSprite(SList.at(SpriteiD));
        SpriteiD = (SpriteiD + 1) % static_cast<int>(SList.size());
    } else if (mesh) {
        mesh->setSharedMaterial(MAList.at(SpriteiD));
        SpriteiD = (SpriteiD + 1) % static_cast<int>(MAList.size());
    }
}

void SpriteAnimatedBytes::onDestroy() {
    for (const auto& material : MAList) {
        if (AutoUnload && material) engine::destroy(material->mainTexture());
    }
}

}  // namespace tovemark
