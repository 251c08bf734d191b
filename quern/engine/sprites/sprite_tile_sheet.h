#pragma once

#include "quern/engine/sprites/sprite_sheet_base.h"

namespace quern {

/// The frames from `startIndex` up to, but not including, `endIndex`.
struct tileFrameGroup {
    int startIndex = 0;
    int endIndex = 0;
};

/// A sheet whose texture is a grid of square tiles.
class spriteTileSheet : public spriteSheetBase {
public:
    spriteTileSheet() = default;
    explicit spriteTileSheet(std::string name) : spriteSheetBase(std::move(name)) {}
    explicit spriteTileSheet(const Handle<spriteAtlasAsset>& atlas) { setSpriteAtlas(atlas); }

    /// A tile's side and the gap between tiles, in pixels.
    int tileSize() const { return _tileSize; }
    void setTileSize(int pixels) { _tileSize = pixels; }
    float tileSizeK() const { return 1.0f / _tileSize; }
    int padding() const { return _padding; }
    void setPadding(int pixels) { _padding = pixels; }

    float pixelsToTiles(float pixels) const { return pixels * tileSizeK(); }
    float tilesToPixels(float cells) const { return cells * _tileSize; }
    int tilesToPixelsInt(int cells) const { return cells * _tileSize; }

    /// Throws unless it has an atlas with a texture.
    void canInit() const;
    /// Works out the sizes of a tile and of a pixel in texture coordinates.
    void initSizes();
    /// Where the tile of a column and row lies in the texture.
    Rect getUvs(point2 sheetPosition) const;
    void calculateTileFrame(point2 tile, Rect& uvs, pointRect2& pixels) const;
    /// Stores that tile as a frame.
    void createFrame(int index, point2 tile, bool solid, std::string id);
    /// Draws that tile at once.
    void drawFrame(point2 sheetPosition, const Rect& screenRect) const;
    /// Appends the frames of each range of the group of that name.
    void findFrameRange(std::vector<std::vector<spriteFrameReference>>& result, std::string_view prefixName);

    void clear() override;
    /// Always throws: a tile sheet is only ever read.
    xmlNode toXml() const override;
    void fromXml(const xmlNode& node) override;
    using spriteSheetBase::fromXml;
    /// The binary form holds the name and the sizes, but no tiles.
    void writeBytes(binaryWriter& writer, iObject* sender) const override;
    void readBytes(binaryReader& reader, iObject* sender) override;

private:
    struct tileGroup {
        std::string name;
        std::vector<tileFrameGroup> ranges;
    };

    point2 firstPixelOf(point2 tile) const;
    void readTilesNode(const xmlNode& node);
    void readGroups(const xmlNode& tiles);
    tileGroup readGroup(std::string name, const xmlNode& tile);
    void appendFrame(const xmlNode& tile, std::string id);

    std::vector<tileGroup> _tileGroups;
    int _padding = 0;
    int _tileSize = 32;
    Vector2 _tileUvSize;
    Vector2 _onePixelUv;
};

}  // namespace quern
