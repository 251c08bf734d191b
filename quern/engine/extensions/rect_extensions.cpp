/*
 * Converts between rectangles, boxes, cell rectangles and anchors, and does the geometry for hit
 * tests, nearest points, splitting, resizing and padding. The functions keep no state and build on
 * a few basics: distances start from `clamp`, edge picking from `edgesWithin`, and anchored
 * resizing from `resizeKeepingMax`. For anchors, bottom is the side at the lower y and top the one
 * at the higher y, whereas padding puts its top at the lower y.
 */
#include "quern/engine/extensions/rect_extensions.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/graphics/debug_draw.h"
#include "engine/graphics/text_layout.h"
#include "quern/core/mathr.h"

namespace quern::plinthExtensions {

namespace {

using anchor2 = rectangleAnchor2;

/// In the order of the engine's text anchors.
constexpr std::array textAnchors = {anchor2::topLeft,    anchor2::top,    anchor2::topRight,
                                    anchor2::left,       anchor2::center, anchor2::right,
                                    anchor2::bottomLeft, anchor2::bottom, anchor2::bottomRight};

// Accepts just the eight outer entries of the table; the centre and anything unlisted make the
// callers fall back to the middle.
bool isSideOrCorner(anchor2 anchor) {
    return anchor != anchor2::center && std::ranges::count(textAnchors, anchor) > 0;
}

bool has(anchor2 anchor, anchor2 side) {
    return rectangleAnchorHelper2::hasAnchor(anchor, side);
}

/// Keeps the max side of an axis where `anchor` has the given flag, and else its min side.
Rect resizeKeepingMax(const Rect& rect, Vector2 newSize, anchor2 anchor, anchor2 onX, anchor2 onY) {
    if (!isSideOrCorner(anchor)) return {rect.center() - newSize / 2, newSize};
    // Keeping the max side means moving the origin: a span from 0 to 10 made 4 wide starts at 6.
    // An axis whose flag is absent keeps its min side.
    return {{has(anchor, onX) ? rect.xMax() - newSize.x : rect.x, has(anchor, onY) ? rect.yMax() - newSize.y : rect.y},
            newSize};
}

anchor2 edgesWithin(const Rect& rect, float reach, Vector2 point) {
    const auto side = [reach](float at, float min, anchor2 minSide, float max, anchor2 maxSide) {
        // The min side is tested first, so when a narrow rectangle has both sides within reach,
        // left or bottom wins.
        if (std::abs(at - min) <= reach) return minSide;
        return std::abs(at - max) <= reach ? maxSide : anchor2::none;
    };
    // The axes are judged separately and their flags joined, so a point near left and top yields
    // both, and one near neither yields none.
    return side(point.x, rect.x, anchor2::left, rect.xMax(), anchor2::right) |
           side(point.y, rect.y, anchor2::bottom, rect.yMax(), anchor2::top);
}

Vector2 leadingPadding(rectPadding padding) {
    return {std::max(padding.left, 0), std::max(padding.top, 0)};
}

Vector2 totalPadding(rectPadding padding) {
    // The sum is floored at zero, not each side: left -5 and right 8 give a total of 3, while the
    // leading part of -5 counts as 0.
    return {std::max(padding.left + padding.right, 0), std::max(padding.top + padding.bottom, 0)};
}

}  // namespace

engine::TextAnchor toTextAnchor(anchor2 anchor) {
    const anchor2 listed = isSideOrCorner(anchor) ? anchor : anchor2::center;
    // The position in the table is the engine's enum value, so the table order must match that
    // enum. The search cannot miss, because unlisted anchors were replaced by the centre.
    return static_cast<engine::TextAnchor>(std::ranges::find(textAnchors, listed) - textAnchors.begin());
}

anchor2 toRectangleAnchor(engine::TextAnchor textAnchor) {
    const auto index = static_cast<std::size_t>(textAnchor);
    // The unsigned cast turns a negative value into a huge index, so a single comparison rejects
    // both ends of the range.
    return index < textAnchors.size() ? textAnchors[index] : anchor2::none;
}

Vector2 getAnchorRelative(anchor2 anchor, Vector2 min, Vector2 max) {
    return getAnchorRelative(anchor, min, min + (max - min) * 0.5f, max);
}

Vector2 getAnchorRelative(anchor2 anchor, Vector2 min, Vector2 center, Vector2 max) {
    return {rectangleAnchorHelper2::getX(anchor, min.x, center.x, max.x),
            rectangleAnchorHelper2::getY(anchor, min.y, center.y, max.y)};
}

Vector2 getAnchored(const Rect& rect, anchor2 anchor) {
    return isSideOrCorner(anchor) ? getAnchorRelative(anchor, rect.min(), rect.max()) : rect.center();
}

aabb2 toAabb(const pointRect2& rect) {
    // The max cell is included, hence the added 1: cells 2 to 4 cover the span from 2 to 5, with
    // its middle at 3.5.
    return {Vector2{rect.min.x, rect.min.y}, Vector2{rect.max.x + 1, rect.max.y + 1}};
}

Vector2 centerVector(const pointRect2& rect) {
    return toRect(toAabb(rect)).center();
}

pointRect2 getPointRect(const Rect& rect) {
    return pointRect2(rect.x, rect.y, rect.width, rect.height);
}

Rect getRect(const pointRect2& rect) {
    return {rect.min.x, rect.min.y, rect.width(), rect.height()};
}

void debugDraw(const pointRect2& rect, engine::Color color, float duration) {
    const aabb2 box = toAabb(rect);
    const Vector2 corners[] = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
    // The corners run around the box, and the remainder joins the last one back to the first.
    for (int i = 0; i < 4; ++i) engine::DebugDraw::line(corners[i], corners[(i + 1) % 4], color, duration);
}

void debugDraw(horizontalLine2 line, engine::Color color) {
    debugDraw(line, point2(), color);
}

void debugDraw(horizontalLine2 line, point2 offset, engine::Color color) {
    debugDraw(pointRect2(point2(line.xStart, line.y) + offset, point2(line.xEnd, line.y) + offset), color);
}

aabb2 toBox(const Rect& r) {
    return {r.min(), r.max()};
}

Rect toRect(const aabb2& r) {
    return Rect::fromMinMax(r.min, r.max);
}

float centerX(const Rect& rect) {
    return rect.center().x;
}

float centerY(const Rect& rect) {
    return rect.center().y;
}

Vector2 size(const Rect& rect) {
    return rect.size();
}

Vector2 position(const Rect& rect) {
    return rect.min();
}

point2 sizeRounded(const Rect& rect) {
    return point2(rect.width, rect.height);
}

bool overlaps(const Rect& rect, const Rect& other) {
    // Strict comparisons make touching edges overlap: spans 0 to 5 and 5 to 9 count.
    return !(rect.x > other.xMax() || rect.xMax() < other.x || rect.yMax() < other.y || rect.y > other.yMax());
}

bool containsInside(const Rect& rect, Vector2 p) {
    return containsX(rect, p.x) && containsY(rect, p.y);
}

bool containsX(const Rect& rect, float x) {
    return x >= rect.x && x <= rect.xMax();
}

bool containsY(const Rect& rect, float y) {
    return y >= rect.y && y <= rect.yMax();
}

bool contains(const Rect& rect, Vector2 point, float extend) {
    return containsInside(getExpanded(rect, extend), point);
}

bool containsOuterEdge(const Rect& rect, Vector2 point, float edgeSize) {
    const Vector2 band{edgeSize, edgeSize};
    // The band grows on all four sides, unlike `contains` with `extend`, which moves only the max
    // sides.
    return !rect.contains(point) && containsInside(Rect::fromMinMax(rect.min() - band, rect.max() + band), point);
}

anchor2 getEdgeAnchor(const Rect& rect, float edgeSize, float cornerSize, Vector2 point) {
    if (!contains(rect, point, edgeSize)) return anchor2::none;
    // The first reach that touches a side decides. In a 10 by 10 rectangle at the origin, with
    // corner size 1 and edge size 2, the point (1.5, 5) misses the first pass and gets left in the
    // second, while (5, 5) matches neither and becomes the centre.
    for (const float reach : {cornerSize, edgeSize}) {
        if (const anchor2 edges = edgesWithin(rect, reach, point); edges != anchor2::none) return edges;
    }
    return anchor2::center;
}

Vector2 clamp(const Rect& rect, Vector2 point) {
    return {mathr::clamp(point.x, rect.x, rect.xMax()), mathr::clamp(point.y, rect.y, rect.yMax())};
}

Vector2 distanceVector(const Rect& rect, Vector2 point) {
    // Zero for a point inside; for x from 0 to 10, a point 3 beyond the right side gives an x of
    // -3.
    return clamp(rect, point) - point;
}

float distance(const Rect& rect, Vector2 point) {
    const float squared = distanceSqared(rect, point);
    // Squared distances within the engine's tolerance are reported as exactly 0.
    return squared <= engine::vectorToleranceSquared ? 0 : std::sqrt(squared);
}

float distanceSqared(const Rect& rect, Vector2 point) {
    return distanceVector(rect, point).lengthSquared();
}

Vector2 clampNearestEdge(const Rect& rect, Vector2 point) {
    const bool strictlyInside = point.x > rect.x && point.y > rect.y && rect.contains(point);
    // For a point outside, clamping already lands on the outline; an inner point would come back
    // unchanged, so it needs a side chosen below.
    if (!strictlyInside) return clamp(rect, point);
    const float edgeX = point.x - rect.x < rect.xMax() - point.x ? rect.x : rect.xMax();
    const float edgeY = point.y - rect.y < rect.yMax() - point.y ? rect.y : rect.yMax();
    // Moves along the axis with the shorter way, and along x on a tie. In a 10 by 10 rectangle at
    // the origin, (2, 5) goes to (0, 5).
    return std::abs(point.x - edgeX) <= std::abs(point.y - edgeY) ? Vector2{edgeX, point.y} : Vector2{point.x, edgeY};
}

void edgeDistanceVector(const Rect& rect, Vector2 point, Vector2& toEdge) {
    toEdge = clampNearestEdge(rect, point) - point;
}

void split(Rect rect, bool horizontal, Rect& a, Rect& b) {
    split(rect, horizontal, 0.5f, a, b);
}

void split(Rect rect, bool horizontal, float percent, Rect& a, Rect& b) {
    // The source is taken by value, so a caller may pass the same rectangle as `a` or `b`.
    a = b = rect;
    if (horizontal) {
        a.height *= percent;
        // Uses the height of `a` after scaling: 10 high at 0.3 gives `a` 3 and starts `b` 3
        // higher, with the remaining 7.
        b.y += a.height;
        b.height *= 1 - percent;
    } else {
        a.width *= percent;
        b.x += a.width;
        b.width *= 1 - percent;
    }
}

Rect getExpanded(const Rect& rect, float amount) {
    return getExpanded(rect, Vector2{amount, amount});
}

Rect getExpanded(const Rect& rect, Vector2 amount) {
    // The amount is added once to the whole size, not once for each side.
    return getResized(rect, rect.size() + amount);
}

Rect getResized(const Rect& rect, Vector2 size) {
    return {rect.min(), size};
}

Rect getResized(const Rect& rect, float width, float height, anchor2 fromAnchor) {
    // Here the anchor names the side that stays: x from 0 to 10 resized to 4 with right becomes 6
    // to 10.
    return resizeKeepingMax(rect, {width, height}, fromAnchor, anchor2::right, anchor2::top);
}

Rect getResizedAbsolute(const Rect& rect, float width, float height, anchor2 absoluteAnchor) {
    // Here the anchor names the side that moves, so the flags are the opposite ones: x from 0 to
    // 10 resized to 4 with right becomes 0 to 4.
    return resizeKeepingMax(rect, {width, height}, absoluteAnchor, anchor2::left, anchor2::bottom);
}

Rect getResizedAbsoluteDelta(const Rect& rect, Vector2 amount, Vector2 minSize, Vector2 maxSize,
                             anchor2 absoluteAnchor) {
    Vector2 min = rect.min();
    Vector2 max = rect.max();
    const auto drag = [&](int axis, anchor2 minSide, anchor2 maxSide) {
        if (has(absoluteAnchor, minSide | maxSide)) {
            const int across = 1 - axis;
            const float length = max[across] - min[across] + amount[across] * 0.5f;
            max[across] = min[across] + mathr::clamp(length, minSize[across] * 0.5f, maxSize[across] * 0.5f);
        } else if (has(absoluteAnchor, maxSide)) {
            max[axis] = mathr::clamp(max[axis] + amount[axis], min[axis] + minSize[axis], min[axis] + maxSize[axis]);
        } else if (has(absoluteAnchor, minSide)) {
            // The max side is fixed, so the size limits become positions counted back from it, the
            // largest size giving the lower bound. With max 10 and sizes 2 to 8, min may lie from
            // 2 to 8; dragging it from 5 by -4 stops at 2.
            min[axis] = mathr::clamp(min[axis] + amount[axis], max[axis] - maxSize[axis], max[axis] - minSize[axis]);
        }
    };
    drag(0, anchor2::left, anchor2::right);
    drag(1, anchor2::bottom, anchor2::top);
    return Rect::fromMinMax(min, max);
}

Rect getPadded(const Rect& rect, rectPadding padding) {
    // Left 2 and right 3 on x from 0 to 10 leave 2 to 7.
    return {rect.min() + leadingPadding(padding), rect.size() - totalPadding(padding)};
}

Rect getExpanded(const Rect& rect, rectPadding padding) {
    // Subtracts and adds the same vectors as `getPadded`, so it undoes that call, rounding aside.
    return {rect.min() - leadingPadding(padding), rect.size() + totalPadding(padding)};
}

Rect getExpandedSize(const Rect& rect, rectPadding padding) {
    return getExpanded(rect, totalPadding(padding));
}

}  // namespace quern::plinthExtensions
