// Dragging a part or a cockpit from the tab onto the car.

#include <algorithm>

#include "games/garage/garage_screen.h"
#include "quern/tweening/ease_animator2.h"

namespace tovemark {

using engine::Handle;
using engine::Transform;

namespace {

// Carries a piece from the tab to the car under the pointer. grab picks it up, followDrag moves it
// until the release, a drop method tries to place it, and endDrag cleans up whatever the outcome.
// A piece that is still held when endDrag runs counts as not placed and goes back, so a successful
// drop has to clear _dragPiece or _dragInterior itself. _dragParentIcon is set when a flat icon
// stands in for the piece, and null when the piece was itself the icon.
constexpr float partDropReach = 200;
constexpr float cockpitDropReach = 500;
constexpr float draggedPartZ = -100;
constexpr float draggedCockpitZ = -200;
constexpr float returnedIconZ = -1;

// Without a parent, local position and world position are the same, so z is read and written after
// the parent is gone. followDrag relies on this too when it writes a world position as a local
// one.
void lift(Transform& dragged, float z) {
    dragged.setParent(nullptr);
    dragged.setLocalPosition(dragged.localPosition().withZ(z));
    dragged.sceneObject().setActive(true);
}

/// Shows the icon that was hidden, and remembers the one that is hidden now.
void swapHiddenIcon(Handle<engine::SceneObject>& hidden, const Handle<engine::SceneObject>& next) {
    if (const auto icon = std::exchange(hidden, next)) icon->setActive(true);
}

}  // namespace

void GarageScreen::grab(Transform& button, const Handle<quern::inputPointer2>& pointer) {
    if (InteriorAnimator->IsPlaying() || CarAnimator->IsPlaying() || TabAnimator->IsPlaying()) return;
    // A hidden icon belongs to what is already on the car, so there is nothing to pick up.
    if (button.childCount() == 0 || !button.child(0).sceneObject().activeSelf()) return;

    engine::SceneObject& icon = button.child(0).sceneObject();
    const auto part = icon.getComponent<CarPart>();
    part ? grabPart(*part) : grabInterior(icon);
    // TakePart may have given nothing, and then no parent, pointer or sound is wanted.
    if (!isDragging()) return;

    _dragParent = &button;
    _dragPointer = pointer;
    GrabPartSfx.play();
}

void GarageScreen::grabPart(CarPart& icon) {
    _dragPiece = icon.IsSprite ? _currentGarage->GetCarPartCollection(icon.Id)->TakePart(icon.CarIndex) : &icon;
    if (!_dragPiece) return;
    if (icon.IsSprite) {
        _dragParentIcon = &icon.sceneObject();
        icon.setActive(false);
    }
    // Kept before AnimateButton starts, so that returnDraggedPart can restore the scale the piece
    // had in the tab.
    _dragOrgScale = _dragPiece->transform().localScale();
    lift(_dragPiece->transform(), draggedPartZ);
    AnimateButton(&_dragPiece->transform());
}

void GarageScreen::grabInterior(engine::SceneObject& icon) {
    // fillInteriorTab names each icon after its index, so for "03" the last character gives '3' -
    // '0' = 3.
    _dragInterior = _currentGarage->InteriorInstances.at(icon.name().back() - '0');
    _dragParentIcon = &icon;
    icon.setActive(false);
    lift(_dragInterior->transform(), draggedCockpitZ);
    AnimateButton(&_dragInterior->transform());
}

void GarageScreen::followDrag() {
    if (!isDragging()) return;
    // The pointer can vanish without a release, and then the piece goes back to the tab.
    if (!_dragPointer) return endDrag();

    Transform& dragged = _dragPiece ? _dragPiece->transform() : _dragInterior->transform();
    dragged.setLocalPosition(
        {quern::worldPointer(_dragPointer, VectorCamera).worldPosition, dragged.localPosition().z});
    if (!_dragPointer->isReleased()) return;

    // The bounce has to stop before a drop puts the piece's scale back.
    _bounce.stop();
    _dragPiece ? DropCarPart() : dropInterior();
    endDrag();
}

void GarageScreen::DropCarPart() {
    engine::Vector2 distance;
    const int place = GetClosestActiveCarPart(_dragPiece->Id, _dragPiece->position2(), false, true, distance);
    // Squares are compared, which saves a root: an offset of (120, 150) gives 36900, within 40000,
    // and the part lands. On a miss _dragPiece stays set, and endDrag returns it.
    if (place < 0 || distance.lengthSquared() > partDropReach * partDropReach) return DropFailPartSfx.play();

    // The first drop after the tab was filled brings back the icon of the part that was on the
    // car. Later drops find null here and go by _previousDragPart.
    swapHiddenIcon(_firstShownPart, nullptr);
    swapHiddenIcon(_previousDragPart, _dragParentIcon ? _dragParentIcon : &_dragPiece->sceneObject());
    replacePart(place, _dragPiece->CarIndex);

    const bool isWheel = _dragPiece->Id == CarPartId::Wheels;
    const int otherWheel = isWheel ? GetOtherWheel(_activeParts[place]->PositionIndex) : -1;
    // Wheels change in pairs, and a negative index means there is no second one to change.
    if (otherWheel >= 0) replacePart(otherWheel, _dragPiece->CarIndex);
    DropPartSfx.play();
    returnDraggedPart(isWheel);  // The other pair may want the same wheels.
    packTab();
}

// A piece that came from the pool goes back there and its flat icon stands for it again. A piece
// that was itself the icon returns to its button with its old place and scale.
void GarageScreen::returnDraggedPart(bool showIcon) {
    const auto piece = std::exchange(_dragPiece, nullptr);
    if (_dragParentIcon) {
        _dragParentIcon->setActive(showIcon);
        return piece->deSpawn();
    }
    piece->transform().setParent(_dragParent, false);
    piece->transform().setLocalPosition({0, 0, returnedIconZ});
    piece->transform().setLocalScale(_dragOrgScale);
    piece->setActive(showIcon);
}

void GarageScreen::dropInterior() {
    // Depth counts here, unlike in DropCarPart, which measures in two dimensions.
    const engine::Vector3 distance = _dragInterior->transform().position() - InteriorRoot->position();
    if (distance.lengthSquared() > cockpitDropReach * cockpitDropReach) return DropFailPartSfx.play();

    const auto& cockpits = _currentGarage->InteriorInstances;
    // The exchange empties _dragInterior before SetInterior runs, so the endDrag that follows
    // doesn't hide the cockpit just chosen.
    SetInterior(
        static_cast<int>(std::ranges::find(cockpits, std::exchange(_dragInterior, nullptr)) - cockpits.begin()));
    swapHiddenIcon(_previousSelectedPart, _dragParentIcon);
    packTab();
    DropPartSfx.play();
}

/// Whatever has not found a place on the car goes back to the tab.
void GarageScreen::endDrag() {
    if (isDragging()) _bounce.stop();
    if (_dragPiece) returnDraggedPart(true);
    if (const auto cockpit = std::exchange(_dragInterior, nullptr)) {
        cockpit->setActive(false);
        _dragParentIcon->setActive(true);
    }
    // Cleared last, because returnDraggedPart still needs the parent and the icon.
    _dragPointer = nullptr;
    _dragParent = nullptr;
    _dragParentIcon = nullptr;
}

}  // namespace tovemark
