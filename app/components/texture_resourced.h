#pragma once

#include <string>
#include <string_view>

#include "engine/assets/text_asset.h"
#include "engine/graphics/texture.h"
#include "quern/engine/component_extended.h"

namespace tovemark {

/// Loads the main texture of its renderer's material on demand, so that a large picture is held only while it shows.
class textureResourced : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<textureResourced>& type);

    /// The material's main texture, or none.
    engine::Handle<engine::Texture> Texture() const;

    /// Loads `ResourcePath`; throws when nothing is there, and only warns when a texture is set already.
    void LoadResource();
    /// Switches to another path.
    void LoadResource(std::string_view path);
    void UnloadResource();
    /// That of a quad on its object, which makes one on demand, also before it has woken.
    engine::Handle<engine::Renderer> renderer() const override;

    std::string ResourcePath;
    bool LoadOnAwake = false;
    bool FromBytes = false;  ///< Decodes a texture of its own, with the three settings below.
    engine::TextureFormat Format = engine::TextureFormat::Rgba32;
    engine::FilterMode Filter = engine::FilterMode::Bilinear;
    engine::TextureWrap Wrap = engine::TextureWrap::Clamp;

private:
    void onWake() override;
};

/// Gives its renderer's shared material a picture that is stored as the bytes of an image file.
class SplashLoader : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<SplashLoader>& type);

    /// Decodes the picture unless the material has one. It runs by itself on the first frame, and works on templates.
    void CreateTexture();

    engine::Handle<engine::TextAsset> TextureAsset;
    engine::Handle<engine::TextAsset> MaskAsset;  ///< A second picture, for the material's "_MaskTexture".
    bool UseAlpha = true;
    engine::TextureWrap Wrap = engine::TextureWrap::Clamp;
    bool checkdoneBool = false;  ///< `CreateTexture` has run to its end.

private:
    void onFirstFrame() override { CreateTexture(); }
};

}  // namespace tovemark
