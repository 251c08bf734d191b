/*
 * Stores 2D textures, 3D textures and cubemaps as binary records and builds them again from such
 * records. A record starts with a version and the shared head, goes on with the few numbers its
 * kind needs and ends with the pixels. Each reader checks the version, parses the head and
 * compares the sizes with what the stream holds before it creates a texture. Nothing in a record
 * marks its fields, so a writer and its reader have to change together, along with the version.
 */
#include <array>

#include "engine/graphics/data_textures.h"
#include "quern/core/mathr.h"
#include "quern/engine/codecs/asset_records.h"

namespace quern::plinthBinarySerialization {
namespace {

using engine::CubeFace;
using engine::Handle;

// Goes into each pixel read and write here, so that both directions agree on the layout.
constexpr bool withAlpha = true;
constexpr std::size_t bytesPerPixel = 4;
// The order of the faces in a cubemap record. The writer and the reader both loop over it, so a
// new order would put the faces of existing records on the wrong sides.
constexpr std::array faceOrder = {CubeFace::NegativeX, CubeFace::NegativeY, CubeFace::NegativeZ,
                                  CubeFace::PositiveX, CubeFace::PositiveY, CubeFace::PositiveZ};

// Relies on the values of `E` running from 0 to `last` without gaps. With a `last` of 2, the
// numbers 0 to 2 pass, while -1 and 3 throw.
template <class E>
E readMode(binaryReader& reader, E last) {
    const int value = reader.readInt32();
    if (value < 0 || value > static_cast<int>(last)) throw std::runtime_error("Unknown sampling mode in a texture.");
    return static_cast<E>(value);
}

/// The base properties and the format, which follows them in every record.
struct textureHead {
    // Members are initialised in the order of their declaration, so that order has to stay the
    // order of the record. `format` is set in the body because the texel size lies before it in
    // the stream.
    explicit textureHead(binaryReader& reader)
        : name(reader.readString()),
          width(reader.readInt32()),
          height(reader.readInt32()),
          filterMode(readMode(reader, engine::FilterMode::Trilinear)),
          wrapMode(readMode(reader, engine::TextureWrap::MirrorOnce)),
          anisoLevel(reader.readInt32()),
          mipMapBias(reader.readFloat()) {
        ReadVector2(reader);  // The texel size follows from the size.
        format = static_cast<engine::TextureFormat>(reader.readInt32());
    }

    // Leaves out the sizes and the format, which the readers pass on when they create the texture.
    void applyTo(engine::TextureBase& texture) const {
        texture.setName(name);
        texture.setFilter(filterMode);
        texture.setWrap(wrapMode);
        texture.setAnisotropy(anisoLevel);
        texture.setMipmapBias(mipMapBias);
    }

