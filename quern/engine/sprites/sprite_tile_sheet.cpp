/*
 * Builds the frames of a texture laid out as a grid of square tiles, from XML that places each
 * tile by column and row. fromXml() first makes sure of the atlas texture and its size, then
 * readTilesNode() works out the UV sizes, clears the old content and appends the new frames. The
 * frame count doubles as the write position, so the frames of a range lie side by side and a group
 * needs to keep only start and end indices. The UV sizes derive from the texture and tile sizes,
 * so initSizes() has to run after either changes and before a frame is made.
 */
#include "quern/engine/sprites/sprite_tile_sheet.h"

#include <fmt/format.h>

#include "engine/graphics/immediate.h"
#include "engine/platform/log.h"
#include "quern/core/binary_stream.h"
#include "quern/core/string_tools.h"
#include "quern/core/xml_node.h"
#include "quern/engine/sprites/sprite_atlas_asset.h"

namespace quern {
namespace {

/// The binary form ends in counts of things that it never holds.
constexpr int trailingCounts = 4;

// Accepts the sheet element itself or a <tileData> root around it. The result refers into `root`,
// which must outlive it.
const xmlNode& tileSheetElement(const xmlNode& root) {
    if (!stringTools::equalsAnyCase(root.name, "tileData")) return root;
    if (const xmlNode* child = root.tryFindChild("tileSheet")) return *child;
    throw std::runtime_error("No <tileSheet> node found in:\n" + xmlNode(root).ToString());
}

}  // namespace

void spriteTileSheet::canInit() const {
    if (spriteAtlas() && sheetTexture()) return;
    // The message tells the two cases apart: "needs an atlas" without one, "needs an atlas
    // texture" when the atlas has none.
    throw std::logic_error(
        fmt::format("SpriteTileSheet \"{}\" needs an atlas{} to initialize", _name, spriteAtlas() ? " texture" : ""));
}

void spriteTileSheet::initSizes() {
    // A tile of 32 pixels on a texture of 256 by 128 measures 0.125 by 0.25. The texture size is
    // the divisor, so it must be known by now.
    _tileUvSize = dividedBy(Vector2{_tileSize, _tileSize}, textureSize());
    _onePixelUv = dividedBy({1, 1}, textureSize());
}

// The gap lies between tiles, not before the first: with tiles of 32 and a padding of 2, column 3
// starts at pixel 102. The 64-bit step keeps the sum and the product from overflowing an int, but
// the result must still fit one.
point2 spriteTileSheet::firstPixelOf(point2 tile) const {
    const std::int64_t step = std::int64_t{_tileSize} + _padding;
    return {static_cast<int>(step * tile.x), static_cast<int>(step * tile.y)};
}

Rect spriteTileSheet::getUvs(point2 sheetPosition) const {
    const point2 corner = firstPixelOf(sheetPosition);
    return {engine::scale(_onePixelUv, Vector2{corner.x, corner.y}), _tileUvSize};
}

void spriteTileSheet::calculateTileFrame(point2 tile, Rect& uvs, pointRect2& pixels) const {
    const point2 corner = firstPixelOf(tile);
    uvs = getUvs(tile);
    pixels = {corner, corner + point2(_tileSize, _tileSize)};
}

// The caller picks the index and raises the frame count, as appendFrame() does.
void spriteTileSheet::createFrame(int index, point2 tile, bool solid, std::string id) {
    Rect uvs;
    pointRect2 pixels;
    calculateTileFrame(tile, uvs, pixels);
    _frames.loadTileFrame(index, std::move(id), uvs, pixels);
    _frames.setSolid(index, solid);
}

void spriteTileSheet::drawFrame(point2 sheetPosition, const Rect& screenRect) const {
    engine::Immediate::drawTexturePart(screenRect, sheetTexture(), getUvs(sheetPosition));
}

void spriteTileSheet::findFrameRange(std::vector<std::vector<spriteFrameReference>>& result,
                                     std::string_view prefixName) {
    // An unknown name appends nothing. A known one appends one list for each range, so a range
    // from 4 to 7 yields the frames 4, 5 and 6.
    const auto group = std::ranges::find(_tileGroups, prefixName, &tileGroup::name);
    if (group == _tileGroups.end()) return;

    for (const tileFrameGroup& range : group->ranges) {
        auto& references = result.emplace_back();
        for (int frame = range.startIndex; frame < range.endIndex; ++frame) references.push_back(toReference(frame));
    }
}

void spriteTileSheet::clear() {
    spriteSheetBase::clear();
    // The groups hold indices into the frames, so they must go along with them.
    _tileGroups.clear();
}

xmlNode spriteTileSheet::toXml() const {
    throw notImplementedError();
}

void spriteTileSheet::fromXml(const xmlNode& node) {
    const xmlNode& sheet = tileSheetElement(node);
    _name = sheet.tryGetAttributeString("name", "unidentified");
    // This comes before any tile is read, because each UV is worked out from the texture's size.
    canInit();
    followAtlasTexture();

    readTilesNode(sheet);
    if (_frames.count == 0) throw std::runtime_error(fmt::format("spriteTileSheet \"{}\" has zero frames.", _name));
}

void spriteTileSheet::readTilesNode(const xmlNode& node) {
    _tileSize = node.getAttribute("tileSize").valueInt();
    _padding = node.tryGetAttributeInt("padding", 0);
    initSizes();

    const xmlNode& tiles = node.findChild("tiles");
    const xmlNode* extras = node.tryFindChild("frames");
    clear();
    // Makes room for the tiles at any depth under <tiles> and for the extra frames. Tiles that
    // readGroups() skips are counted too, so the final count can be lower.
    _frames.initialize(tiles.countChildrenRecursiveByAttribute("position") + (extras ? extras->count() : 0));
    readGroups(tiles);

    if (!extras) return;
    for (const xmlNode& frame : *extras) {
        // The three calls work on the same index: the count goes up only in the last one, whose
        // postfix increment still passes the old value.
        _frames.readFrameXml(frame, _frames.count);
        _frames.calculateUVs(_frames.count);
        _frames.calculatePixelRect(_frames.count++, point2(textureSize().x, textureSize().y));
    }
}

// The "count" attribute limits the groups, not the frames. With a count of 2 and three tiles, two
// groups load and the third only causes a warning; with one tile, the check at the end warns
// instead.
void spriteTileSheet::readGroups(const xmlNode& tiles) {
    const int count = tiles.getAttribute("count").valueInt();
    for (const xmlNode& family : tiles) {
        for (const xmlNode& tile : family) {
            if (std::ssize(_tileGroups) < count) {
                // The group's name joins both element names, so <center> inside <grass> becomes
                // "grasscenter", the name that findFrameRange() looks for.
                _tileGroups.push_back(readGroup(family.name + tile.name, tile));
                continue;
            }
            engine::logWarning(fmt::format(
                "Tile loading overflow, the of tiles did not equal the <tiles count=\"{}\"> attribute, loaded maximum "
                "of {}.",
                count, _tileGroups.size()));
        }
    }
    if (std::ssize(_tileGroups) != count) {
        engine::logWarning(fmt::format("Number of tiles did not equal the <Tiles Count=\"{}\"> attribute, loaded {}.",
                                       count, _tileGroups.size()));
    }
}

spriteTileSheet::tileGroup spriteTileSheet::readGroup(std::string name, const xmlNode& tile) {
    tileGroup group{std::move(name)};
    // A tile without children is itself the only frame, and the loop below then does nothing.
    if (!tile.hasChildren()) {
        group.ranges.push_back({_frames.count, _frames.count + 1});
        appendFrame(tile, group.name);
    }
    for (const xmlNode& range : tile) {
        // The range is noted before its frames are appended, while the count is still its start:
        // at 10 frames, a range of three children becomes 10 to 13. This relies on appendFrame()
        // adding exactly one frame for each child.
        group.ranges.push_back({_frames.count, _frames.count + range.count()});
        for (const xmlNode& frame : range) appendFrame(frame, group.name + frame.name);
    }
    return group;
}

void spriteTileSheet::appendFrame(const xmlNode& tile, std::string id) {
    // The position is a column and row, which firstPixelOf() turns into pixels.
    const point2 position = tile.getAttribute("position").valuePoint2();
    createFrame(_frames.count, position, tile.tryGetAttributeBool("solid", false), std::move(id));
    ++_frames.count;
}

void spriteTileSheet::writeBytes(binaryWriter& writer, iObject*) const {
    writer.writeInt32(SERIALIZER_BINARY_VERSION);
    writer.writeString(_name);
    writer.writeInt32(_tileSize);
    writer.writeInt32(_padding);
    for (int i = 0; i < trailingCounts; ++i) writer.writeInt32(0);
}

void spriteTileSheet::readBytes(binaryReader& reader, iObject*) {
    // Another version leaves the sheet unchanged and the rest of the record unread.
    if (reader.readInt32() != SERIALIZER_BINARY_VERSION) return;

    _name = reader.readString();
    canInit();
    followAtlasTexture();
    _tileSize = reader.readInt32();
    _padding = reader.readInt32();
    initSizes();

    // Passes over the 16 bytes of the four zero counts, so the reader ends where the record does.
    reader.skip(trailingCounts * sizeof(std::int32_t));
    _frames = spriteFrameCollection(0);
}

}  // namespace quern
