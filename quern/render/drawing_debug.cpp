/*
 * Turns shapes into single lines for engine::DebugDraw. 2D point lists go through joinPoints,
 * which picks the pairs to connect and asks a callback where each point lies, so the scaled,
 * transformed and fixed-depth variants differ just in that callback. Tiles and axis-aligned ray
 * segments are first reduced to boxes, while 3D boxes take their own route through boxEdges. No
 * state is kept here between calls.
 */
#include "engine/graphics/debug_draw.h"
#include "engine/physics/physics.h"
#include "engine/scene/transform.h"
#include "quern/core/not_implemented.h"
#include "quern/core/ray_segment2.h"
#include "quern/geometry/radians2.h"
#include "quern/geometry/ray_stepper2.h"
#include "quern/geometry/vmath.h"
#include "quern/render/drawing.h"

namespace quern::drawing {

using engine::DebugDraw;

namespace {

// Lower bound for the curve parameter's step, so that a zero or negative step can't keep the
// Bezier loop from ending.
constexpr float shortestCurveStep = 0.01f;

enum class joining { closed, open, pairs };

// With `pairs` the index runs 1, 3, 5, which joins points 0-1, 2-3 and 4-5; an odd point at the
// end is left out. The other two ways chain each point to the one before it.
template <class Place>
void joinPoints(pointList points, joining how, Color color, float duration, Place place) {
    if (points.size() < 2) return;

    for (std::size_t i = 1; i < points.size(); i += how == joining::pairs ? 2 : 1) {
        DebugDraw::line(place(points[i - 1]), place(points[i]), color, duration);
    }
    if (how == joining::closed) DebugDraw::line(place(points.back()), place(points.front()), color, duration);
}

// A zero scale would collapse the shape into one spot, so nothing is drawn. A negative scale
// mirrors the shape through `offset`.
void joinScaled(pointList points, joining how, Vector2 offset, float scale, Color color, float duration) {
    if (!mathr::isZero(scale)) joinPoints(points, how, color, duration, [&](Vector2 p) { return offset + p * scale; });
}

void joinTransformed(pointList points, joining how, const engine::Transform& transform, Color color, float duration) {
    joinPoints(points, how, color, duration, [&](Vector2 p) { return transform.transformPoint(p); });
}

// The corners handed over are the top left and the bottom right, not the true minimum and maximum.
// That works because debugDrawBox2 combines both x values with both y values and thus finds the
// same four corners.
void squareAround(Vector2 center, float side, Color color, float z, float duration) {
    const Vector2 toCorner{side / 2, -side / 2};
    debugDrawBox2(center - toCorner, center + toCorner, color, z, duration);
}

// `center` and `size` are in the space that `toWorld` maps from, as the matrix is applied to the
// finished corner. `size` is the full extent, halved in `corner`.
void boxEdges(Vector3 center, Vector3 size, const engine::Matrix4& toWorld, Color color) {
    // A corner's three bits tell on which side of each axis it lies, so an edge joins two that differ in one.
    const auto corner = [&](int bits) {
        const Vector3 side{bits & 1 ? size.x : -size.x, bits & 2 ? size.y : -size.y, bits & 4 ? size.z : -size.z};
        return toWorld.transformPoint(center + side / 2);
    };
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axis : {1, 2, 4}) {
            // Starting just from the corner whose bit is clear draws each edge once: 8 corners
            // times 3 axes, halved, gives 12 lines.
            if ((bits & axis) == 0) DebugDraw::line(corner(bits), corner(bits | axis), color);
        }
    }
}

}  // namespace

void debugDrawShape2(pointList points, Color color, float duration) {
    debugDrawShape2(points, {}, 1, color, duration);
}

void debugDrawShape2(pointList points, float scale, Color color, float duration) {
    debugDrawShape2(points, {}, scale, color, duration);
}

void debugDrawShape2(pointList points, Vector2 offset, float scale, Color color, float duration) {
    joinScaled(points, joining::closed, offset, scale, color, duration);
}

void debugDrawShape2(pointList points, const engine::Transform& transform, Color color, float duration) {
    joinTransformed(points, joining::closed, transform, color, duration);
}

void debugDrawShapeOpen2(pointList points, Vector2 offset, float scale, Color color, float duration) {
    joinScaled(points, joining::open, offset, scale, color, duration);
}

void debugDrawShapeOpen2(pointList points, const engine::Transform& transform, Color color, float duration) {
    joinTransformed(points, joining::open, transform, color, duration);
}

void debugDrawLines2(pointList linePoints, Vector2 offset, float scale, Color color, float duration) {
    joinScaled(linePoints, joining::pairs, offset, scale, color, duration);
}

// Samples the curve at growing `t` and joins the samples. A step of 0.3 samples 0, 0.3, 0.6 and
// 0.9. Steps below shortestCurveStep are raised to it, which caps the work at about a hundred
// lines.
void debugDrawCubicBezier2(Vector2 start, Vector2 end, Vector2 curve1, Vector2 curve2, Color color, float scaleStep) {
    Vector2 previous = start;
    for (float t = 0; t < 1; t += mathr::max(scaleStep, shortestCurveStep)) {
        const Vector2 point = vmath::cubicBezierCurve(start, curve1, curve2, end, t);
        // std::exchange yields the old point as the line's start and stores the new one for the
        // next round.
        DebugDraw::line(std::exchange(previous, point), point, color);
    }
    // The loop stops short of `t` = 1, so this last piece makes the line finish exactly on `end`.
    DebugDraw::line(previous, end, color);
}