    std::string name;
    int width;
    int height;
    engine::FilterMode filterMode;
    engine::TextureWrap wrapMode;
    int anisoLevel;
    float mipMapBias;
    engine::TextureFormat format;
};

/// Throws unless a texture can have these sides and the stream holds that many pixels.
void requirePixels(const binaryReader& reader, std::initializer_list<int> sides) {
    // Wider than the sides, so that the product isn't held to the range of an `int`.
    std::int64_t count = 1;
    for (const int side : sides) {
        if (side < 1 || side > engine::maxImageSide) throw std::runtime_error("Impossible size in a texture.");
        count *= side;
    }
    reader.require(count, bytesPerPixel);
}

void writeHead(binaryWriter& writer, int version, const engine::TextureBase& texture) {
    writer.writeInt32(version);
    WriteTextureBaseProperties(writer, texture);
    writer.writeInt32(static_cast<int>(texture.format()));
}

}  // namespace

void WriteTextureBaseProperties(binaryWriter& writer, const engine::TextureBase& texture) {
    writer.writeString(texture.name());
    writer.writeInt32(texture.width());
    writer.writeInt32(texture.height());
    writer.writeInt32(static_cast<int>(texture.filter()));
    writer.writeInt32(static_cast<int>(texture.wrap()));
    writer.writeInt32(texture.anisotropy());
    writer.writeFloat(texture.mipmapBias());
    // For 256 by 128 pixels this is 0.00390625 by 0.0078125. `textureHead` skips the pair, but it
    // must stay in the record to keep the format at its place.
    Write(writer, engine::Vector2{1 / texture.size().x, 1 / texture.size().y});
}

void WriteTexture2D(binaryWriter& writer, const engine::Texture& texture) {
    writeHead(writer, Texture2DBinVersion, texture);
    writer.writeInt32(texture.mipmapCount());
    WritePixels(writer, texture.pixels(), texture.width() * texture.height(), withAlpha);
}

Handle<engine::Texture> ReadTexture2D(binaryReader& reader) {
    // Another version gives an empty handle, with the rest of the record left unread.
    if (reader.readInt32() != Texture2DBinVersion) return {};

    const textureHead head(reader);
    const bool mipmaps = reader.readInt32() > 0;
    // Comes before the image is made, so a damaged size throws instead of asking for a huge
    // buffer.
    requirePixels(reader, {head.width, head.height});
    engine::Image image(head.width, head.height);
    ReadPixels(reader, image.pixels, head.width * head.height, withAlpha);

    const auto texture = engine::create<engine::Texture>(head.width, head.height, head.format, mipmaps);
    head.applyTo(*texture);
    // The record has no field for the colour space, so every 2D texture read here is set to
    // linear.
    texture->setLinearColor(true);
    texture->setImage(std::move(image));
    return texture;
}

void WriteTexture3D(binaryWriter& writer, const engine::Texture3D& texture) {
    writeHead(writer, Texture3DBinVersion, texture);
    writer.writeInt32(texture.depth());
    writer.writeInt32(0);  // No mip chain.
    WritePixels(writer, texture.pixels(), withAlpha);
}

Handle<engine::Texture3D> ReadTexture3D(binaryReader& reader) {
    if (reader.readInt32() != Texture3DBinVersion) return {};

    const textureHead head(reader);
    const int depth = reader.readInt32();
    // `WriteTexture3D` stores 0 here, which reads as false.
    const bool mipmaps = reader.readInt32() > 0;
    requirePixels(reader, {head.width, head.height, depth});

    const auto texture = engine::create<engine::Texture3D>(head.width, head.height, depth, head.format, mipmaps);
    head.applyTo(*texture);
    texture->setPixels(ReadPixels128(reader, withAlpha));
    return texture;
}

void WriteCubemap(binaryWriter& writer, const engine::Cubemap& cubemap) {
    writeHead(writer, CubemapBinVersion, cubemap);
    // Here the mip number comes before the size, whereas a 3D record has its depth first.
    writer.writeInt32(0);  // No mip chain.
    // The side is worked out from the pixels of one face: 4096 pixels give 64.
    writer.writeInt32(mathr::sqrtInt(static_cast<int>(cubemap.pixels(CubeFace::NegativeX).size())));
    for (const CubeFace face : faceOrder) WritePixels(writer, cubemap.pixels(face), withAlpha);
}

Handle<engine::Cubemap> ReadCubemap(binaryReader& reader) {
    if (reader.readInt32() != CubemapBinVersion) return {};

    const textureHead head(reader);
    const bool mipmaps = reader.readInt32() > 0;
    const int faceSize = reader.readInt32();
    // The six faces count as a third side, so a face size of 64 requires 64 * 64 * 6 = 24576
    // pixels.
    requirePixels(reader, {faceSize, faceSize, static_cast<int>(faceOrder.size())});

    const auto cubemap = engine::create<engine::Cubemap>(faceSize, head.format, mipmaps);
    head.applyTo(*cubemap);
    for (const CubeFace face : faceOrder) cubemap->setPixels(face, ReadPixels128(reader, withAlpha));
    return cubemap;
}

}  // namespace quern::plinthBinarySerialization
