/*
 * Reads a texture's alpha once, on the first frame, into a grid of wall bits, then converts
 * between world points and cells of that grid. The conversions rest on the offset set in that
 * first frame, so their results count only after it.
 */
#include "games/puzzle/maze/solidity_map_loader2.h"

#include <cstdint>

#include "engine/graphics/texture.h"
#include "quern/geometry/vmath.h"
#include "quern/render/solidity_map2_tools.h"

namespace tovemark {

using engine::Vector2;
using quern::point2;

namespace {

constexpr int cellsPerInt = 32;

}  // namespace

void solidityMapLoader2::describe(engine::TypeBuilder<solidityMapLoader2>& type) {
    type.field("image", &solidityMapLoader2::image)
        .field("scale", &solidityMapLoader2::scale)
        .field("invert", &solidityMapLoader2::invert)
        .field("alphaThreshold", &solidityMapLoader2::alphaThreshold);
}

void solidityMapLoader2::onFirstFrame() {
    if (!image) return;
    const point2 size{image->width(), image->height()};
    mapOffset = {size.x / 2, size.y / 2};
    // Each row must fill whole ints, so the width is padded: 100 becomes 128, and 64, already a
    // multiple, becomes 96.
    mapSize = {size.x - size.x % cellsPerInt + cellsPerInt, size.y};
    map = quern::solidityMap2Tools::createFromImageAlpha(image->pixels(), size,
                                                         static_cast<std::uint8_t>(alphaThreshold), invert, mapSize);
}

Vector2 solidityMapLoader2::fromWorld(Vector2 point) const {
    // The position is taken off after the division, so it counts in cells. With scale 2, position
    // 3 and offset 50, world 10 gives 5 - 3 + 50 = 52, and toWorld must undo this in reverse
    // order.
    return point / scale - transform().position().xy() + quern::vmath::vector(mapOffset);
}

point2 solidityMapLoader2::fromWorldToPix(Vector2 point) const {
    const Vector2 local = point / scale - transform().position().xy();
    return point2(local.x, local.y) + mapOffset;
}

Vector2 solidityMapLoader2::toWorld(Vector2 cell) const {
    return (cell - quern::vmath::vector(mapOffset) + transform().position().xy()) * scale;
}

Vector2 solidityMapLoader2::toWorldCentered(point2 cell) const {
    return toWorld(quern::vmath::vector(cell) + Vector2{0.5f, 0.5f});
}

}  // namespace tovemark
