/*
 * Flies dirt to the windscreen and keeps it there until it is wiped off. `launch` resets a pooled
 * object and enables it, and each kind's `onFrame` then moves it until it lands. `stopAt` ends
 * those frames, and `DrivingGame::Instance` decides whether the dirt sticks or goes back to the
 * pool.
 */
#include "games/garage/driving/windscreen_dirt.h"

#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "games/garage/driving/driving_game.h"
#include "quern/core/mathr.h"
#include "quern/render/sprite_animated.h"

namespace tovemark {

using engine::Random;
using quern::rtime::smoothDelta;

namespace {

// A dropping moves in the world.
constexpr float droppingStartY = 22.04f;
constexpr float droppingLandY = 21.7f;
constexpr float droppingZ = -10.6f;
constexpr float droppingGravity = 6;

// A splash moves in front of the camera.
constexpr float splashStartY = -0.5f;
constexpr float splashLandY = 0.34f;
constexpr float splashRestY = 0.35f;
constexpr float splashZ = 1;
constexpr float splashGravity = 8;
constexpr float splashSlowestRise = 1;

}  // namespace

void WindscreenDirt::cacheComponents() {
    pooledObject::cacheComponents();
    _sprite = sceneObject().getComponent<quern::spriteAnimated>();
}

bool WindscreenDirt::Whipe(float amount) {
    _removed -= amount;
    _sprite->setOpacityPercent(quern::mathr::saturate(_removed));
    return _removed <= 0;
}

void WindscreenDirt::launch(float y, float z, engine::Vector3 velocity) {
    // Names the base, because a plain `spawn()` would call the override that led here. A reused
    // object may still be faded or animating, hence the resets below.
    pooledObject::spawn();
    _sprite->stop();
    _removed = freshAmount;
    _sprite->setOpacityPercent(1);
    // Keeps x as it is, so whoever spawns the dirt chooses that beforehand.
    transform().setLocalPosition({transform().localPosition().x, y, z});
    _velocity = velocity;
    setEnabled(true);
}

void WindscreenDirt::fly() {
    transform().setLocalPosition(transform().localPosition() + _velocity * smoothDelta);
}

void WindscreenDirt::stopAt(float y) {
    // A frame can carry it past the landing height, so it is put exactly there.
    transform().setLocalPosition(transform().localPosition().withY(y));
    setEnabled(false);
}

bool WindscreenDirt::splat() {
    return _sprite->playAnim(0);
}

void BirdShit::spawn() {
    launch(droppingStartY, droppingZ, {Random::range(-1.f, 1.f), -0.05f, 0});
}

void BirdShit::onFrame() {
    _velocity.y -= droppingGravity * smoothDelta;
    fly();
    if (transform().localPosition().y > droppingLandY) return;

    stopAt(droppingLandY);
    if (!DrivingGame::Instance->ShitDropped(*this)) return deSpawn();
    // `splat` runs only while the game is active; the log covers both that case and a missing
    // animation.
    if (!DrivingGame::Instance->active() || !splat()) engine::logInfo("Ignored Shit");
}

void MudSplash::spawn() {
    launch(splashStartY, splashZ, {Random::range(-0.6f, 1.f), 3.7f, 0});
}

void MudSplash::onFrame() {
    // Gravity stops once the rise is down to about 1. Otherwise the splash would peak 3.7² / 16 =
    // 0.86 above its start, hardly more than the 0.84 it has to climb.
    if (_velocity.y > splashSlowestRise) _velocity.y -= splashGravity * smoothDelta;
    fly();
    if (transform().localPosition().y < splashLandY) return;

    stopAt(splashRestY);
    if (!DrivingGame::Instance->MudSplashed(*this)) return deSpawn();
    splat();
}

}  // namespace tovemark
