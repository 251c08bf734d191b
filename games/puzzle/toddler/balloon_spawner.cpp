#include "games/puzzle/toddler/balloon_spawner.h"

#include <algorithm>
#include <cmath>

#include "app/components/play_area.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "games/puzzle/toddler/balloon_pop_game.h"

namespace tovemark {

using engine::Random;
using quern::rtime::delta;

namespace {

/// Every lane has its turn before one is used again, so that the balloons do not hide each other.
constexpr int laneCount = 5;
constexpr int laneStep = 2;
constexpr float belowScreen = -0.16f;
constexpr float aboveScreen = 1.32f;
constexpr float swayRate = 1.6f;
constexpr float swayWidth = 18;
constexpr float swayDegrees = 5;
constexpr float laneJitter = 0.3f;  // Of a lane's width.
constexpr float cornerClearance = 8;
/// The sky is not empty when the game opens.
constexpr float firstHeights[] = {0.5f, 0.3f, 0.1f};

/// The pool outlives the game, and must not keep its pictures loaded.
void takeBack(quern::pooledObject& balloon) {
    balloon.getComponent<engine::SpriteRenderer>()->setSprite(nullptr);
    balloon.deSpawn();
}

}  // namespace

void BalloonSpawner::describe(engine::TypeBuilder<BalloonSpawner>& type) {
    type.field("SkyCamera", &BalloonSpawner::SkyCamera)
        .field("Balloons", &BalloonSpawner::Balloons)
        .field("Pictures", &BalloonSpawner::Pictures)
        .field("Interval", &BalloonSpawner::Interval)
        .field("RiseSpeed", &BalloonSpawner::RiseSpeed)
        .field("Radius", &BalloonSpawner::Radius)
        .field("Shreds", &BalloonSpawner::Shreds)
        .field("PopSound", &BalloonSpawner::PopSound)
        .field("CountSounds", &BalloonSpawner::CountSounds);
}

void BalloonSpawner::onFirstFrame() {
    balloonPopGame::singleton->scoreChange(0);
    for (const float height : firstHeights) launch(height);
}

void BalloonSpawner::onDisable() {
    for (const flight& rising : std::exchange(_flights, {})) {
        if (rising.balloon) takeBack(*rising.balloon);  // A closing scene may take the pool first.
    }
}

void BalloonSpawner::launch(float height) {
    if (Pictures.empty()) return;
    const auto balloon = Balloons.spawnGet<quern::pooledObject>();
    if (!balloon) return;
    _lastPicture = (_lastPicture + Random::range(1, static_cast<int>(Pictures.size()))) % Pictures.size();
    balloon->getComponent<engine::SpriteRenderer>()->setSprite(Pictures[_lastPicture]);
    _lastLane = (_lastLane + laneStep) % laneCount;
    // The lanes share the sky right of the back arrow's corner, so that no balloon rises through it and a finger
    // that goes for one is never a tap on back.
    const float reach = balloon->getComponent<engine::SpriteRenderer>()->bounds().extents.x + swayWidth;
    const float left = playArea::backCorner(*SkyCamera).xMax() + reach + cornerClearance;
    const float right = SkyCamera->viewportToWorld({1, height, 0}).x - reach;
    const float across = (_lastLane + 0.5f + Random::range(-laneJitter, laneJitter)) / laneCount;
    const engine::Vector2 start{left + (right - left) * across, SkyCamera->viewportToWorld({0, height, 0}).y};
    fly(_flights.emplace_back(flight{balloon, start, RiseSpeed.pick(), Random::range(0.f, 6.f)}));
}

void BalloonSpawner::fly(flight& rising) const {
    rising.position.y += rising.speed * delta;
    rising.swayPhase += swayRate * delta;
    rising.balloon->setPosition2(rising.position + engine::Vector2{std::sin(rising.swayPhase) * swayWidth, 0});
    rising.balloon->setRotationZ(-std::cos(rising.swayPhase) * swayDegrees);
}

bool BalloonSpawner::isTouched(const flight& rising) const {
    return std::ranges::any_of(engine::Input::touches(), [&](const engine::Touch& touch) {
        return !touch.isLifted() &&
               engine::distance(SkyCamera->screenToWorld(touch.position).xy(), rising.balloon->position2()) <= Radius;
    });
}

void BalloonSpawner::onFrame() {
    _untilNext -= delta;
    if (_untilNext <= 0) {
        _untilNext = Interval.pick();
        launch(belowScreen);
    }
    for (flight& rising : _flights) {
        fly(rising);
        const bool touched = isTouched(rising);
        if (touched) pop(rising);
        if (touched || SkyCamera->worldToViewport(rising.position).y > aboveScreen) takeBack(*rising.balloon);
    }
    std::erase_if(_flights, [](const flight& rising) { return !rising.balloon->active(); });
}

void BalloonSpawner::pop(const flight& rising) {
    Shreds.spawn(rising.balloon->position3());
    PopSound.play();
    CountSounds.at(_count).play();
    _count = (_count + 1) % fullScore;
    balloonPopGame::singleton->scoreChange(_count);
    if (_count == 0) balloonPopGame::singleton->collectedFullScore();
}

}  // namespace tovemark
