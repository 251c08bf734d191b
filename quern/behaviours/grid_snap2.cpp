/*
 * Keeps a cell and a world position in step. With ForceToGrid the cell leads and the object goes
 * to its centre; without it the position leads and the cell is taken from the snapped point.
 * snap() compares the leading value with the one last applied and moves the object only on a
 * change.
 */
#include "quern/behaviours/grid_snap2.h"

#include "engine/platform/application.h"
#include "quern/geometry/vmath.h"

namespace quern {

void gridSnap2::describe(engine::TypeBuilder<gridSnap2>& type) {
    type.base<componentExtended>()
        .alias("Quern.Plinth.Behaviours.GridSnap2")
        .field("X", &gridSnap2::X)
        .field("Y", &gridSnap2::Y)
        .field("ForceToGrid", &gridSnap2::ForceToGrid);
}

void gridSnap2::setPoint(point2 point) {
    _point = point;
    snap();
}

Vector2 gridSnap2::getPosition() {
    snap();
    return position2();
}

void gridSnap2::snap() {
    // _oldPoint starts empty, so the first call with ForceToGrid snaps whatever the cell is.
    if (ForceToGrid ? _point == _oldPoint : position2() == _oldPos) return;

    forceSnap();
    _oldPoint = _point;
    // Read back after the move, so that the snap itself does not count as a change next time.
    _oldPos = position2();
}

void gridSnap2::forceSnap() {
    if (ForceToGrid) {
        _snapPos = vmath::vectorCenter(_point);
    } else {
        snapToGrid();
    }
    setPosition2(_snapPos);
}

void gridSnap2::snapToGrid() {
    _snapPos = vmath::snapped(position2());
    _point = point2(_snapPos.x, _snapPos.y);
}

void gridSnap2::updateXY() {
    _point = point2(position2().x, position2().y);
}

void gridSnap2::onDrawGizmosSelected() {
    // Outside play X and Y set the cell; during play they only show it.
    if (!engine::Application::isPlaying() && enabled()) setPoint({X, Y});
    X = _point.x;
    Y = _point.y;
}

void gridSnap2::onWake() {
    quernBehaviour::onWake();
    // Only the cell is stored here; the object moves at the next snap().
    _point = {X, Y};
}

}  // namespace quern