void gizmosDrawBox(Vector2 min, Vector2 max, Color clr) {
    debugDrawBox2(min, max, clr);
}

void gizmosDrawBox(Vector2 min, Vector2 max, float z, Color clr) {
    debugDrawBox2(min, max, clr, z);
}

void debugDrawBox2(Vector2 min, Vector2 max, Color clr, float z, float duration) {
    const Vector2 corners[] = {{min.x, max.y}, max, {max.x, min.y}, min};
    joinPoints(corners, joining::closed, clr, duration, [z](Vector2 p) { return Vector3{p.x, p.y, z}; });
}

void debugDraw(point2 point, Color clr, float duration, float scale, float z) {
    squareAround(vmath::vectorCenter(point), scale, clr, z, duration);
}

// `offset` is added before scaling, so it counts in tiles: a centre at 2.5 with offset 1 and world
// scale 2 lands at 7.
void debugDraw(point2 point, Vector2 offset, float worldScale, Color clr, float duration, float scale) {
    squareAround((vmath::vectorCenter(point) + offset) * worldScale, scale * worldScale, clr, 0, duration);
}

// Here `offset` is added after scaling, so it is in world units: a centre at 2.5 with offset 1 and
// world scale 2 lands at 6. The line rises from the lower left to the upper right.
void debugDrawDiagLine(point2 point, Vector2 offset, float worldScale, Color clr, float duration, float scale) {
    const Vector2 center = vmath::vectorCenter(point) * worldScale + offset;
    const Vector2 half = Vector2::one() * (scale * worldScale / 2);
    DebugDraw::line(center - half, center + half, clr, duration);
}

void debugDrawTileRect2(point2 min, point2 max, float z, Color color, float duration) {
    debugDrawTileRect2(min, max, Vector2{}, z, color, duration);
}

// Both tiles are included, since the box reaches to the top right of `max`. A positive inset pulls
// in all four sides.
void debugDrawTileRect2(point2 min, point2 max, Vector2 inset, float z, Color color, float duration) {
    debugDrawBox2(vmath::vector(min) + inset, vmath::vectorTR(max) - inset, color, z, duration);
}

// Segments that aren't axis-aligned throw before anything is drawn. At a scale of 1 the inset is
// zero.
void debugDraw(const raySegment2& segment, Color color, float duration, float scale) {
    if (!segment.isAxisAligned()) throw notImplementedError();
    debugDrawTileRect2(segment.min(), segment.max(), Vector2::one() * (1 - scale), 0, color, duration);
}

// The stepper is taken by value, so resetting and stepping it leaves the caller's own at its
// place. The loop draws before it steps, so the starting position is included.
void debugDraw(rayStepper2 stepper, Color color, float duration, float scale) {
    stepper.reset();
    do {
        debugDraw(stepper.current, color, duration, scale);
    } while (stepper.step());
}

// `normal` points the way the arrow flies and is not normalized here, so its length also scales
// the head. The angle is taken to either side of the shaft: 20 degrees open the head by 40.
void debugDrawArrowHead2(Vector2 pos, Vector2 normal, float arrowSize, float headAngleDegrees, Color color,
                         float duration) {
    const float angle = headAngleDegrees * mathr::degToRad;
    const Vector2 one = pos + radians2::rotated(-normal, angle) * arrowSize;
    const Vector2 other = pos + radians2::rotated(-normal, -angle) * arrowSize;
    DebugDraw::line(pos, one, color, duration);
    DebugDraw::line(pos, other, color, duration);
    DebugDraw::line(one, other, color, duration);
}

void debugDrawArrow2(Vector2 start, Vector2 end, float arrowSize, float headAngleDegrees, Color color, float duration) {
    DebugDraw::line(start, end, color, duration);
    debugDrawArrowHead2(end, (end - start).normalized(), arrowSize, headAngleDegrees, color, duration);
}

void debugDrawBox3(Vector3 center, Vector3 size, Color color) {
    boxEdges(center, size, engine::Matrix4(), color);
}

void debugDrawBox3(Vector3 center, Vector3 size, const engine::Transform& transform, Color color) {
    boxEdges(center, size, transform.localToWorld(), color);
}

void debugDrawBounds3(const engine::Bounds& bounds, Color color) {
    debugDrawBox3(bounds.center, bounds.size(), color);
}

// `size` is the reach to each side of `pos`, so both lines are twice that long. They run along
// world x and y, with none along z.
void debugDrawCrossHair3(Vector3 pos, float size, Color clr, float duration) {
    for (const Vector3 arm : {Vector3{0, size, 0}, Vector3{size, 0, 0}})
        DebugDraw::line(pos - arm, pos + arm, clr, duration);
}

void debugDraw(const engine::RaycastHit& hit, Color color, float duration) {
    DebugDraw::ray(hit.point, hit.normal, color, duration);
}

}  // namespace quern::drawing
