/*
 * Finds a texture in one of three places, tried in order: a ready texture, an asset with an
 * encoded picture, and a resource path. load() keeps what fetch() finds in `_loadedImage`, and
 * unload() and setMainTexture() decide whether that texture is destroyed or merely let go. Filter,
 * Format and WrapMode shape the pictures decoded here, while ready textures keep their own
 * settings. The binary form stores these settings and then the first source that is set.
 */
#include "quern/engine/sprites/texture_reference.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "quern/core/binary_stream.h"
#include "quern/engine/codecs/asset_records.h"

namespace quern {
namespace {

using engine::Handle;
using engine::Texture;

/// What follows the settings in the binary record.
enum class imageSource : std::uint8_t { none, texture, file, path };

// The enumerator's number goes into the record as one byte, so reordering `imageSource` would
// change the meaning of stored data.
void writeSource(binaryWriter& writer, imageSource source) {
    writer.writeByte(static_cast<std::uint8_t>(source));
}

// `last` itself still passes, anything above it or below 0 throws. This needs an enumeration that
// runs from 0 to `last` without gaps.
template <class Mode>
Mode readMode(binaryReader& reader, Mode last) {
    const int number = reader.readInt32();
    if (number < 0 || number > static_cast<int>(last)) {
        throw std::runtime_error(fmt::format("{} is not a texture filter or wrap mode.", number));
    }
    return static_cast<Mode>(number);
}

}  // namespace

// `_loadedImage` is left out, as load() can fetch it again from these fields.
void textureReference::describe(engine::TypeBuilder<textureReference>& type) {
    type.field("ImageAsset", &textureReference::ImageAsset)
        .field("ImageBytesAsset", &textureReference::ImageBytesAsset)
        .field("ResourcePath", &textureReference::ResourcePath)
        .field("ResourceIsBytes", &textureReference::ResourceIsBytes)
        .field("Filter", &textureReference::Filter)
        .field("Format", &textureReference::Format)
        .field("WrapMode", &textureReference::WrapMode);
}

engine::FilterMode textureReference::readFilterMode(binaryReader& reader) {
    return readMode(reader, engine::FilterMode::Trilinear);
}

engine::TextureWrap textureReference::readWrapMode(binaryReader& reader) {
    return readMode(reader, engine::TextureWrap::MirrorOnce);
}

// Follows the same order as fetch(), so the name belongs to the source that is really used.
std::string textureReference::id() const {
    if (ImageAsset) return ImageAsset->name();
    return ImageBytesAsset ? ImageBytesAsset->name() : ResourcePath;
}

const Handle<Texture>& textureReference::MainTexture() {
    // In the editor the texture is loaded on demand. Elsewhere this gives null until load() or
    // setMainTexture() has supplied one.
    if (engine::Application::isEditor()) load();
    return _loadedImage;
}

void textureReference::setMainTexture(Handle<Texture> texture) {
    // The replaced texture is destroyed only outside the editor, and not if it is the new one or
    // `ImageAsset`, which fetch() would hand out again.
    if (_loadedImage != texture && _loadedImage != ImageAsset && !engine::Application::isEditor()) {
        engine::destroyNow(_loadedImage);
    }
    _loadedImage = std::move(texture);
}

bool textureReference::load() {
    // A failed fetch leaves the field null, so the next call tries again.
    if (!_loadedImage) _loadedImage = fetch();
    return static_cast<bool>(_loadedImage);
}

// What happens depends on where the texture came from. One loaded from a resource path is
// destroyed, one decoded here is destroyed only outside the editor, and `ImageAsset` is just let
// go. The source fields must therefore still be those it was loaded from.
void textureReference::unload() {
    const bool isResource = !ImageAsset && !ImageBytesAsset && !ResourceIsBytes && !ResourcePath.empty();
    const bool wasDecoded = !ImageAsset && (ImageBytesAsset || ResourceIsBytes);

    // At once: a load later in this frame must not be handed a texture that is about to go.
    if (isResource || (wasDecoded && !engine::Application::isEditor())) engine::destroyNow(_loadedImage);
    _loadedImage = nullptr;
}

Handle<Texture> textureReference::fetch() const {
    if (ImageAsset) return ImageAsset;
    if (ImageBytesAsset) return decode(ImageBytesAsset->bytes());
    if (ResourcePath.empty()) return {};
    if (!ResourceIsBytes) return engine::Resources::load<Texture>(ResourcePath);

    const auto file = engine::Resources::findFile(ResourcePath, {".bytes", ".png", ".jpg"});
    if (file) {
        try {
            // A DataError ends as a log entry and a null texture, so load() reports false instead
            // of throwing.
            return decode(engine::TextAsset(engine::Resources::readFile(*file)).bytes());
        } catch (const engine::DataError& error) {
            engine::logError(fmt::format("Could not read the picture {}", error.what()));
            return {};
        }
    }

    engine::logWarning(fmt::format("No image (.bytes) file found at Resource path \"{}\".", ResourcePath));
    return {};
}

Handle<Texture> textureReference::decode(std::span<const std::uint8_t> file) const {
    const auto texture = engine::create<Texture>(2, 2, Format);
    if (!texture->decode(file)) {
        engine::logWarning(fmt::format("The image \"{}\" cannot be decoded.", id()));
        // The new texture has not been handed to anyone yet, so it is destroyed here rather than
        // left behind.
        engine::destroyNow(texture);
        return {};
    }
    texture->setFilter(Filter);
    texture->setWrap(WrapMode);
    return texture;
}

// The version comes first, then filter, format and wrap mode, the source byte and last the data of
// that source. readBytes() must take them in the same order.
void textureReference::writeBytes(binaryWriter& writer, iObject*) const {
    writer.writeInt32(BIN_VERSION);
    writer.writeInt32(static_cast<int>(Filter));
    writer.writeInt32(static_cast<int>(Format));
    writer.writeInt32(static_cast<int>(WrapMode));

    if (ImageAsset) {
        writeSource(writer, imageSource::texture);
        plinthBinarySerialization::WriteTexture2D(writer, *ImageAsset);
    } else if (ImageBytesAsset) {
        writeSource(writer, imageSource::file);
        // The size goes ahead of the bytes, since the reader has no other way to tell where the
        // picture ends.
        writer.writeCount(ImageBytesAsset->bytes().size());
        writer.writeBytes(ImageBytesAsset->bytes());
    } else if (!ResourcePath.empty()) {
        writeSource(writer, imageSource::path);
        writer.writeString(ResourcePath);
        writer.writeBool(ResourceIsBytes);
    } else {
        writeSource(writer, imageSource::none);
    }
}

void textureReference::readBytes(binaryReader& reader, iObject*) {
    // A record of another version changes nothing, and the reader stays just behind the version
    // number.
    if (reader.readInt32() != BIN_VERSION) return;

    Filter = readFilterMode(reader);
    Format = static_cast<engine::TextureFormat>(reader.readInt32());
    WrapMode = readWrapMode(reader);
    const auto source = static_cast<imageSource>(reader.readByte());
    // The old sources go first: fetch() prefers `ImageAsset`, so one left over would hide a path
    // read below.
    ImageAsset = nullptr;
    ImageBytesAsset = nullptr;
    ResourcePath.clear();

    if (source == imageSource::texture) {
        ImageAsset = plinthBinarySerialization::ReadTexture2D(reader);
    } else if (source == imageSource::file) {
        // The picture is decoded at once and kept as `ImageAsset`, so unload() will not destroy it
        // and writing it again stores a texture, not the encoded file. decode() uses the settings
        // read above, which is why they come first. If it fails, no source is set.
        ImageAsset = decode(reader.readBytes(reader.readCount()));
        if (ImageAsset) ImageAsset->setLinearColor(true);
    } else if (source == imageSource::path) {
        ResourcePath = reader.readString();
        ResourceIsBytes = reader.readBool();
    }
}

}  // namespace quern
