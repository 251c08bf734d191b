/*
 * Saves a sprite sheet with its frames, animations and sprite types as XML or versioned bytes, and
 * loads it back. Both loaders fill the frame table first, then animations, then sprite types.
 * Pixel rectangles depend on the texture size, so a texture carried in the bytes is handed to the
 * atlas before the frames are completed.
 */
#include "quern/engine/sprites/sprite_sheet.h"

#include <fmt/format.h>

#include "engine/platform/log.h"
#include "quern/core/binary_stream.h"
#include "quern/core/xml_node.h"
#include "quern/engine/sprites/sprite_atlas_asset.h"

namespace quern {

spriteSheet::spriteSheet(std::string name, const Handle<spriteAtlasAsset>& atlas) : spriteSheetBase(std::move(name)) {
    setSpriteAtlas(atlas);
}

// Counting starts at 0, so a run is found only if one of its ids ends in 000.
void spriteSheet::findFrameRange(std::vector<spriteFrameReference>& result, std::string_view prefixName) {
    _frames.findFrameRange(result, this, prefixName, 0);
}

xmlNode spriteSheet::toXml() const {
    xmlNode node("spriteSheet");
    node.createAttribute("name", _name);
    node.createAttribute("keepPixelsInMemory", keepPixelsInMemory);
    node.add(_frames.toXml());

    xmlNode& animationList = node.createChild("animations");
    for (const auto& animation : _animations) animationList.add(animation->toXml());
    xmlNode& spriteList = node.createChild("sprites");
    for (const auto& type : _spriteTypes) spriteList.add(type->toXml());
    return node;
}

void spriteSheet::fromXml(const xmlNode& node) {
    _name = node.tryGetAttributeString("name", _name);
    keepPixelsInMemory = node.tryGetAttributeBool("keepPixelsInMemory", keepPixelsInMemory);
    followAtlasTexture();

    const xmlNode* frameList = node.tryFindChild("frames");
    // Returns before clear, so an element without frames leaves the tables to which clear would
    // apply alone, though the name and pixel setting have already been read.
    if (!frameList || !frameList->hasChildren()) {
        engine::logWarning(fmt::format("spriteSheet \"{}\" has zero frames!", _name));
        return;
    }
    clear();
    _frames.fromXml(*frameList);
    // Without an atlas the derived UVs and pixel rectangles stay unset, and completeFrames has to
    // run later.
    if (spriteAtlas()) completeFrames();

    if (const xmlNode* list = node.tryFindChild("animations")) {
        for (const xmlNode& child : *list) _animations.push_back(std::make_shared<spriteAnimation>(child, this));
    }
    // Runs after the loop, when the whole animation list is in place and not just the part before
    // each entry.
    resolveNextAnimations();

    if (const xmlNode* list = node.tryFindChild("sprites")) {
        for (const xmlNode& child : *list) _spriteTypes.push_back(std::make_shared<spriteType>(child, this));
    }
}

// The field order is the format, and readBytes must follow it exactly. The flag tells whether an
// image block follows: it is false both when no texture was asked for and when the sheet has none.
// Wrap and filter modes come before the PNG, whose length precedes its bytes.
void spriteSheet::writeBytes(binaryWriter& writer, bool includeTexture) const {
    const Handle<engine::Texture> texture = includeTexture ? sheetTexture() : nullptr;

    writer.writeInt32(SERIALIZER_BINARY_VERSION);
    writer.writeString(_name);
    writer.writeBool(static_cast<bool>(texture));
    writer.writeBool(keepPixelsInMemory);
    if (texture) {
        const std::vector<std::uint8_t> png = texture->encodePng();
        writer.writeInt32(static_cast<int>(texture->wrap()));
        writer.writeInt32(static_cast<int>(texture->filter()));
        writer.writeCount(png.size());
        writer.writeBytes(png);
    }
    _frames.writeBytes(writer);
    writer.writeCount(_animations.size());
    for (const auto& animation : _animations) animation->writeBytes(writer);
    writer.writeCount(_spriteTypes.size());
    for (const auto& type : _spriteTypes) type->writeBytes(writer);
}

std::vector<std::uint8_t> spriteSheet::toBytes(bool includeTexture) const {
    binaryWriter writer;
    writeBytes(writer, includeTexture);
    return writer.bytes();
}

void spriteSheet::readBytes(binaryReader& reader, iObject*) {
    if (!spriteAtlas()) throw std::logic_error("No atlas assigned.");
    // Checked before any member changes, so a version mismatch leaves the sheet as it was.
    if (const int version = reader.readInt32(); version != SERIALIZER_BINARY_VERSION) {
        throw std::runtime_error(fmt::format("Unrecognized binary deserialization version \"{}\" .", version));
    }
    _name = reader.readString();
    const bool hasTexture = reader.readBool();
    keepPixelsInMemory = reader.readBool();
    // The image block sits between the header and the frames; it has to be consumed here for the
    // frame count to be read from the right place.
    if (hasTexture) readTexture(reader);
    followAtlasTexture();

    clear();
    _frames.readBytes(reader);
    completeFrames();

    for (int left = reader.readCount(); left > 0; --left) {
        // The animation joins the list before its record is read, so an exception while reading
        // leaves it there partly filled.
        _animations.emplace_back(std::make_shared<spriteAnimation>())->readBytes(reader, this);
    }
    resolveNextAnimations();

    for (int left = reader.readCount(); left > 0; --left) {
        _spriteTypes.emplace_back(std::make_shared<spriteType>())->readBytes(reader, this);
    }
}

void spriteSheet::readBytes(std::span<const std::uint8_t> bytes) {
    binaryReader reader(bytes);
    readBytes(reader, nullptr);
}

// Decodes into the sheet's present texture if there is one and creates one otherwise. The modes
// are read first because they precede the image, but applied after decoding. A failed decode
// throws before setMainTexture is called.
void spriteSheet::readTexture(binaryReader& reader) {
    const engine::TextureWrap wrap = textureReference::readWrapMode(reader);
    const engine::FilterMode filter = textureReference::readFilterMode(reader);

    Handle<engine::Texture> texture = sheetTexture();
    if (!texture) {
        texture = engine::create<engine::Texture>(2, 2, engine::TextureFormat::Argb32);
        texture->setLinearColor(true);
    }
    if (!texture->decode(reader.readBytes(reader.readCount()))) {
        throw std::runtime_error(fmt::format("The texture of spriteSheet \"{}\" cannot be decoded.", _name));
    }
    texture->setWrap(wrap);
    texture->setFilter(filter);
    spriteAtlas()->setMainTexture(texture);
}

// Must run after the frames are read and the texture is in place, since it scales UVs by the
// texture size.
void spriteSheet::completeFrames() {
    _frames.initializeAtlasSize(point2(textureSize().x, textureSize().y));
}

void spriteSheet::resolveNextAnimations() {
    for (const auto& animation : _animations) animation->resolveNext();
}

}  // namespace quern
