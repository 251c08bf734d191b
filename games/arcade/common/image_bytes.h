#pragma once

// Pictures that are stored as the bytes of image files. Their sprites leave out the first row and column.

#include <utility>
#include <vector>

#include "engine/assets/text_asset.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene.h"

namespace tovemark {

using engine::Handle;

/// Gives its object's sprite renderer a picture, and then removes itself.
class Spriteloader : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Spriteloader>& type);

    /// Runs by itself on the first frame; call it to have the picture earlier. Only the first call does anything.
    void Load();

    Handle<engine::TextAsset> TextureAsset;
    Handle<engine::Texture> SplashTexture;
    float width = 0;  ///< The picture's size in pixels.
    float higth = 0;
    int PixeltoPlinths = 100;  ///< Pixels per world unit.

private:
    void onFirstFrame() override { Load(); }
};

/// Decodes each file once for a level, and destroys the textures when it is disabled.
class TextureResourceManager : public engine::Component {
public:
    /// The manager that woke last.
    static inline Handle<TextureResourceManager> instance;

    /// Files are remembered until the end of the first frame; asking for one after that decodes it anew.
    Handle<engine::Texture> findOrLoadTexture(const Handle<engine::TextAsset>& asset);

private:
    void onWake() override { instance = this; }
    void onFirstFrame() override { startRoutine(forgetFiles()); }
    void onDisable() override;
    engine::Routine forgetFiles();

    std::vector<std::pair<Handle<engine::TextAsset>, Handle<engine::Texture>>> _cache;
};

/// A looping frame animation, of sprites on a sprite renderer or of materials on a mesh renderer.
class SpriteAnimatedBytes : public engine::Component {
public:
    /// A longer interval holds the frame.
    static constexpr float longestInterval = 4;

    static void describe(engine::TypeBuilder<SpriteAnimatedBytes>& type);

    /// The seconds between frames, from the next switch on.
    void SetNewSwtichTimmer(float seconds) { OldSwtich = seconds; }
    float GetOldSwtichTimmer() const { return OldSwtich; }

    std::vector<Handle<engine::Sprite>> SList;  ///< May be longer than `TAssetList`, with room for the way back.
    std::vector<Handle<engine::Material>> MAList;
    std::vector<Handle<engine::TextAsset>> TAssetList;
    bool IsSprite = false;
    bool GoBAF = false;     ///< Fills the second half as the mirror of the first.
    bool SkipLast = false;  ///< Leaves the first sprite out of the mirror.
    int SpriteiD = 0;       ///< The next frame.
    float SwitchTime = 0;   ///< Counts down to the next frame; its first value is the interval.
    float PixelToUnits = 100;
    float Width = 0;
    float Hiegth = 0;
    bool AutoUnload = true;  ///< Destroys the materials' textures with the component.
    bool DEBUGMODE = false;

private:
    void onFirstFrame() override;
    void onFrame() override;
    void onDestroy() override;
    void decodeFrame(std::size_t index);
    void mirrorFrames();

    float OldSwtich = 0;
};

}  // namespace tovemark
