/*
 * Keeps a sheet's frames as parallel lists and answers lookups, quad geometry and texture
 * coordinates from them. initialize sizes the lists; the readers, fromArea and loadTileFrame fill
 * entries in. The stored forms carry just id, flags, UV rectangle and offsets, so
 * initializeAtlasSize has to follow a read before quad UVs, bleed-corrected UVs or pixel
 * rectangles are used. Loops run to count, which can be smaller than the lists. Several methods
 * check the frame number with at on one list and then index others directly, which relies on the
 * lists keeping matching lengths.
 */
#include "quern/engine/sprites/sprite_frame_collection.h"

#include <fmt/format.h>

#include "engine/graphics/immediate.h"
#include "engine/graphics/texture.h"
#include "quern/core/grid_base2.h"
#include "quern/core/plinth_binary_serialization.h"
#include "quern/core/plinth_xml.h"
#include "quern/engine/sprites/sprite_sheet_base.h"
#include "quern/geometry/vmath_cells.h"

namespace quern {
namespace {

constexpr int cornerCount = 4;
/// An empty id, the flags and eight floats.
constexpr std::size_t smallestFrameRecord = 2 + 8 * sizeof(float);

// Negates both x values without swapping them, which reverses the order of the corners. A box from
// x -1 to 3 becomes min.x 1 and max.x -3, so callers must not expect min.x to be the smaller.
aabb2 mirroredUnlessClockwise(spriteFlags flags, const aabb2& box) {
    if (hasFlags(flags, spriteFlags::clockwiseWinding)) return box;
    return {-box.min.x, box.min.y, -box.max.x, box.max.y};
}

// Comparing start with the size less four avoids adding to start, which could overflow. In a list
// of 8 the last accepted start is 4; a list shorter than four makes the limit negative, so no
// start passes.
std::span<Vector2> quadAt(std::span<Vector2> list, int start) {
    if (start < 0 || start > std::ssize(list) - cornerCount) throwIndexOutOfRange(start, std::ssize(list));
    return list.subspan(start, cornerCount);
}

// Scans upwards, so the lowest matching frame wins, and a count of zero gives -1.
template <class Test>
int firstFrame(int count, Test matches) {
    for (int frame = 0; frame < count; ++frame) {
        if (matches(frame)) return frame;
    }
    return -1;
}

}  // namespace

enumTable enumNames(spriteFrameFlags) {
    using enum spriteFrameFlags;
    static constexpr enumMember members[] = {{"none", none},
                                             {"isSolid", isSolid},
                                             {"isSolidUnknown", isSolidUnknown},
                                             {"defaultValue", defaultValue},
                                             {"isSubPart", isSubPart},
                                             {"isTile", isTile}};
    return members;
}

// With a capacity of 0 the lists still hold one entry while count is 0, so list length is no
// measure of how many frames exist. Old contents are replaced, so a table cannot be grown this way
// without losing its frames.
void spriteFrameCollection::initialize(int capacity) {
    const std::size_t size = std::max(capacity, 1);
    ids.assign(size, {});
    flags.assign(size, {});
    uvs.assign(size, {});
    uvSizes.assign(size, {});
    quadUvs.assign(size * cornerCount, {});
    bleedCorrectedUvs.assign(size, {});
    bleedCompensationUVs.assign(size, {});
    pixelRects.assign(size, {});
    offsets.assign(size, {});
}

int spriteFrameCollection::indexOf(std::string_view id) const {
    return firstFrame(count, [&](int frame) { return ids.at(frame) == id; });
}

// Keeps uvSizes in step with uvs, which calculateUVs and calculatePixelRect depend on. The checked
// access comes first and covers the plain one after it.
void spriteFrameCollection::setUvs(int frame, const Rect& rect) {
    uvs.at(frame) = rect;
    uvSizes[frame] = rect.size();
}

// Each frame owns four consecutive entries: frame 3 fills 12 to 15.
void spriteFrameCollection::setQuadUvs(int frame, const std::array<Vector2, 4>& corners) {
    std::ranges::copy(corners, quadAt(quadUvs, frame * cornerCount).begin());
}

void spriteFrameCollection::setFlag(int frame, spriteFrameFlags flag, bool on) {
    flags.at(frame) = on ? flags.at(frame) | flag : flags.at(frame) & ~flag;
}

// With uvSizes equal to the rectangle's size, the sums reduce to the rectangle's own corners plus
// the bleed compensation. For x from 0.25 with width 0.5 and compensation 0.01 and -0.01, min.x is
// 0.75 - 0.5 + 0.01 = 0.26 and max.x is 0.25 + 0.5 - 0.01 = 0.74. The quad UVs are rewritten in
// quadCorners order.
void spriteFrameCollection::calculateUVs(int frame) {
    const Rect& rect = uvs.at(frame);
    const Vector2 min = rect.max() - uvSizes[frame] + bleedCompensationUVs[frame].min;
    const Vector2 max = rect.min() + uvSizes[frame] + bleedCompensationUVs[frame].max;
    bleedCorrectedUvs[frame] = Rect::fromMinMax(min, max);
    setQuadUvs(frame, quadCorners(min, max));
}

// Scales the uncorrected UVs, so bleed compensation does not move the pixel rectangle. On a 256 by
// 128 atlas, corner (0.25, 0.5) and size (0.5, 0.25) become corner (64, 64) and size (128, 32).
void spriteFrameCollection::calculatePixelRect(int frame, point2 atlasSize) {
    const Vector2 pixels{atlasSize.x, atlasSize.y};
    const Vector2 corner = engine::scale(uvs.at(frame).min(), pixels);
    const Vector2 size = engine::scale(uvSizes[frame], pixels);
    pixelRects[frame] = pointRect2(corner.x, corner.y, size.x, size.y);
}

// Both steps read uvs and uvSizes, so those must be filled for each frame below count first.
void spriteFrameCollection::initializeAtlasSize(point2 atlasSize) {
    for (int frame = 0; frame < count; ++frame) {
        calculateUVs(frame);
        calculatePixelRect(frame, atlasSize);
    }
}

// Offsets are multiples of the sprite size: a box from -0.5 to 0.5 with size (10, 20) spans -5 to
// 5 across and -10 to 10 in height.
aabb2 spriteFrameCollection::calculateEdges(int frame, Vector2 size) const {
    const aabb2& box = offsets.at(frame);
    return {engine::scale(box.min, size), engine::scale(box.max, size)};
}

aabb2 spriteFrameCollection::calculateEdges(int frame, Vector2 size, const Rect& scissor) const {
    const aabb2 box = calculateEdges(frame, size);
    return vmath::scissor(box.min, box.max, scissor);
}

// The frame's offsets count only with anchorImageCenter. Otherwise the anchor bits alone place the
// box and the frame number is neither used nor checked.
aabb2 spriteFrameCollection::calculateEdges(int frame, spriteFlags a, Vector2 size) const {
    const bool byFrame = hasFlags(a, spriteFlags::anchorImageCenter);
    return mirroredUnlessClockwise(a, byFrame ? calculateEdges(frame, size) : spriteUtils::getAnchorOffset(a, size));
}

// Mirroring happens before the cut, so vmath::scissor can receive a min.x greater than max.x.
aabb2 spriteFrameCollection::calculateEdges(int frame, spriteFlags a, Vector2 size, const Rect& scissor) const {
    const aabb2 box = calculateEdges(frame, a, size);
    return vmath::scissor(box.min, box.max, scissor);
}

void spriteFrameCollection::assignUvs(int frame, std::span<Vector2> uvcoords, int start) const {
    assignUvsCustomOrder(frame, uvcoords, start, 0, 1, 2, 3);
}

// Cuts the bleed-corrected rectangle, not the stored quad, so the corners come out in quadCorners
// order whatever order quadUvs holds. They go to the first four entries of uvcoords.
void spriteFrameCollection::assignUvs(int frame, std::span<Vector2> uvcoords, const Rect& scissor) const {
    const Rect& whole = bleedCorrectedUvs.at(frame);
    const aabb2 part = vmath::scissor(whole.min(), whole.max(), scissor);
    std::ranges::copy(quadCorners(part.min, part.max), quadAt(uvcoords, 0).begin());
}

// Corner numbers count in the order quadUvs holds for the frame, so 0, 1, 2, 3 copies it
// unchanged. Corner 3 of frame 2 is entry 11. The target range is checked before anything is
// written.
void spriteFrameCollection::assignUvsCustomOrder(int frame, std::span<Vector2> uvcoords, int start, int bl, int br,
                                                 int tl, int tr) const {
    auto target = quadAt(uvcoords, start).begin();
    for (const int corner : {bl, br, tl, tr}) *target++ = quadUvs.at(frame * cornerCount + corner);
}

// Converts pixels to fractions of the texture, in double so that integer division cannot drop the
// fraction. On a 200 by 100 texture, point (50, 25) with size (100, 50) gives a rectangle at
// (0.25, 0.25) sized (0.5, 0.5). Compensation is reset to zero, so the corrected UVs equal the
// plain ones. Both texture sides must be non-zero.
void spriteFrameCollection::fromArea(int frame, point2 point, point2 size, point2 textureSize,
                                     const pointRect2& occupiedArea, frameOpacity solidity) {
    const double pixelWidth = 1.0 / textureSize.x;
    const double pixelHeight = 1.0 / textureSize.y;
    const Rect rect(point.x * pixelWidth, point.y * pixelHeight, size.x * pixelWidth, size.y * pixelHeight);

    setUvs(frame, rect);
    setQuadUvs(frame, quadCorners(rect.min(), rect.max()));
    pixelRects[frame] = {point, point + size};
    bleedCorrectedUvs[frame] = rect;
    bleedCompensationUVs[frame] = aabb2::zero;
    offsets[frame] = getFrameMinMax(textureSize, occupiedArea);
    setSolid(frame, solidity);
}

// Stores the quad as bottom left, bottom right, top left, top right, unlike the order of
// quadCorners. A later calculateUVs on this frame would put the quadCorners order back. Flags,
// offsets and bleed compensation keep their values.
void spriteFrameCollection::loadTileFrame(int frame, std::string id, const Rect& tileUvs, const pointRect2& pixels) {
    const auto [topLeft, bottomLeft, bottomRight, topRight] = quadCorners(tileUvs.min(), tileUvs.max());
    setUvs(frame, tileUvs);
    setQuadUvs(frame, {bottomLeft, bottomRight, topLeft, topRight});
    ids[frame] = std::move(id);
    pixelRects[frame] = pixels;
    bleedCorrectedUvs[frame] = tileUvs;
}

aabb2 spriteFrameCollection::getFrameMinMax(point2 textureSize, const pointRect2& occupied) {
    double minX, minY, maxX, maxY;
    getFrameMinMax(textureSize, occupied, minX, minY, maxX, maxY);
    return {Vector2{minX, minY}, Vector2{maxX, maxY}};
}

// Measures from the texture's centre in half sizes, so 0 maps to -1, the middle to 0 and the far
// edge to 1. On a width of 100, an area from 25 to 100 gives minX -0.5 and maxX 1. A zero side
// would divide by zero.
void spriteFrameCollection::getFrameMinMax(point2 textureSize, const pointRect2& occupied, double& minX, double& minY,
                                           double& maxX, double& maxY) {
    const double halfWidth = textureSize.x / 2.0;
    const double halfHeight = textureSize.y / 2.0;
    minX = (occupied.min.x - halfWidth) / halfWidth;
    minY = (occupied.min.y - halfHeight) / halfHeight;
    maxX = (occupied.max.x - halfWidth) / halfWidth;
    maxY = (occupied.max.y - halfHeight) / halfHeight;
}

// Writes both bits each time, so they are never set together afterwards; nonSolid is stored as
// neither.
void spriteFrameCollection::setSolid(int frame, frameOpacity solid) {
    setFlag(frame, spriteFrameFlags::isSolid, solid == frameOpacity::solid);
    setFlag(frame, spriteFrameFlags::isSolidUnknown, solid == frameOpacity::unknown);
}

// A single pixel with alpha 254 is enough to clear the bit, while a map without cells sets it.
void spriteFrameCollection::initializeSolid(int frame, const iGrid2<engine::Color32>& map) {
    const auto isOpaque = [](engine::Color32 pixel) { return pixel.a == 255; };
    setFlag(frame, spriteFrameFlags::isSolid, std::ranges::all_of(map.cells(), isOpaque));
}

// Needs the pixel rectangles, which are derived after a read. Where rectangles overlap, the lowest
// frame number is returned.
int spriteFrameCollection::pickFrame(point2 pixelPosition) const {
    return firstFrame(count, [&](int frame) { return pixelRects.at(frame).contains(pixelPosition); });
}

// Tests the plain UVs without bleed correction. Both edges are included, so a point on a border
// shared by two frames goes to the lower number.
int spriteFrameCollection::PPickFrame(Vector2 uvPosition) const {
    return firstFrame(count, [&](int frame) {
        const Rect& rect = uvs.at(frame);
        return uvPosition.x >= rect.xMin() && uvPosition.x <= rect.xMax() && uvPosition.y >= rect.yMin() &&
               uvPosition.y <= rect.yMax();
    });
}

// An empty prefix matches each frame. Results already in the vector are kept.
void spriteFrameCollection::findFrameRangeSimple(std::vector<spriteFrameReference>& result,
                                                 const Handle<iSpriteSheet>& sheet, std::string_view prefixName) const {
    for (int frame = 0; frame < count; ++frame) {
        if (ids.at(frame).starts_with(prefixName)) result.emplace_back(frame, sheet);
    }
}

// Finds the first frame that fits and then walks on while neighbours fit; the frames must be
// adjacent in the table. With ids walk000, walk001, jump000, walk002, prefix walk and start 0,
// just the first two are added. Text between prefix and digits is not compared, so walkLeft001
// would also follow walk000.
void spriteFrameCollection::findFrameRange(std::vector<spriteFrameReference>& result, const Handle<iSpriteSheet>& sheet,
                                           std::string_view prefixName, int startIndex) const {
    int number = startIndex % 1000;
    // Captures number by reference, so the same test expects the next number after each step of
    // the loop.
    const auto isNext = [&](int frame) {
        return ids.at(frame).starts_with(prefixName) && ids[frame].ends_with(fmt::format("{:03}", number));
    };
    for (int frame = firstFrame(count, isNext); frame >= 0 && frame < count && isNext(frame); ++frame, ++number) {
        result.emplace_back(frame, sheet);
    }
}

void spriteFrameCollection::draw(int frame, const Handle<engine::Texture>& sheetTexture,
                                 const Rect& screenPosition) const {
    engine::Immediate::drawTexturePart(screenPosition, sheetTexture, uvs.at(frame));
}

void spriteFrameCollection::draw(int frame, const Handle<engine::Texture>& sheetTexture, const Rect& screenPosition,
                                 const Rect& clippingRect) const {
    // Without this test, rectangles that lie apart would give a shown area whose max is below its
    // min.
    if (!screenPosition.overlaps(clippingRect)) return;

    const Rect shown = Rect::fromMinMax(engine::max(screenPosition.min(), clippingRect.min()),
                                        engine::min(screenPosition.max(), clippingRect.max()));
    // The part cut off in screen units becomes a fraction of the texture: 16 units off the left of
    // a 256 pixel wide texture move the UV edge by 0.0625. Screen y runs down while texture y runs
    // up, so the cut at the top is taken from the UV max and the cut at the bottom is added to the
    // UV min.
    const Vector2 leftAndTop = dividedBy(shown.min() - screenPosition.min(), sheetTexture->size());
    const Vector2 rightAndBottom = dividedBy(screenPosition.max() - shown.max(), sheetTexture->size());
    const Rect part = Rect::fromMinMax(uvs.at(frame).min() + Vector2{leftAndTop.x, rightAndBottom.y},
                                       uvs[frame].max() - Vector2{rightAndBottom.x, leftAndTop.y});
    engine::Immediate::drawTexturePart(shown, sheetTexture, part);
}

void spriteFrameCollection::writeBytes(binaryWriter& writer) const {
    writer.writeInt32(count);
    for (int frame = 0; frame < count; ++frame) writeFrameBytes(writer, frame);
}

// The lists must be sized before the loop, since readFrameBytes writes into existing entries and
// does not append.
void spriteFrameCollection::readBytes(binaryReader& reader) {
    count = reader.readCount(smallestFrameRecord);
    initialize(count);
    for (int frame = 0; frame < count; ++frame) readFrameBytes(reader, frame);
}

// The order id, flags, UVs, offsets has to match readFrameBytes, as the record holds no field
// names. The flags fit one byte because the enum's underlying type is std::uint8_t.
void spriteFrameCollection::writeFrameBytes(binaryWriter& writer, int frame) const {
    writer.writeString(ids.at(frame));
    writer.writeByte(static_cast<std::uint8_t>(flags[frame]));
    plinthBinarySerialization::Write(writer, uvs[frame]);
    plinthBinarySerialization::Write(writer, offsets[frame]);
}

// Going through setUvs restores the size as well, which is not part of the record.
void spriteFrameCollection::readFrameBytes(binaryReader& reader, int frame) {
    ids.at(frame) = reader.readString();
    flags[frame] = static_cast<spriteFrameFlags>(reader.readByte());
    setUvs(frame, plinthBinarySerialization::ReadRect(reader));
    offsets[frame] = plinthBinarySerialization::ReadAabb2(reader);
}

xmlNode spriteFrameCollection::toXml() const {
    xmlNode node("frames");
    for (int frame = 0; frame < count; ++frame) node.add(frameToXml(frame));
    return node;
}

// Frame numbers are child positions, so reordering the elements renumbers the frames.
void spriteFrameCollection::fromXml(const xmlNode& node) {
    count = node.count();
    initialize(count);
    for (int frame = 0; frame < count; ++frame) readFrameXml(node[frame], frame);
}

xmlNode spriteFrameCollection::frameToXml(int frame) const {
    xmlNode node("frame");
    node.createAttribute("id", ids.at(frame));
    node.createAttribute("flags", flags[frame]);
    plinthXml::setRect(node.createAttribute("uvs"), uvs[frame]);
    plinthXml::setAabb2(node.createAttribute("offset"), offsets[frame]);
    return node;
}

void spriteFrameCollection::readFrameXml(const xmlNode& node, int frame) {
    ids.at(frame) = node.getAttribute("id").value();
    flags[frame] = node.getAttribute("flags").getEnum<spriteFrameFlags>();
    setUvs(frame, plinthXml::getRect(node.getAttribute("uvs")));
    offsets[frame] = plinthXml::getAabb2(node.getAttribute("offset"));
}

// A negative number skips the table and gives the null name, whereas one past the end of the list
// throws.
xmlNode spriteFrameCollection::saveLink(int frame) const {
    const std::string_view id = frame < 0 ? spriteFrameReference::NULL_NAME : ids.at(frame);
    return xmlNode("frame", xmlAttribute("frame", id));
}

}  // namespace quern
