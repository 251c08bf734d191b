/*
 * Converts between grid and screen with two linear formulas, toLocal and toWorld, that undo each
 * other: (3, 1) becomes (4, -1) and comes back. Corners and debug outlines start from toLocal and
 * add the fields up and right, which equal toLocal of (0, 1) and (1, 0); changing only one of the
 * two would pull them apart.
 */
#include "quern/core/isometric_transformer2.h"

namespace quern {
namespace {

/// From a tile's first corner to its middle, on screen.
constexpr Vector2 toTileMiddle{1, 0};

}  // namespace

Vector2 isometricTransformer2::toWorld(Vector2 local) const {
    return {local.x / 2 - local.y, local.y + local.x / 2};
}

point2 isometricTransformer2::getTile(Vector2 local) const {
    const Vector2 world = toWorld(local);
    return point2(world.x, world.y);
}

Vector2 isometricTransformer2::toLocal(Vector2 point) const {
    return {point.x + point.y, (point.y - point.x) / 2};
}

Vector2 isometricTransformer2::toLocal(point2 tile) const {
    return toLocal(Vector2(tile.x, tile.y));
}

// Half of up plus half of right is (1, 0), so tile (3, 1) has its middle at (5, -1).
Vector2 isometricTransformer2::toLocalCentered(point2 tile) const {
    return toLocal(tile) + toTileMiddle;
}

// The incoming z stays as an offset on the depth. With the default scales (3, 1, 2) goes to (4,
// -1), whose depth is -0.96, so z becomes 1.04.
void isometricTransformer2::toLocal3D(Vector3& position) const {
    const Vector2 local = toLocal(position.xy());
    position = {local, position.z + getDepth(local)};
}

// Depth is taken at the middle, not the corner, which adds 0.01 with the default scales.
void isometricTransformer2::ToLocalCentered3D(Vector3& position) const {
    const Vector2 local = toLocal(position.xy()) + toTileMiddle;
    position = {local, position.z + getDepth(local)};
}

void isometricTransformer2::getVertices(point2 tile, Vector2& bl, Vector2& br, Vector2& tl, Vector2& tr) const {
    getVertices(tile, 0, bl, br, tl, tr);
}

// Only bl is raised directly; the other corners are built from it and inherit the shift.
void isometricTransformer2::getVertices(point2 tile, float depth, Vector2& bl, Vector2& br, Vector2& tl,
                                        Vector2& tr) const {
    bl = toLocal(tile) + Vector2(0, depth);
    br = bl + right;
    tl = bl + up;
    tr = br + up;
}

aabb2 isometricTransformer2::translateHeight(float height, Vector2 min, Vector2 max) const {
    return {min.x, min.y + height, max.x, max.y + height};
}

void isometricTransformer2::translateHeight(float height, Vector2& bl, Vector2& br, Vector2& tl, Vector2& tr) const {
    for (Vector2* corner : {&bl, &br, &tl, &tr}) {
        corner->y += height;
    }
}

void isometricTransformer2::debugDrawWorld(const rayDrawer& drawRay, point2 tile, float duration) const {
    drawOutline(drawRay, tile, engine::Color::green(), engine::Color::red(), duration);
}

void isometricTransformer2::debugDrawWorld(const rayDrawer& drawRay, point2 tile, engine::Color color,
                                           float duration) const {
    drawOutline(drawRay, tile, color, color, duration);
}

void isometricTransformer2::drawOutline(const rayDrawer& drawRay, point2 tile, engine::Color upColor,
                                        engine::Color rightColor, float duration) const {
    const Vector2 corner = toLocal(tile);
    drawRay(corner, up, upColor, duration);
    drawRay(corner + right, up, upColor, duration);
    drawRay(corner, right, rightColor, duration);
    drawRay(corner + up, right, rightColor, duration);
}

}  // namespace quern
