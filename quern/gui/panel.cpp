/*
 * Places controls in a grid of equal cells that fills rows from left to right and then downwards.
 * A control's cell follows from its index in the contained list, and the number of columns from
 * the panel's bounds at the time of the call. Cells are computed when a control is added, so later
 * changes of size or scale do not move those already placed.
 */
#include "quern/gui/panel.h"

#include "quern/engine/extensions/transform_extensions.h"
#include "quern/geometry/vmath.h"
#include "quern/render/drawing.h"

namespace quern {

void panel::describe(engine::TypeBuilder<panel>& type) {
    type.base<control>()
        .field("_centerX", &panel::_centerX)
        .field("_anchor", &panel::_anchor)
        .field("_rectAnchor", &panel::_rectAnchor)
        .field("_contentZ", &panel::_contentZ)
        .field("_contentInset", &panel::_contentInset)
        .field("_elementSize", &panel::_elementSize)
        .field("_elementScale", &panel::_elementScale)
        .field("_containedControls", &panel::_containedControls);
}

Vector2 panel::getLocalPos(int index) const {
    const Vector2 room = getBounds2().size() - _contentInset * 2;
    const Vector2 cell = scale(_elementSize, _elementScale);
    // Only whole cells count: a room 350 wide holds 3 columns of 100. Centred, their middles lie
    // at -100, 0 and 100; otherwise, with no horizontal anchor, at -125, -25 and 75.
    const int columns = cell.x == 0 ? 0 : mathr::floorInt(room.x / cell.x);
    const float startX = _centerX ? -cell.x * static_cast<float>(columns) / 2 : -room.x / 2;

    Vector2 first{startX + cell.x / 2, 0};
    const rectangleAnchor2 horizontal = rectangleAnchorHelper2::getHorizontalFlag(_rectAnchor);
    if (horizontal == rectangleAnchor2::right) first.x = -startX + cell.x;
    if (horizontal == rectangleAnchor2::left) first.x = cell.x / 2;

    const rectangleAnchor2 vertical = rectangleAnchorHelper2::getVerticalFlag(_rectAnchor);
    if (vertical == rectangleAnchor2::bottom) first.y = (cell.y - room.y) / 2;
    // The first row touches the top: a room 400 high with cells of 100 starts at y 150, and the
    // next row is at 50.
    if (vertical == rectangleAnchor2::top) first.y = (room.y - cell.y) / 2;

    // A cell wider than the room gives 0 columns; everything then goes into one row, which also
    // avoids dividing by zero.
    const int row = columns == 0 ? 0 : index / columns;
    const int column = index - row * columns;
    return first + scale(cell, Vector2(column, -row));
}

void panel::add(const Handle<control>& element) {
    // Taken before the push, while the size is still the index of the new cell.
    const Vector2 place = getLocalPos(static_cast<int>(_containedControls.size()));
    _containedControls.push_back(element);
    plinthExtensions::setParentOffset(element->transform(), &transform(), {place.x, place.y, _contentZ});
}

void panel::onAdd(const Handle<control>& element) {
    element->setInputForwarder(this);
    element->transform().setParent(&transform());
}

void panel::debugDrawBounds(engine::Color color, float duration) const {
    aabb2 area = getBounds2();
    area.move(vmath::getOffset(_rectAnchor, -area.size() / 2 - _contentInset));
    area.expand(-_contentInset);
    drawing::debugDrawBox2(area.min, area.max, color, position3().z, duration);
}

}  // namespace quern
