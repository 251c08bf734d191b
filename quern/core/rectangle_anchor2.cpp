/*
 * Places rectangles and points by anchors, which are combinations of side flags. The `getX` and
 * `getY` overloads choose one of three values by the anchor's side, and the offset and rectangle
 * functions reuse them as selectors. In the other direction, a point is classed by its side on
 * each axis, and that pair of signs is looked up as an anchor.
 */
#include "quern/core/rectangle_anchor2.h"

namespace quern {

enumTable enumNames(rectangleAnchor2) {
    using enum rectangleAnchor2;
    // Static, so the members outlive the call that returns them.
    static constexpr enumMember members[] = {
        {"none", none},
        {"bottom", bottom},
        {"left", left},
        {"right", right},
        {"top", top},
        {"center", center},
        {"centerX", centerX},
        {"centerY", centerY},
        {"bottomLeft", bottomLeft},
        {"bottomRight", bottomRight},
        {"topLeft", topLeft},
        {"topRight", topRight},
        {"horizontalSpan", horizontalSpan},
        {"verticalSpan", verticalSpan},
        {"horizontalSpanTop", horizontalSpanTop},
        {"horizontalSpanBottom", horizontalSpanBottom},
        {"verticalSpanLeft", verticalSpanLeft},
        {"verticalSpanRight", verticalSpanRight},
        {"allowedFlags", allowedFlags},
    };
    return members;
}

namespace rectangleAnchorHelper2 {
namespace {

rectangleAnchor2 flipped(rectangleAnchor2 anchor, rectangleAnchor2 axis) {
    // XOR on an anchor that shares no flag with the axis would set the axis's flags instead of
    // swapping a side, hence the check.
    return canflip(anchor, axis) ? anchor ^ axis : anchor;
}

bool isSideOrCorner(rectangleAnchor2 anchor) {
    // Relies on the numeric order of the enum: a value above `topRight` is rejected, and so is one
    // that holds a whole span.
    return anchor <= rectangleAnchor2::topRight && !hasAnchor(anchor, rectangleAnchor2::horizontalSpan) &&
           !hasAnchor(anchor, rectangleAnchor2::verticalSpan);
}

int sideOf(float value, float low, float high) {
    // A value exactly on an edge counts as inside and gives 0.
    return value < low ? -1 : (value > high ? 1 : 0);
}

}  // namespace

bool canflip(rectangleAnchor2 anchor, rectangleAnchor2 mask) {
    return (anchor & mask) != rectangleAnchor2::none && !hasAnchor(anchor, mask);
}

rectangleAnchor2 getFlippedHorizontal(rectangleAnchor2 anchor) {
    return flipped(anchor, rectangleAnchor2::horizontalSpan);
}

rectangleAnchor2 getFlipped(rectangleAnchor2 anchor) {
    // Each axis has its own check, so an anchor that cannot flip horizontally may still flip
    // vertically.
    return flipped(getFlippedHorizontal(anchor), rectangleAnchor2::verticalSpan);
}

float getOffsetX(rectangleAnchor2 anchor, float x) {
    return getX(anchor, -x, 0, x);
}

float getOffsetY(rectangleAnchor2 anchor, float y) {
    return getY(anchor, -y, 0, y);
}

float getX(rectangleAnchor2 anchor, float left, float right) {
    return getX(anchor, left, left + (right - left) * 0.5f, right);
}

float getX(rectangleAnchor2 anchor, float left, float center, float right) {
    const rectangleAnchor2 side = getHorizontalFlag(anchor);
    // An anchor without a single horizontal side falls through to the centre value.
    return side == rectangleAnchor2::left ? left : (side == rectangleAnchor2::right ? right : center);
}

float getY(rectangleAnchor2 anchor, float bottom, float top) {
    return getY(anchor, bottom, bottom + (top - bottom) * 0.5f, top);
}

float getY(rectangleAnchor2 anchor, float bottom, float center, float top) {
    const rectangleAnchor2 side = getVerticalFlag(anchor);
    return side == rectangleAnchor2::bottom ? bottom : (side == rectangleAnchor2::top ? top : center);
}

void getRectMinMax(rectangleAnchor2 anchor, float x, float y, float width, float height, float& left, float& right,
                   float& bottom, float& top) {
    // (x, y) is where the anchor point of the rectangle lies, and the sides are laid out from it.
    // With x 10 and width 4, a left anchor spans 10 to 14, a centred one 8 to 12 and a right one 6
    // to 10. Spans and other values are treated as centred.
    const rectangleAnchor2 pivot = isSideOrCorner(anchor) ? anchor : rectangleAnchor2::center;
    left = getX(pivot, x, x - width / 2, x - width);
    right = getX(pivot, x + width, x + width / 2, x);
    bottom = getY(pivot, y, y - height / 2, y - height);
    top = getY(pivot, y + height, y + height / 2, y);
}

rectangleAnchor2 getOutsideAnchor(float x, float y, float left, float bottom, float right, float top) {
    // A point inside or on the border gives `center`. In a box from 0 to 10 on both axes, (12, 5)
    // gives signs (1, 0) and so `right`.
    return fromDirection({sideOf(x, left, right), sideOf(y, bottom, top)});
}

rectangleAnchor2 fromDirection(point2 cardinalDirection) {
    using enum rectangleAnchor2;
    // The order must match `cardinalDirectionToIndex_0to8`, row by row from the bottom left.
    constexpr rectangleAnchor2 anchors[] = {bottomLeft, bottom,  bottomRight, left,    center,
                                            right,      topLeft, top,         topRight};
    // Reducing to signs first keeps long directions on the right entry: (0, -3) becomes (0, -1),
    // index 1, `bottom`.
    return anchors[point2::cardinalDirectionToIndex_0to8(point2::normal(cardinalDirection))];
}

}  // namespace rectangleAnchorHelper2
}  // namespace quern
