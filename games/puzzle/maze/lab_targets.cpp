/*
 * Gives the ball of a maze its goals: a chain of objectives to collect, then an exit. The ball
 * drives the objectives, calling beckon each frame on the current one and collect once it is
 * reached, while the exit watches the ball itself and reports its win to the game.
 */
#include "games/puzzle/maze/lab_targets.h"

#include <cmath>
#include <numbers>

#include "engine/graphics/debug_draw.h"
#include "engine/physics/collider.h"
#include "engine/platform/log.h"
#include "games/puzzle/maze/lab_game.h"
#include "games/puzzle/maze/solidity_map_circle2.h"
#include "quern/core/rtime.h"

namespace tovemark {

using engine::Vector3;

namespace {

constexpr double pulseRate = 3;
constexpr float pulseSize = 0.15f;
constexpr int gizmoSegments = 12;

void pulse(engine::Transform& target) {
    // The scale swings between 0.85 and 1.15 about every 2.1 seconds and replaces the scale the
    // object had.
    const float size = 1 + pulseSize * static_cast<float>(std::sin(pulseRate * quern::rtime::timeSinceStartup));
    target.setLocalScale({size, size, 1});
}

}  // namespace

void labObjective::describe(engine::TypeBuilder<labObjective>& type) {
    type.field("radius", &labObjective::radius).field("next", &labObjective::next).field("halo", &labObjective::halo);
}

void labObjective::beckon() {
    pulse(transform());
    if (halo) halo->setActive(true);
}

void labObjective::collect() {
    // The pulse may have stopped at any size, so the scale goes back to one.
    transform().setLocalScale(Vector3::one());
    setActive(false);
}

void labObjective::drawGizmos() const {
    const auto corner = [&](int index) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / gizmoSegments;
        return transform().position() + Vector3{std::sin(angle), std::cos(angle), 0} * radius;
    };
    for (int i = 0; i < gizmoSegments; ++i) engine::DebugDraw::line(corner(i), corner(i + 1), engine::Color::red());
}

void labExit::describe(engine::TypeBuilder<labExit>& type) {
    type.field("movePiece", &labExit::movePiece);
}

void labExit::onFrame() {
    pulse(transform());
    // Depth counts here too, so a gap in z between ball and exit adds to the distance.
    const float distance = (movePiece->transform().position() - transform().position()).length();
    if (distance <= getComponent<engine::SphereCollider>()->radius()) win();
}

void labExit::win() {
    // Switched off first, so that no later frame wins the level again.
    setEnabled(false);
    movePiece->spawnFx(transform().position());
    engine::logInfo("WIN");
    won = true;
    if (gameHandle) gameHandle->onWin();
}

}  // namespace tovemark
