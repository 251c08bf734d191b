/*
 * Drives the train toward one target per call and turns its picture to suit the heading. RunTrain
 * is the per-frame step: it adjusts the speed, moves each axis, hands the remaining offset to the
 * delayed LookDirection, and reports arrival so that the caller can give the next target.
 * Directions are reduced to a cardinal step, which GetDirectionIndex maps to an index into the
 * sprites that onWake finds from Poses.
 */
#include "games/puzzle/rail/train.h"

#include <cmath>

#include "engine/graphics/particle_system.h"
#include "quern/core/mathr.h"
#include "quern/engine/sprites/sprite_database.h"
#include "quern/render/sprite.h"

namespace tovemark {

using engine::Vector2;
using quern::point2;

namespace {

// Compared with a squared distance: an offset of (2, 1) gives 5 and has arrived, (2, 2) gives 8
// and has not.
constexpr float arrivalSquared = 5;
constexpr float diagonalFrom = 5;  // Farther than this on both axes, the step is shared between them.
constexpr float diagonalShare = 0.70710677f;
constexpr float slowShare = 0.2f;
constexpr float smokeZ = -40;
constexpr int noPose = 4;
constexpr int turnDelayCalls = 5;  // A turn shows once the new direction has held for this many frames.

/// A component within 1 of zero counts as none.
point2 deadZoned(Vector2 dir) {
    return {quern::mathr::signDeltaZeroInt(dir.x, 1), quern::mathr::signDeltaZeroInt(dir.y, 1)};
}

// Clamps at the target, so a large step can't overshoot it.
float seek(float value, float target, float step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

}  // namespace

void Train::describe(engine::TypeBuilder<Train>& type) {
    type.base<quern::componentExtended>()
        .field("Poses", &Train::Poses)
        .field("MoveSpeed", &Train::MoveSpeed)
        .field("Acceleration", &Train::Acceleration)
        .field("Decceleration", &Train::Decceleration)
        .field("smoke", &Train::smoke)
        .field("smokeOffset", &Train::smokeOffset)
        .field("smokeOffsetDist", &Train::smokeOffsetDist);
}

void Train::cacheComponents() {
    componentExtended::cacheComponents();
    _sprite = getComponent<quern::sprite>();
}

void Train::onWake() {
    componentExtended::onWake();
    _spritePoses.clear();
    const auto& database = quern::spriteDatabase::singleton;
    for (const std::string& id : Poses) _spritePoses.push_back(database ? database->findSprite(id) : nullptr);
    UpdatePose();
}

void Train::onEnable() {
    setSmoke(false);
}

void Train::setSmoke(bool on) {
    if (smoke) smoke->emitting = on;
}

int Train::GetDirectionIndex(point2 cardinalDir) {
    // Numbers the 3 by 3 neighbourhood row by row from the top left, then closes the gap at the
    // centre: up, (0, 1), gives 1; right, (1, 0), gives 5 and becomes 4; down-right, (1, -1),
    // gives 8 and becomes 7. Poses must be listed in that order.
    const int k = quern::mathr::clamp(3 * -cardinalDir.y + cardinalDir.x + 4, 0, 8);
    if (k == noPose) return -1;
    return k < noPose ? k : k - 1;
}

void Train::UpdateDirection(point2 cardinalDir) {
    const int pose = GetDirectionIndex(cardinalDir);
    // No direction keeps the last pose, so a train that stops still faces the way it went.
    if (pose < 0 || pose == _direction) return;
    _direction = pose;
    UpdatePose();
}

void Train::UpdateDirection(Vector2 normal) {
    UpdateDirection(point2::cardinalDirection(normal.x, normal.y));
}

void Train::LookDirection(point2 cardinalDir) {
    UpdateDirection(point2::normal(cardinalDir));
}

void Train::LookDirection(Vector2 dir) {
    UpdateDirection(deadZoned(dir));
}

void Train::LookAt(Vector2 pos) {
    LookDirection(pos - transform().position().xy());
}

void Train::LookDirection(Vector2 dir, int delay) {
    const point2 cardinal = deadZoned(dir);
    if (smoke) {
        // Placed ahead of the pose checks, so the smoke moves to the new heading while the picture
        // still waits out its delay.
        float x = 0;
        float y = 0;
        point2::vectorNormal(cardinal, x, y);
        const float reach = smokeOffsetDist * (_sprite ? _sprite->scale().x : 1);
        smoke->transform().setLocalPosition({smokeOffset.x + x * reach, smokeOffset.y + y * reach, smokeZ});
    }
    const int pose = GetDirectionIndex(cardinal);
    if (pose < 0 || pose == _direction) return;
    if (++_directionDelayTicks < delay) return;
    _direction = pose;
    UpdatePose();
    _directionDelayTicks = 0;
}

void Train::UpdatePose() {
    if (!_sprite || _direction >= static_cast<int>(_spritePoses.size())) return;
    // A pose whose sprite wasn't found leaves the previous picture up.
    if (const auto& pose = _spritePoses[_direction]) {
        _sprite->setType(pose);
        _sprite->updateQuad();
    }
}

bool Train::RunTrain(Vector2 target, float delta, bool slowDown, float gridScale) {
    if (smoke && !smoke->emitting) setSmoke(true);
    // Slowing aims at a fifth of MoveSpeed, not at zero, so the train can still reach its target.
    _currentSpeed = slowDown ? seek(_currentSpeed, MoveSpeed * slowShare, Decceleration * delta * gridScale)
                             : seek(_currentSpeed, MoveSpeed, Acceleration * delta);

    Vector2 position = transform().position().xy();
    float step = _currentSpeed * delta / gridScale;
    // Each axis moves by the step on its own, so a diagonal would run about 1.41 times too fast; a
    // step of 2 becomes 1.41 per axis, which is 2 along the diagonal.
    if (std::abs(target.x - position.x) > diagonalFrom && std::abs(target.y - position.y) > diagonalFrom)
        step *= diagonalShare;
    position = {seek(position.x, target.x, step), seek(position.y, target.y, step)};
    LookDirection(target - position, turnDelayCalls);

    transform().setPosition({position, transform().position().z});
    const Vector2 left = target - position;
    const bool arrived = left.x * left.x + left.y * left.y <= arrivalSquared;
    // The next call with a further target turns the smoke on again.
    if (arrived) setSmoke(false);
    return arrived;
}

}  // namespace tovemark
