#pragma once

// Anchors, and rectangle maths for layout and hit areas. Edges count as inside.

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "quern/core/horizontal_line2.h"
#include "quern/core/point_rect2.h"
#include "quern/core/rectangle_anchor2.h"
#include "quern/geometry/aabb2.h"

namespace engine {
enum class TextAnchor;
}

namespace quern {

/// Room on each side of a rectangle; `top` lies at its lower y, as in text layout.
struct rectPadding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

namespace plinthExtensions {

using engine::Rect;

/// What is no side or corner becomes the middle.
engine::TextAnchor toTextAnchor(rectangleAnchor2 anchor);
rectangleAnchor2 toRectangleAnchor(engine::TextAnchor textAnchor);
/// The point of a box that the anchor names.
Vector2 getAnchorRelative(rectangleAnchor2 anchor, Vector2 min, Vector2 max);
Vector2 getAnchorRelative(rectangleAnchor2 anchor, Vector2 min, Vector2 center, Vector2 max);
Vector2 getAnchored(const Rect& rect, rectangleAnchor2 anchor);

/// The outer corners, and the middle, of the cells that it covers.
aabb2 toAabb(const pointRect2& rect);
Vector2 centerVector(const pointRect2& rect);
pointRect2 getPointRect(const Rect& rect);
Rect getRect(const pointRect2& rect);
/// Outlines the cells with debug lines.
void debugDraw(const pointRect2& rect, engine::Color color, float duration = 0);
void debugDraw(horizontalLine2 line, engine::Color color);
void debugDraw(horizontalLine2 line, point2 offset, engine::Color color);

aabb2 toBox(const Rect& r);
Rect toRect(const aabb2& r);
float centerX(const Rect& rect);
float centerY(const Rect& rect);
Vector2 size(const Rect& rect);
Vector2 position(const Rect& rect);
/// The size, floored.
point2 sizeRounded(const Rect& rect);

bool overlaps(const Rect& rect, const Rect& other);
bool containsInside(const Rect& rect, Vector2 p);
bool containsX(const Rect& rect, float x);
bool containsY(const Rect& rect, float y);
/// With the max sides moved out by `extend`.
bool contains(const Rect& rect, Vector2 point, float extend);
/// Whether the point lies in the band of that width around the rectangle.
bool containsOuterEdge(const Rect& rect, Vector2 point, float edgeSize);
/// Which edge or corner the point grabs; the centre when it is inside and near none.
rectangleAnchor2 getEdgeAnchor(const Rect& rect, float edgeSize, float cornerSize, Vector2 point);

/// The nearest point of the rectangle, and the way there.
Vector2 clamp(const Rect& rect, Vector2 point);
Vector2 distanceVector(const Rect& rect, Vector2 point);
float distance(const Rect& rect, Vector2 point);
float distanceSqared(const Rect& rect, Vector2 point);
/// The nearest point of its outline, and the way there.
Vector2 clampNearestEdge(const Rect& rect, Vector2 point);
void edgeDistanceVector(const Rect& rect, Vector2 point, Vector2& toEdge);

/// A horizontal cut puts `b` above `a`; a vertical one to its right.
void split(Rect rect, bool horizontal, Rect& a, Rect& b);
void split(Rect rect, bool horizontal, float percent, Rect& a, Rect& b);

/// A new size with the min corner in place.
Rect getExpanded(const Rect& rect, float amount);
Rect getExpanded(const Rect& rect, Vector2 amount);
Rect getResized(const Rect& rect, Vector2 size);
/// A new size with the named side or corner in place.
Rect getResized(const Rect& rect, float width, float height, rectangleAnchor2 fromAnchor);
/// A new size, reached by moving the named side or corner.
Rect getResizedAbsolute(const Rect& rect, float width, float height, rectangleAnchor2 absoluteAnchor);
/// Drags the named side or corner, within limits of size.
Rect getResizedAbsoluteDelta(const Rect& rect, Vector2 amount, Vector2 minSize, Vector2 maxSize,
                             rectangleAnchor2 absoluteAnchor);

/// Less the padding, with it, or grown by it with the min corner in place.
Rect getPadded(const Rect& rect, rectPadding padding);
Rect getExpanded(const Rect& rect, rectPadding padding);
Rect getExpandedSize(const Rect& rect, rectPadding padding);

}  // namespace plinthExtensions
}  // namespace quern
