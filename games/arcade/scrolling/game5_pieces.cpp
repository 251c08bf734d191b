/*
 * Moves and shows the small pieces of the scrolling games. Obstacles and trampolines are pooled: a
 * spawn puts them back in their untouched state, a hit or a bounce switches on their per-frame
 * work, and that work ends itself, by despawning the obstacle or disabling the trampoline. The
 * wheel turns each frame at the speed last set.
 */
#include "games/arcade/scrolling/game5_pieces.h"

#include "engine/graphics/renderer.h"
#include "engine/math/random.h"
#include "engine/scene/type_builder.h"
#include "quern/core/rtime.h"
#include "quern/render/sprite.h"

namespace tovemark {

namespace rtime = quern::rtime;

namespace {

constexpr float flightSeconds = 2;
constexpr float shownBlinkSeconds = 0.15f;  // With the interval, shown for 0.15 s and hidden for 0.05 s in turn.
constexpr float smallestTilt = 15;
constexpr float largestTilt = 55;
constexpr float radiansToDegrees = 57.295776f;
constexpr float bounceSeconds = 0.1f;

}  // namespace

void Game5Obstacle::describe(engine::TypeBuilder<Game5Obstacle>& type) {
    type.base<quern::pooledObject>().field("radius", &Game5Obstacle::radius);
}

void Game5Obstacle::cacheComponents() {
    pooledObject::cacheComponents();
    _sprite = getComponent<quern::sprite>();
    // Cached for RadiusSquared: a radius of 10 gives 100. A later change of radius has no effect
    // until this runs again.
    _radsqr = radius * radius;
}

void Game5Obstacle::spawn() {
    pooledObject::spawn();
    _hit = false;
    // The last flight may have ended in a hidden phase of the blink.
    if (_sprite) _sprite->renderer()->setEnabled(true);
    setEnabled(false);
    _velocity = {};
    transform().setLocalRotation(engine::Quaternion::identity());
}

void Game5Obstacle::Hit(engine::Vector2 vel) {
    _hit = true;
    _velocity = {vel.x, vel.y, 0};
    setEnabled(true);
    _timer = 0;
    transform().setLocalRotation(engine::Quaternion::fromEuler(0, 0, engine::Random::range(smallestTilt, largestTilt)));
}

void Game5Obstacle::onFrame() {
    if (!_hit) return;
    const float d = rtime::delta;
    _blinkTimer += d;
    // Velocity changes before position: at 300 up and a frame of 0.02 s, gravity takes 60 and the
    // obstacle rises 240 * 0.02 = 4.8.
    _velocity.y -= Gravity * d;
    transform().setPosition(transform().position() + _velocity * d);
    if (_sprite) {
        const auto renderer = _sprite->renderer();
        const bool shown = renderer->enabled();
        if (_blinkTimer > (shown ? shownBlinkSeconds : BlinkInterval)) {
            // Taking off the interval instead of zeroing makes the phases uneven: the shown one
            // ends at 0.15 and leaves 0.05, so the hidden one needs only 0.05 s more to reach 0.1.
            _blinkTimer -= BlinkInterval;
            renderer->setEnabled(!shown);
        }
    }
    _timer += d;
    if (_timer > flightSeconds) deSpawn();
}

void Game5Pickup::describe(engine::TypeBuilder<Game5Pickup>& type) {
    type.base<quern::pooledObject>().field("Pickup", &Game5Pickup::Pickup);
}

void Game5Wheel::describe(engine::TypeBuilder<Game5Wheel>& type) {
    type.base<quern::componentExtended>().field("Radius", &Game5Wheel::Radius);
}

void Game5Wheel::setSpeed(float v) {
    // Speed over radius is the turn in radians: 100 units a second on a radius of 50 is 2, so
    // about -114.6 degrees a second. Radius must not be 0, and a later change to it needs another
    // call.
    _rotSpeed = v * -radiansToDegrees / Radius;
}

void Game5Wheel::onFrame() {
    transform().rotate({0, 0, _rotSpeed * rtime::smoothDelta});
}

void Trampoline::describe(engine::TypeBuilder<Trampoline>& type) {
    type.base<quern::pooledObject>();
}

void Trampoline::cacheComponents() {
    pooledObject::cacheComponents();
    _sprite = getComponent<quern::sprite>();
}

void Trampoline::spawn() {
    pooledObject::spawn();
    _bounced = false;
}

void Trampoline::SetFrames(const Handle<quern::spriteType>& staticFrame, const Handle<quern::spriteType>& bounceFrame) {
    StaticFrame = staticFrame;
    BounceFrame = bounceFrame;
    if (_sprite && StaticFrame) _sprite->setType(StaticFrame);
}

void Trampoline::Bounce() {
    _bounceTimer = bounceSeconds;
    if (_sprite && BounceFrame) _sprite->setType(BounceFrame);
    // Stays set after the static picture returns, until the next spawn.
    _bounced = true;
    setEnabled(true);
}

void Trampoline::onFrame() {
    _bounceTimer -= rtime::delta;
    if (_bounceTimer > 0) return;
    if (_sprite && StaticFrame) _sprite->setType(StaticFrame);
    setEnabled(false);
}

}  // namespace tovemark
