#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "quern/engine/sprites/sprite_flags.h"
#include "quern/engine/sprites/sprite_frame_reference.h"

namespace engine {
class Texture;
}

namespace quern {

class binaryReader;
class binaryWriter;
template <class T>
class iGrid2;

enum class spriteFrameFlags : std::uint8_t {
    none = 0,
    isSolid = 2,
    isSolidUnknown = 4,
    isSubPart = 8,
    isTile = 16,
    defaultValue = isSolidUnknown,
};

template <>
inline constexpr bool isFlagEnum<spriteFrameFlags> = true;

enumTable enumNames(spriteFrameFlags);

enum class frameOpacity : std::uint8_t { unknown = 0, solid = 1, nonSolid = 2 };

/// The corners of a box in the order of a quad's vertices: top left, bottom left, bottom right, top right.
constexpr std::array<Vector2, 4> quadCorners(Vector2 min, Vector2 max) {
    return {Vector2{min.x, max.y}, min, Vector2{max.x, min.y}, max};
}

/// A sheet's frame table, as parallel lists. A frame number outside them throws `std::out_of_range`.
class spriteFrameCollection {
public:
    spriteFrameCollection() = default;
    explicit spriteFrameCollection(int capacity) { initialize(capacity); }

    /// Makes all lists anew, with at least one entry. `count` stays.
    void initialize(int capacity);
    void clear() { *this = {}; }
    /// The first frame with that id, or -1.
    int indexOf(std::string_view id) const;

    /// Derive the quad UVs and the pixel rectangle of one frame, or of all.
    void calculateUVs(int frame);
    void calculatePixelRect(int frame, point2 atlasSize);
    void initializeAtlasSize(point2 atlasSize);

    /// The frame's offset box for a sprite of that size. A scissor rectangle is in fractions of the frame.
    aabb2 calculateEdges(int frame, Vector2 size) const;
    aabb2 calculateEdges(int frame, Vector2 size, const Rect& scissor) const;
    /// The quad's box as the flags place it. When they mirror it, min.x is the greater.
    aabb2 calculateEdges(int frame, spriteFlags a, Vector2 size) const;
    aabb2 calculateEdges(int frame, spriteFlags a, Vector2 size, const Rect& scissor) const;

    /// Writes the frame's four texture coordinates.
    void assignUvs(int frame, std::span<Vector2> uvcoords, int start) const;
    void assignUvs(int frame, std::span<Vector2> uvcoords, const Rect& scissor) const;
    /// The same, with the corner (0 to 3) that each of the four entries takes.
    void assignUvsCustomOrder(int frame, std::span<Vector2> uvcoords, int start, int bl, int br, int tl, int tr) const;

    /// Fills in all of a frame but its id from an area of the texture.
    void fromArea(int frame, point2 point, point2 size, point2 textureSize, const pointRect2& occupiedArea,
                  frameOpacity solidity);
    /// Fills in a tile, whose quad UVs run row by row from the bottom.
    void loadTileFrame(int frame, std::string id, const Rect& tileUvs, const pointRect2& pixels);
    /// A part of a texture, in coordinates that run from -1 to 1 across it.
    static aabb2 getFrameMinMax(point2 textureSize, const pointRect2& occupied);
    static void getFrameMinMax(point2 textureSize, const pointRect2& occupied, double& minX, double& minY, double& maxX,
                               double& maxY);

    void setSolid(int frame, frameOpacity solid);
    void setSolid(int frame, bool solid) { setSolid(frame, solid ? frameOpacity::solid : frameOpacity::nonSolid); }
    /// Marks the frame solid exactly when every pixel of the map is opaque.
    void initializeSolid(int frame, const iGrid2<engine::Color32>& map);

    /// The first frame at a pixel, or at texture coordinates, edges included; -1 for none.
    int pickFrame(point2 pixelPosition) const;
    int PPickFrame(Vector2 uvPosition) const;
    /// Appends the frames whose ids start with the prefix.
    void findFrameRangeSimple(std::vector<spriteFrameReference>& result, const Handle<iSpriteSheet>& sheet,
                              std::string_view prefixName) const;
    /// Appends the run of such frames whose ids end in three digits that count up from `startIndex`.
    void findFrameRange(std::vector<spriteFrameReference>& result, const Handle<iSpriteSheet>& sheet,
                        std::string_view prefixName, int startIndex) const;

    /// Draws a frame at once. Clipping takes y to run down, and one screen unit for each pixel.
    void draw(int frame, const Handle<engine::Texture>& sheetTexture, const Rect& screenPosition) const;
    void draw(int frame, const Handle<engine::Texture>& sheetTexture, const Rect& screenPosition,
              const Rect& clippingRect) const;

    /// The stored forms. After reading, `initializeAtlasSize` completes the table.
    void writeBytes(binaryWriter& writer) const;
    void readBytes(binaryReader& reader);
    void writeFrameBytes(binaryWriter& writer, int frame) const;
    void readFrameBytes(binaryReader& reader, int frame);
    xmlNode toXml() const;
    void fromXml(const xmlNode& node);
    xmlNode frameToXml(int frame) const;
    void readFrameXml(const xmlNode& node, int frame);
    /// The element by which others name a frame; "null" for a negative number.
    xmlNode saveLink(int frame) const;

    int count = 0;
    std::vector<std::string> ids;
    std::vector<spriteFrameFlags> flags;
    std::vector<Rect> uvs;
    std::vector<Vector2> uvSizes;
    std::vector<Vector2> quadUvs;  ///< Four for each frame.
    std::vector<Rect> bleedCorrectedUvs;
    std::vector<aabb2> bleedCompensationUVs;  ///< Added to the corners of `uvs`.
    std::vector<pointRect2> pixelRects;
    std::vector<aabb2> offsets;  ///< The quad around the sprite's origin, in sprite sizes.

private:
    void setUvs(int frame, const Rect& rect);
    void setQuadUvs(int frame, const std::array<Vector2, 4>& corners);
    void setFlag(int frame, spriteFrameFlags flag, bool on);
};

}  // namespace quern
