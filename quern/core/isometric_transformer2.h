#pragma once

#include <functional>

#include "engine/math/color.h"
#include "quern/core/point2.h"
#include "quern/geometry/aabb2.h"

namespace quern {

/// Maps between a square grid of unit tiles ("world") and its 2:1 isometric view on screen ("local").
class isometricTransformer2 {
public:
    /// Draws one debug ray for a while; `engine::DebugDraw::ray` fits.
    using rayDrawer = std::function<void(Vector3 start, Vector3 direction, engine::Color color, float duration)>;

    static constexpr float isoAngle = 30;
    static constexpr float realIsoAngle = 26.565052f;  ///< The angle of a 2:1 slope, in degrees.
    static constexpr float diagNX = 0.8944272f;        ///< With `diagNY`, that slope as a unit vector.
    static constexpr float diagNY = 0.4472136f;
    static constexpr float rotationDegreesX = 30;
    static constexpr float rotationDegreesY = 45;

    /// The grid position, and the tile, under a position on screen.
    Vector2 toWorld(Vector2 local) const;
    point2 getTile(Vector2 local) const;

    /// Where a grid position or a tile's first corner lies on screen.
    Vector2 toLocal(Vector2 point) const;
    Vector2 toLocal(point2 tile) const;
    void toLocalInPlace(Vector2& position) const { position = toLocal(position); }

    /// Where a tile's middle lies on screen.
    Vector2 toLocalCentered(point2 tile) const;

    /// Moves a grid position to the screen, by its corner or its middle, and adds its depth to z.
    void toLocal3D(Vector3& position) const;
    void ToLocalCentered3D(Vector3& position) const;

    /// The drawing depth of a position on screen: mostly its height, with x breaking ties.
    float getDepth(float x, float y) const { return yToZScale * y + xtoZScale * x; }
    float getDepth(Vector2 local) const { return getDepth(local.x, local.y); }
    float getDepth(point2 local) const { return getDepth(Vector2(local.x, local.y)); }

    /// The same with ties broken the other way.
    float getDepthFlipped(Vector2 local) const { return getDepth(-local.x, local.y); }

    /// The corners of a tile on screen, raised by `depth` when that is given.
    void getVertices(point2 tile, Vector2& bl, Vector2& br, Vector2& tl, Vector2& tr) const;
    void getVertices(point2 tile, float depth, Vector2& bl, Vector2& br, Vector2& tl, Vector2& tr) const;

    /// Raises a box or four corners on screen. Height does not change depth.
    aabb2 translateHeight(float height, const aabb2& r) const { return translateHeight(height, r.min, r.max); }
    aabb2 translateHeight(float height, Vector2 min, Vector2 max) const;
    void translateHeight(float height, Vector2& bl, Vector2& br, Vector2& tl, Vector2& tr) const;

    /// Outlines a tile: green along `up` and red along `right`, or all in one colour.
    void debugDrawWorld(const rayDrawer& drawRay, point2 tile, float duration) const;
    void debugDrawWorld(const rayDrawer& drawRay, point2 tile, engine::Color color, float duration) const;

    // The grid's four directions on screen: one tile long, and normalised.
    Vector2 up{1, 0.5f};
    Vector2 upN{diagNX, diagNY};
    Vector2 down{-1, -0.5f};
    Vector2 downN{-diagNX, -diagNY};
    Vector2 right{1, -0.5f};
    Vector2 rightN{diagNX, -diagNY};
    Vector2 left{-1, 0.5f};
    Vector2 leftN{-diagNX, diagNY};

    // The turn that shows a 3D scene from the same angle.
    Vector3 rootAngles3D{rotationDegreesX, rotationDegreesY, 0};
    Quaternion rootRotation3D = Quaternion::fromEuler(rootAngles3D);

    float yToZScale = 1;
    float xtoZScale = 0.01f;

private:
    void drawOutline(const rayDrawer& drawRay, point2 tile, engine::Color upColor, engine::Color rightColor,
                     float duration) const;
};

}  // namespace quern
