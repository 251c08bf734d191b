#pragma once

#include "engine/assets/text_asset.h"
#include "engine/graphics/texture.h"
#include "quern/core/serialization.h"
#include "quern/engine/resources/resource.h"

namespace quern {

/// Where one resolution of an atlas's texture comes from: the first of its three sources that is set.
class textureReference : public iResource, public iBinarySerializable {
public:
    static constexpr int BIN_VERSION = 1;

    static void describe(engine::TypeBuilder<textureReference>& type);

    /// Read a mode from a record; they throw for a number that is none.
    static engine::FilterMode readFilterMode(binaryReader& reader);
    static engine::TextureWrap readWrapMode(binaryReader& reader);

    /// The name or path of its source.
    std::string id() const override;

    const engine::Handle<engine::Texture>& LoadedImage() const { return _loadedImage; }
    /// The same, except that the editor loads it on demand.
    const engine::Handle<engine::Texture>& MainTexture();
    /// Replaces the loaded texture, which is destroyed unless it is `ImageAsset`.
    void setMainTexture(engine::Handle<engine::Texture> texture);

    /// Whether it holds a texture afterwards.
    bool load();
    void unload();

    void writeBytes(binaryWriter& writer, iObject* sender) const override;
    void readBytes(binaryReader& reader, iObject* sender) override;

    engine::Handle<engine::Texture> ImageAsset;
    engine::Handle<engine::TextAsset> ImageBytesAsset;  ///< A PNG or JPEG file.
    std::string ResourcePath;
    bool ResourceIsBytes = false;  ///< `ResourcePath` leads to an undecoded file.

    /// For textures that are decoded here.
    engine::FilterMode Filter = engine::FilterMode::Point;
    engine::TextureFormat Format = engine::TextureFormat::Argb32;
    engine::TextureWrap WrapMode = engine::TextureWrap::Clamp;

private:
    engine::Handle<engine::Texture> fetch() const;
    engine::Handle<engine::Texture> decode(std::span<const std::uint8_t> file) const;

    engine::Handle<engine::Texture> _loadedImage;
};

using TextureReference = textureReference;

}  // namespace quern
