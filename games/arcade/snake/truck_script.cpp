/*
 * Moves a truck along grid lines and leads a chain of carts through the corners it has taken. A
 * press is only stored as a wish; when the truck crosses a line, a cart standing there joins the
 * chain, the wish becomes a turn, and the chain is handed its next directions. Between crossings
 * each cart drives straight on by itself. Carts and walls reach the truck through its transform
 * and set its Dead flag on contact, which, like Win, stops the driving.
 */
#include "games/arcade/snake/truck_script.h"

#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"

namespace tovemark {

using engine::Input;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float freeDrive = 200;  // How far from the camera the truck drives before the level scrolls instead.
constexpr engine::Vector3 cartColliderSize{0.01f, 0.01f, 0.7f};
constexpr engine::Vector3 cartScale{50, 50, 1};
constexpr float firstCartDrop = 17.5f;  // Below the truck, where a new first cart waits.
constexpr float firstCartLow = 17;      // The first cart rides that much lower on horizontal travel.

// Returns a reference into the vector, so crossLine can read one coordinate and also overwrite it
// in place.
float& along(Vector3& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// The point first gets the depth of the collider's centre, so that x and y alone decide.
bool within(const engine::Collider& collider, Vector3 point) {
    return collider.bounds().contains(point.withZ(collider.bounds().center.z));
}

Handle<TruckScript> truckOf(const Handle<engine::Transform>& truck) {
    return truck ? truck->sceneObject().getComponent<TruckScript>() : nullptr;
}

bool touchesTruck(const engine::Component& part, const TruckScript& truck) {
    const auto own = part.sceneObject().getComponent<engine::Collider>();
    const auto body = truck.body();
    return own && body && own->enabled() && own->bounds().intersects(body->bounds());
}

}  // namespace

bool TruckButton::CheckPressed() const {
    const auto camera = engine::Camera::main();
    const auto collider = sceneObject().getComponent<engine::Collider>();
    if (!camera || !collider) return false;
    const auto hits = [&](engine::Vector2 screen) {
        return within(*collider, camera->screenToWorld(Vector3(screen)).withZ(transform().position().z));
    };
    // Only the frame in which a finger lands counts, so a finger held on the button does not ask
    // for another turn after the next line.
    for (const engine::Touch& touch : Input::touches()) {
        if (touch.phase == engine::TouchPhase::Began && hits(touch.position)) return true;
    }
    return Input::wasMousePressed(0) && hits(Input::mousePosition());
}

void TruckScript::describe(engine::TypeBuilder<TruckScript>& type) {
    type.field("CartList", &TruckScript::CartList)
        .field("CartL", &TruckScript::CartL)
        .field("CartD", &TruckScript::CartD)
        .field("SLeft", &TruckScript::SLeft)
        .field("SDown", &TruckScript::SDown)
        .field("SUp", &TruckScript::SUp)
        .field("Direction", &TruckScript::Direction)
        .field("Speed", &TruckScript::Speed)
        .field("TimesX", &TruckScript::TimesX)
        .field("TimesY", &TruckScript::TimesY)
        .field("OtherMoveTransform", &TruckScript::OtherMoveTransform)
        .field("TBRigth", &TruckScript::TBRigth)
        .field("TBLeft", &TruckScript::TBLeft);
}

Handle<engine::BoxCollider> TruckScript::body() const {
    return sceneObject().getComponent<engine::BoxCollider>();
}

// A camera that was set before is kept. Without any camera, move never scrolls the level.
void TruckScript::onEnable() {
    if (!MainCam) MainCam = engine::Camera::main();
}

void TruckScript::onFrame() {
    if (!StartGame || Win || Dead) {
        // The press that starts the truck ends the frame here, so it is not read as a turn as
        // well.
        if (Input::wasMousePressed(0) || Input::touchCount() > 0) StartGame = true;
        return;
    }
    // CheckCart takes the last cart off the list during a crossing, so Win follows one frame
    // later. This frame's move still runs; the next one stops above.
    if (CartList.empty()) Win = true;
    // Kept before CheckTurn can change it, because the chain has to follow the heading the truck
    // had on its way to the line.
    const Vector3 before = Direction;
    Switch = false;
    readTurn();
    move();
    CheckTurn();
    if (Switch) followWith(before);
}

// The wish stays until a line is crossed, and a later press replaces it. The buttons are read
// after the keys and so win over them.
void TruckScript::readTurn() {
    if (Input::wasKeyPressed(engine::KeyCode::LeftArrow)) {
        CurrentTurn = TurningDirEnum::TLeft;
    } else if (Input::wasKeyPressed(engine::KeyCode::RightArrow)) {
        CurrentTurn = TurningDirEnum::TRigth;
    }
    if (TBLeft && TBLeft->CheckPressed()) {
        CurrentTurn = TurningDirEnum::TLeft;
    } else if (TBRigth && TBRigth->CheckPressed()) {
        CurrentTurn = TurningDirEnum::TRigth;
    }
}

void TruckScript::move() {
    const Vector3 step = Direction * engine::Time::delta() * Speed;
    // Added to the local position either way: a world position read back would not land on the grid exactly.
    const bool farOut =
        MainCam && engine::distance(transform().position() + step, MainCam->transform().position()) > freeDrive;
    // With the truck's parent, unscaled, as the other transform, the two opposite steps cancel out
    // in the world: the level slides past while the local position goes on counting along the
    // grid.
    if (farOut && OtherMoveTransform) OtherMoveTransform->setLocalPosition(OtherMoveTransform->localPosition() - step);
    transform().setLocalPosition(transform().localPosition() + step);
}

// Switch guards the later tests: a turn made in one of them changes Direction, and without the
// guard the new heading could be tested again in the same frame.
void TruckScript::CheckTurn() {
    if (Direction == Vector3{1, 0, 0}) crossLine(0, 1);
    if (!Switch && Direction == Vector3{0, 1, 0}) crossLine(1, 1);
    if (!Switch && Direction == Vector3{-1, 0, 0}) crossLine(0, -1);
    if (!Switch && Direction == Vector3{0, -1, 0}) crossLine(1, -1);
}

void TruckScript::crossLine(int axis, float sign) {
    int& index = axis == 0 ? TimesX : TimesY;
    const auto beyond = [&](float at) {
        const float line = static_cast<float>(index) * gridStep;
        return sign > 0 ? at > line : at < line;
    };
    Vector3 local = transform().localPosition();
    // With TimesX at 2 and travel to the right, the line is at 150: an x of 150 does nothing yet,
    // 151 is a crossing.
    if (!beyond(along(local, axis))) return;
    Switch = true;
    // Runs before the snap below, so the distance driven past the line counts against pickUpReach.
    // At speed 150 a frame of 1/60 second covers 2.5 units, within the reach of 4.
    CheckCart();

    if (CurrentTurn != TurningDirEnum::None) {
        // Put back exactly onto the line before turning; otherwise the overshoot would stay as a
        // sideways offset on the whole next stretch.
        along(local, axis) = static_cast<float>(index) * gridStep;
        transform().setLocalPosition(local);
        if (OtherMoveTransform) OtherMoveTransform->setPosition(transform().position() - transform().localPosition());
        transform().setLocalPosition(local);

        const Vector3 was = Direction;
        const bool right = CurrentTurn == TurningDirEnum::TRigth;  // Clockwise on the screen.
        Direction = right ? Vector3{was.y, -was.x, 0} : Vector3{-was.y, was.x, 0};
        const int other = 1 - axis;
        // The index of the other axis is stale after driving across it, so it is worked out anew
        // from the coordinate. At y 75, heading up gives 1 + 1 = 2 and the next line at 150;
        // heading down gives 0.
        const int cell = static_cast<int>(std::trunc(along(local, other))) / static_cast<int>(gridStep);
        (other == 0 ? TimesX : TimesY) = cell + (along(Direction, other) > 0 ? 1 : -1);
        CheckSPrite();
    }
    CurrentTurn = TurningDirEnum::None;
    // Moves on to the line ahead, and past those a long frame has already jumped. From TimesX 2 at
    // x 310 without a turn, it goes over 225 and 300 and ends at 5, the line at 375; that still
    // counts as one crossing.
    index += static_cast<int>(sign);
    while (beyond(along(local, axis))) index += static_cast<int>(sign);
}

void TruckScript::CheckCart() {
    AddedThisFrame = false;
    engine::logInfo("CHeck Cart");
    const Vector3 here = transform().localPosition();
    for (std::size_t i = 0; i < CartList.size(); ++i) {
        // Entries that are gone are skipped, and at most one cart is picked up at each crossing.
        if (!CartList[i] || engine::distance(CartList[i]->localPosition(), here) >= pickUpReach) continue;
        AddedThisFrame = true;
        const auto made = engine::SceneObject::create("Cart", transform().parent());
        // Hidden until SpriteCheck has run at a second crossing. CartScript::onFrame ignores a
        // cart that is not shown, so a fresh one close to the truck cannot wreck it.
        made->addComponent<engine::SpriteRenderer>()->setEnabled(false);
        made->addComponent<engine::BoxCollider>()->setSize(cartColliderSize);
        made->transform().setLocalScale(cartScale);
        const auto cart = made->addComponent<CartScript>();
        cart->UD = CartD;
        cart->LR = CartL;
        cart->Speed = Speed;
        cart->Truck = &transform();
        // Each later cart hangs on the one before it and starts at its place; only the first is
        // tied to the truck itself.
        if (!TagingCartList.empty()) {
            cart->Parent = TagingCartList.back();
            made->transform().setLocalPosition(cart->Parent->transform().localPosition());
        } else {
            cart->ParentTruc = this;
            made->transform().setLocalPosition(here + Vector3{0, -firstCartDrop, 0});
        }
        TagingCartList.push_back(cart);
        CartList[i]->sceneObject().setActive(false);
        CartList.erase(CartList.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void TruckScript::followWith(Vector3 before) {
    const Vector3 now = Direction;
    // The first cart reads its direction from the truck, so the old heading is put back while the
    // chain is updated and the new one restored at the end.
    Direction = before;
    // From the back: each cart takes the direction that the one ahead had before this crossing.
    const int last = static_cast<int>(TagingCartList.size()) - 1 - (AddedThisFrame ? 1 : 0);
    // Going from front to back instead would pass one direction down the whole chain at once. A
    // cart added at this crossing is left out and gets its first direction at the next.
    for (int i = last; i >= 0; --i) TagingCartList[static_cast<std::size_t>(i)]->Switch();
    for (const auto& cart : TagingCartList) cart->SpriteCheck();
    Direction = now;
}

void TruckScript::CheckSPrite() {
    // Clears the half turn left from driving right, which borrows the left-hand picture turned
    // around.
    transform().setLocalRotation(Quaternion::identity());
    const auto picture = sceneObject().getComponent<engine::SpriteRenderer>();
    if (!picture) return;
    if (Direction.x > 0) {
        picture->setSprite(SLeft);
        transform().setLocalRotation(Quaternion::angleAxis(180, Vector3::up()));
    } else if (Direction.y > 0) {
        picture->setSprite(SUp);
    } else if (Direction.x < 0) {
        picture->setSprite(SLeft);
    } else {
        picture->setSprite(SDown);
    }
}

void CartScript::describe(engine::TypeBuilder<CartScript>& type) {
    type.field("UD", &CartScript::UD).field("LR", &CartScript::LR).field("Speed", &CartScript::Speed);
}

void CartScript::Switch() {
    Dir = Parent ? Parent->Dir : ParentTruc->Direction;
    // With the truck at (150, 75) after driving right, the first cart lands at (75, 58): one cell
    // back and 17 lower. Placing it anew at each crossing keeps frame steps from adding up to a
    // gap.
    const Vector3 lead = Parent ? Parent->transform().localPosition() : Truck->localPosition();
    Vector3 behind = Dir * -TruckScript::gridStep;
    if (!Parent && Dir.x != 0) behind.y -= firstCartLow;
    transform().setLocalPosition(lead + behind);
}

void CartScript::SpriteCheck() {
    const auto picture = sceneObject().getComponent<engine::SpriteRenderer>();
    if (!firstcheck && !picture->enabled()) picture->setEnabled(true);
    picture->setSprite(Dir.y != 0 ? UD : LR);
    firstcheck = false;
}

void CartScript::onFrame() {
    const auto truck = truckOf(Truck);
    if (!truck) return;
    if (!truck->Dead && !truck->Win) {
        // Uses the cart's own copy of the speed, taken at pick-up; a truck speed changed later
        // does not reach it.
        transform().setLocalPosition(transform().localPosition() + Dir * engine::Time::delta() * Speed);
    }
    const auto picture = sceneObject().getComponent<engine::SpriteRenderer>();
    if (picture && picture->enabled() && touchesTruck(*this, *truck)) truck->Dead = true;
}

void ObsScript::describe(engine::TypeBuilder<ObsScript>& type) {
    type.field("Truck", &ObsScript::Truck);
}

void ObsScript::onFrame() {
    const auto truck = truckOf(Truck);
    if (truck && touchesTruck(*this, *truck)) truck->Dead = true;
}

}  // namespace tovemark
