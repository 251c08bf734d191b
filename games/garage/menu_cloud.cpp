/*
 * Drifts a pooled cloud across the menu with a speed, bob and sprite drawn anew at each spawn, and
 * gives it back to the pool past `endX`.
 */
#include "games/garage/menu_cloud.h"

#include <cmath>

#include "engine/math/random.h"
#include "quern/render/sprite.h"

namespace tovemark {

using engine::Random;
namespace rtime = quern::rtime;

namespace {

constexpr float slowestBob = 0.3f;
constexpr float fastestBob = 0.8f;
constexpr float lowestBob = 10;
constexpr float highestBob = 18;

}  // namespace

void MenuCloud::describe(engine::TypeBuilder<MenuCloud>& type) {
    type.base<pooledObject>()
        .field("minSpeed", &MenuCloud::minSpeed)
        .field("maxSpeed", &MenuCloud::maxSpeed)
        .field("endX", &MenuCloud::endX)
        .field("sprites", &MenuCloud::sprites);
}

void MenuCloud::onSpawn() {
    _speedX = Random::range(minSpeed, maxSpeed);
    // The bob swings about this height, so the cloud must be placed before it spawns.
    _anchorY = transform().localPosition().y;
    _freq = Random::range(slowestBob, fastestBob);
    _sinAmount = Random::range(lowestBob, highestBob);
    if (!sprites.empty())
        getComponent<quern::sprite>()->setType(sprites[Random::range(0, static_cast<int>(sprites.size()))]);
}

void MenuCloud::onFrame() {
    // A cloud without a menu drifts on regardless.
    if (menu && !menu->activeInHierarchy()) return;
    engine::Vector3 position = transform().localPosition();
    position.x += rtime::smoothDelta * _speedX;
    // The height stays within `_sinAmount` of the anchor, and a full bob takes about 4 to 10
    // seconds. The phase comes from the startup clock, so a cloud need not begin at its anchor.
    position.y =
        _anchorY + _sinAmount * static_cast<float>(std::sin(2 * std::abs(rtime::timeSinceStartup * _freq - 0.5)));
    transform().setLocalPosition(position);
    if (position.x > endX) deSpawn();
}

}  // namespace tovemark
