/*
 * Moves the pooled props and birds of the road, frame by frame. Each works from a resting place
 * taken once, in `Init` for a prop and in `spawn` for a bird, and adds a sine to it, so the motion
 * doesn't drift.
 */
#include "games/garage/driving/road_actors.h"

#include <cmath>

#include "quern/core/mathr.h"
#include "quern/render/sprite_animated.h"

namespace tovemark {

namespace mathr = quern::mathr;
namespace rtime = quern::rtime;
using engine::Vector3;

namespace {

constexpr float birdSwoop = 1.25f;

}  // namespace

void PropBuoyancy::describe(engine::TypeBuilder<PropBuoyancy>& type) {
    type.base<pooledObject>().field("BobSpeed", &PropBuoyancy::BobSpeed).field("BobAmount", &PropBuoyancy::BobAmount);
}

void PropBuoyancy::Init(Vector3 position) {
    transform().setPosition(position);
    // Read back as a local position, so that the prop then travels with its parent.
    _pos = transform().localPosition();
    _upVector = Vector3::up() * BobAmount;
    _bob = 0;
    // A prop without a parent uses itself, so a null `_parent` only means that `Init` hasn't run
    // yet.
    _parent = transform().parent() ? transform().parent() : engine::Handle(&transform());
}

void PropBuoyancy::onFrame() {
    if (!_parent) return;
    _bob += rtime::smoothDelta;
    CurrentSin = mathr::sin(static_cast<float>(_bob * BobSpeed));
    // The world's up is turned into the parent's space, which keeps the bobbing upright however
    // the road is turned.
    transform().setLocalPosition(_pos + _parent->inverseTransformDirection(_upVector * CurrentSin));
}

void Bird::describe(engine::TypeBuilder<Bird>& type) {
    type.base<pooledObject>()
        .field("SpeedX", &Bird::SpeedX)
        .field("EndX", &Bird::EndX)
        .field("Poop", &Bird::Poop)
        .field("BirdOnVisibleSfx", &Bird::BirdOnVisibleSfx);
}

void Bird::onWake() {
    pooledObject::onWake();
    BirdOnVisibleSfx.initialize(this);
}

void Bird::spawn() {
    pooledObject::spawn();
    const auto wings = sceneObject().getComponent<quern::spriteAnimated>();
    if (wings && wings->playAnim(0)) _freq = wings->CurrentAnimation()->getTotalTimeInverse();
    // The bird must already be in place, since its height now becomes the middle of its swoops.
    _anchorY = transform().localPosition().y;
    _pooped = 0;
}

void Bird::onFrame() {
    // The remainder is taken in double and narrowed afterwards, so the beat stays exact after a
    // long run.
    const auto beat = static_cast<float>(std::fmod(rtime::timeSinceStartup * _freq, 1.0));
    Vector3 place = transform().localPosition();
    place.x += SpeedX * rtime::smoothDelta;
    place.y = _anchorY + birdSwoop * mathr::sin(mathr::lerpOutIn(beat));
    transform().setLocalPosition(place);

    if (place.x > 0 && _pooped == 0) {
        // Counted before the attempt, so a failed one isn't repeated in each later frame.
        ++_pooped;
        if (Poop.TryInitialize(this)) Poop.spawn(place);
    }
    if (place.x > EndX) deSpawn();
}

}  // namespace tovemark
