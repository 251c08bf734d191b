#pragma once

#include <cstdint>

#include "quern/core/enum_extensions.h"
#include "quern/core/point2.h"

namespace quern {

/// A side, corner or middle of a rectangle. On each axis one bit picks a side; none or both mean the middle.
enum class rectangleAnchor2 : std::uint8_t {
    none = 0,
    bottom = 1,
    left = 2,
    right = 4,
    top = 8,
    center = 15,
    centerX = 6,
    centerY = 9,
    bottomLeft = 3,
    bottomRight = 5,
    topLeft = 10,
    topRight = 12,
    horizontalSpan = 6,
    verticalSpan = 9,
    horizontalSpanTop = 14,
    horizontalSpanBottom = 7,
    verticalSpanLeft = 11,
    verticalSpanRight = 13,
    allowedFlags = 15,
};

template <>
inline constexpr bool isFlagEnum<rectangleAnchor2> = true;

enumTable enumNames(rectangleAnchor2);

namespace rectangleAnchorHelper2 {

/// Whether every bit of `flags` is set in `anchorMask`.
constexpr bool hasAnchor(rectangleAnchor2 anchorMask, rectangleAnchor2 flags) {
    return (anchorMask & flags) == flags;
}

/// The left and right bits alone.
constexpr rectangleAnchor2 getHorizontalFlag(rectangleAnchor2 anchor) {
    return anchor & rectangleAnchor2::centerX;
}

/// The bottom and top bits alone.
constexpr rectangleAnchor2 getVerticalFlag(rectangleAnchor2 anchor) {
    return anchor & rectangleAnchor2::centerY;
}

/// Whether the anchor has some but not all bits of `mask`.
bool canflip(rectangleAnchor2 anchor, rectangleAnchor2 mask);

/// Exchanges left and right.
rectangleAnchor2 getFlippedHorizontal(rectangleAnchor2 anchor);

/// Exchanges left and right, and bottom and top.
rectangleAnchor2 getFlipped(rectangleAnchor2 anchor);

/// The offset with the sign of the anchor's side; 0 in the middle.
float getOffsetX(rectangleAnchor2 anchor, float x);
float getOffsetY(rectangleAnchor2 anchor, float y);

/// The coordinate that the anchor picks.
float getX(rectangleAnchor2 anchor, float left, float right);
float getX(rectangleAnchor2 anchor, float left, float center, float right);
float getY(rectangleAnchor2 anchor, float bottom, float top);
float getY(rectangleAnchor2 anchor, float bottom, float center, float top);

/// The edges of a rectangle whose anchor lies at (x, y). Spans are centred on both axes.
void getRectMinMax(rectangleAnchor2 anchor, float x, float y, float width, float height, float& left, float& right,
                   float& bottom, float& top);

/// On which side or corner of the rectangle a point lies; `center` when inside or on an edge.
rectangleAnchor2 getOutsideAnchor(float x, float y, float left, float bottom, float right, float top);

/// The side or corner that a direction points to; `center` for none.
rectangleAnchor2 fromDirection(point2 cardinalDirection);

}  // namespace rectangleAnchorHelper2
}  // namespace quern
