#pragma once

#include <span>

#include "engine/graphics/immediate.h"
#include "engine/math/bounds.h"
#include "quern/core/point_rect2.h"
#include "quern/geometry/circle2.h"
#include "quern/render/color_hsv.h"

namespace engine {
class Transform;
struct RaycastHit;
}  // namespace engine

namespace quern {
class rayStepper2;
struct raySegment2;
}  // namespace quern

/// Shapes for tools and debugging. The `gl` ones show when called while a camera draws, each in a batch of its own.
/// The `debugDraw` ones are debug lines that last `duration` seconds, or one frame.
/// An angle of 0 points up, and positive angles turn clockwise; `rotation` is in degrees.
namespace quern::drawing {

using engine::Color;
using engine::Color32;
using engine::Primitive;
using pointList = std::span<const Vector2>;

inline constexpr int defaultSegments = 12;

// Vertices, in a batch that the caller has begun

void glVertex2(Vector2 p, float z = 0);
void glVertex2(Vector2 a, Vector2 b, float z = 0);

// Point lists. Fewer than two points, or a scale of 0, draw nothing.

/// A vertex for each point.
void glPoints2(pointList points, Color color, Primitive mode = Primitive::Lines);
void glPoints2(pointList points, float scale, Color color, Primitive mode = Primitive::Lines);
void glPoints2(pointList points, Vector2 offset, float scale, Color color, Primitive mode = Primitive::Lines);
void glPoints2(pointList points, const engine::Transform& transform, Color color, Primitive mode = Primitive::Lines);
/// A closed outline.
void debugDrawShape2(pointList points, Color color, float duration);
void debugDrawShape2(pointList points, float scale, Color color, float duration);
void debugDrawShape2(pointList points, Vector2 offset, float scale, Color color, float duration);
void debugDrawShape2(pointList points, const engine::Transform& transform, Color color, float duration);
/// An open one.
void debugDrawShapeOpen2(pointList points, Vector2 offset, float scale, Color color, float duration);
void debugDrawShapeOpen2(pointList points, const engine::Transform& transform, Color color, float duration);
/// A line for each pair.
void debugDrawLines2(pointList linePoints, Vector2 offset, float scale, Color color, float duration);
/// A curve, in steps of at least 0.01 of its course.
void debugDrawCubicBezier2(Vector2 start, Vector2 end, Vector2 curve1, Vector2 curve2, Color color,
                           float scaleStep = 0.025f);

// Round outlines. An arc takes the shorter way between its angles; dotted ones leave out every other chord.

void glCircleOutline2(Vector2 position, float radius, Color color);
void glCircleOutline2(Vector2 position, Vector2 radius, Color color, float rotation = 0,
                      int segments = defaultSegments);
void glCircleOutlineDotted2(Vector2 position, Vector2 radius, Color color, float rotation = 0,
                            int segments = defaultSegments);
void glCircleOutline2(Vector2 position, Vector2 radius, Color color, float fromRadians, float toRadians,
                      float rotation = 0, int segments = defaultSegments);
void glCircleOutlineDotted2(Vector2 position, Vector2 radius, Color color, float fromRadians, float toRadians,
                            float rotation = 0, int segments = defaultSegments);
void debugDrawCircle2(Vector2 position, float radius, Color clr, float duration = 0, int segments = defaultSegments);
void debugDrawEllipse2(Vector2 position, Vector2 radius, Color clr, float duration = 0, int segments = defaultSegments);
void debugDrawPartialEllipse2(Vector2 position, Vector2 radius, float fromRadians, float toRadians, Color clr,
                              float duration = 0, int segments = defaultSegments);
/// A slice of a disc, or of a ring.
void glConeOutline2(Vector2 position, float fromRadians, float toRadians, float radius, Color color,
                    int segments = defaultSegments);
void glConeOutline2(Vector2 position, float fromRadians, float toRadians, float fromRadius, float toRadius, Color color,
                    int segments = defaultSegments);
void debugDrawCone2(Vector2 position, float fromRadians, float toRadians, float radius, Color color, float duration = 0,
                    int segments = defaultSegments);
void debugDrawCone2(Vector2 position, float fromRadians, float toRadians, float fromRadius, float toRadius, Color color,
                    float duration = 0, int segments = defaultSegments);

// Filled shapes, and the parts of a colour picker

void glCircle(const circle2& c, int segments, Color color, Color centerColor);
void glRing(const circle2& c, float thickness, int segments, Color color);
/// A ring of all hues; they fall clockwise when `colorDirection` is set.
void glColorWheel(const circle2& c, float thickness, int segments, float saturation, float lightness,
                  bool colorDirection = true, float offsetRadians = mathr::pi);
/// Ticks across the circle.
void glClockLines(const circle2& c, float lineLength, int segments, Color color, float offsetRadians = mathr::pi);
/// From `a` on the left, or at the bottom, to `b`.
void glColorHorizontalRampBox2(const aabb2& box, Color a, Color b, float z = 0);
void glColorVerticalRampBox2(const aabb2& box, Color a, Color b, float z = 0);
void glTriangleColorSaturationValue(Vector2 pBlack, Vector2 pWhite, Vector2 pColor, Color mainColor);
/// All shades of a hue: darker towards `positionEnd`, stronger along `sideVector`. Gives the colour's own spot.
Vector2 glSquareColorSaturationValue(Vector2 position, Vector2 positionEnd, Vector2 sideVector, colorHsv mainColorHsv);

// Boxes and quads. `pixelFix` lifts the top left corner, to close the gap that line ends can leave.

void glBox2(float xMin, float yMin, float xMax, float yMax, Color color, float z, Primitive mode = Primitive::Lines,
            float pixelFix = 0);
void glBox2(Vector2 min, Vector2 max, Color color, float z = 0, Primitive mode = Primitive::Lines, float pixelFix = 0);
void glBox2(Vector2 pos, float size, Color color, float z = 0, Primitive mode = Primitive::Quads, float pixelFix = 0);
void glBox2(const aabb2& bounds, Color color, float z = 0, Primitive mode = Primitive::Lines, float pixelFix = 0);
void glBox2(const pointRect2& bounds, Color color, Primitive mode = Primitive::Lines);
void glQuad2(Vector2 a, Vector2 b, Vector2 c, Vector2 d, float z, Color color, Primitive mode = Primitive::Quads);
void gizmosDrawBox(Vector2 min, Vector2 max, Color clr);
void gizmosDrawBox(Vector2 min, Vector2 max, float z, Color clr);
void debugDrawBox2(Vector2 min, Vector2 max, Color clr, float z = 0, float duration = 0);

/// A box with the current material's texture, or a part of it.
void glQuadTextured(Vector2 min, Vector2 max, float z, const aabb2& uvRect, Color color);
void glQuadTextured(Vector2 min, Vector2 max, float z, Color color);
/// The texture repeats every `texSize` units, or the box ends after the first.
void glQuadTexturedRepeated(Vector2 min, Vector2 max, Vector2 texOffset, Vector2 texSize, float z, Color color);
void glQuadTexturedClipped(Vector2 min, Vector2 max, Vector2 texOffset, Vector2 texSize, float z, Color color);

// Grid cells. `scale` is the share of the cell that is drawn.

void glDraw(point2 point, Color color, Primitive mode = Primitive::Quads);
void glDraw(point2 point, Color color, float scale, Primitive mode = Primitive::Quads);
void glDrawWorldScaled(point2 point, Color color, float worldScale, float scale, Primitive mode = Primitive::Quads);
/// The offset is subtracted after scaling.
void glDrawWorldScaled(point2 point, Color color, float worldScale, float scale, Vector2 offset,
                       Primitive mode = Primitive::Quads);
void debugDraw(point2 point, Color clr, float duration = 0, float scale = 1, float z = 0);
/// The offset is added before scaling.
void debugDraw(point2 point, Vector2 offset, float worldScale, Color clr, float duration, float scale = 1);
/// The cell's rising diagonal. The offset is added after scaling.
void debugDrawDiagLine(point2 point, Vector2 offset, float worldScale, Color clr, float duration, float scale = 1);
/// One box around the cells min..max.
void debugDrawTileRect2(point2 min, point2 max, float z, Color color, float duration = 0);
void debugDrawTileRect2(point2 min, point2 max, Vector2 inset, float z, Color color, float duration = 0);
/// One box around a run of cells; throws notImplementedError for a diagonal one.
void debugDraw(const raySegment2& segment, Color color, float duration, float scale);
/// Every cell of the stepper's walk, from its start.
void debugDraw(rayStepper2 stepper, Color color, float duration, float scale);

// The geometry's own shapes

inline void debugDraw(const aabb2& box, Color color, float duration = 0) {
    debugDrawBox2(box.min, box.max, color, 0, duration);
}
inline void debugDraw(const circle2& circle, Color color, float duration = 0) {
    debugDrawCircle2(circle.position, circle.radius, color, duration);
}
inline void debugDraw(const circle2& circle, Vector2 offset, Color color, float duration = 0) {
    debugDrawCircle2(circle.position + offset, circle.radius, color, duration);
}
/// In white.
inline void glDrawOutline(const circle2& circle) {
    glCircleOutline2(circle.position, circle.radius, Color::white());
}

// Arrows. A head has its tip at `pos` and points along `normal`.

void glArrowHead2(Vector2 pos, Vector2 normal, float arrowSize, float headAngleDegrees, Color color);
void glArrow2(Vector2 start, Vector2 end, float arrowSize, float headAngleDegrees, Color color);
void debugDrawArrowHead2(Vector2 pos, Vector2 normal, float arrowSize, float headAngleDegrees, Color color,
                         float duration = 0);
void debugDrawArrow2(Vector2 start, Vector2 end, float arrowSize, float headAngleDegrees, Color color,
                     float duration = 0);

// In space

/// The twelve edges of a box.
void debugDrawBox3(Vector3 center, Vector3 size, Color color);
void debugDrawBox3(Vector3 center, Vector3 size, const engine::Transform& transform, Color color);
void debugDrawBounds3(const engine::Bounds& bounds, Color color);
inline void debugDraw(const engine::Bounds& bounds, Color color) {
    debugDrawBounds3(bounds, color);
}
void debugDrawCrossHair3(Vector3 pos, float size, Color clr, float duration);
/// The normal at the point that was hit.
void debugDraw(const engine::RaycastHit& hit, Color color, float duration = 0);

// Graph paper and numbers

/// Lines every `gridScale` units, with `subGrids` lesser ones between. The sign of the scale does not matter.
void glGrid2(Vector2 min, Vector2 max, Vector2 scrollOffset, float gridScale, Color32 gridColor, int subGrids,
             Color32 subGridColor, float z = 0);
/// A number's digits in strokes, centred; `scale` is half a digit's size. Gives the place for a sign.
Vector2 glDigits(int digits, Vector2 position, Vector2 scale, Color color, float spacing = 0.1f);

}  // namespace quern::drawing
