/*
 * Moves a maze's ball toward the held pointer, stops it at walls and works through the objectives
 * that open the exit. Each frame of a hold tests a line from the ball to the pointer against the
 * map, and the ball glides to the pointer or to a place just off the wall that was hit. The
 * current objective is tested after that move, and the last one collected turns the exit on.
 */
#include "games/puzzle/maze/solidity_map_circle2.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "games/puzzle/maze/lab_targets.h"
#include "games/puzzle/maze/solidity_map_loader2.h"
#include "quern/core/rtime.h"
#include "quern/render/solidity_map2_tools.h"

namespace tovemark {

using engine::Vector2;
using quern::point2;
namespace rtime = quern::rtime;
namespace walls = quern::solidityMap2Tools;

namespace {

constexpr float cameraDepth = -2;
constexpr float tolerance = 1e-5f;
/// A finger nearer than this feels for walls one radius beyond itself.
constexpr float nearDistance = 2;
constexpr float speedUpAtWall = 2;

constexpr double idleSeconds = 5;
constexpr double bobRate = 5;
constexpr float bobSize = 0.2f;
constexpr float arrowHeight = 0.7f;
constexpr float bobHeight = 0.25f;
constexpr float arrowZ = -0.1f;

bool agree(float a, float b) {
    return std::abs(a - b) <= tolerance;
}

}  // namespace

void solidityMapCircle2::describe(engine::TypeBuilder<solidityMapCircle2>& type) {
    type.field("mainCamera", &solidityMapCircle2::mainCamera)
        .field("map", &solidityMapCircle2::map)
        .field("radius", &solidityMapCircle2::radius)
        .field("normalSampleExtents", &solidityMapCircle2::normalSampleExtents)
        .field("smoothingSpeed", &solidityMapCircle2::smoothingSpeed)
        .field("nextObjective", &solidityMapCircle2::nextObjective);
}

// Needs an arrow as the ball's first child and a labExit under its parent. The exit is turned off
// here and comes back only when the last objective is collected, so the chain needs at least one.
void solidityMapCircle2::onFirstFrame() {
    mainCamera->setDepth(cameraDepth);
    arrow = &transform().child(0);
    arrow->sceneObject().setActive(false);
    exit = transform().parent()->sceneObject().getComponentInChildren<labExit>(true);
    exit->setActive(false);
    starParticles.tryInitialize();
    starSfx.tryInitialize();
    activeTime = rtime::realTimeSinceStartup;
}

void solidityMapCircle2::onFrame() {
    if (engine::Input::isMouseHeld()) {
        arrow->sceneObject().setActive(false);
        // A hold restarts the idle wait, so the arrow returns only after five seconds without one.
        activeTime = rtime::realTimeSinceStartup;
        UpdateMovement(mainCamera->screenToWorld({engine::Input::mousePosition(), 0}).xy());
    } else if (rtime::realTimeSinceStartup - activeTime > idleSeconds) {
        bobArrow();
    }
    if (nextObjective) updateObjective();
}

void solidityMapCircle2::bobArrow() {
    // One wave drives both size and height: the scale runs from 0.8 to 1.2 while the arrow moves
    // between 0.45 and 0.95 above the ball.
    const auto wave = static_cast<float>(std::sin(bobRate * (rtime::timeSinceStartup - activeTime - idleSeconds)));
    arrow->sceneObject().setActive(true);
    arrow->setLocalScale({1 + bobSize * wave, 1 + bobSize * wave, 1});
    arrow->setLocalPosition({0, arrowHeight + bobHeight * wave, arrowZ});
}

void solidityMapCircle2::updateObjective() {
    nextObjective->beckon();
    const engine::Vector3 place = nextObjective->transform().position();
    const float reach = nextObjective->radius;
    // Compares squares to spare a root and ignores z, so only the distance in the plane counts.
    if ((place - transform().position()).xy().lengthSquared() > reach * reach) return;

    nextObjective->collect();
    spawnFx(place);
    // One objective at most is collected per frame; if the next is already in reach, it waits for
    // the following frame.
    nextObjective = nextObjective->next;
    if (!nextObjective) exit->setActive(true);
}

void solidityMapCircle2::UpdateMovement(Vector2 target) {
    const Vector2 here = transform().position().xy();
    // Also keeps a zero-length way from being normalized below.
    if (agree(here.x, target.x) && agree(here.y, target.y)) return;

    const Vector2 way = target - here;
    // With a radius of 0.5 and a pointer 1 unit away, the line runs 1.5 units, so it finds a wall
    // that the ball's edge would touch before its centre got there.
    const auto wall = findWall(here, way.length() < nearDistance ? target + way.normalized() * radius : target);
    if (!wall) return approach(target, smoothingSpeed);

    const Vector2 normal =
        walls::sampleNormal(map->Map(), map->MapSize(), *wall, {normalSampleExtents, normalSampleExtents});
    // A zero normal gives no side to rest on, so the ball stays where it is for this frame.
    if (normal.lengthSquared() > 0) {
        approach(map->toWorldCentered(*wall) + normal * radius, smoothingSpeed * speedUpAtWall);
    }
}

std::optional<point2> solidityMapCircle2::findWall(Vector2 from, Vector2 to) {
    // An empty map counts as having no walls, and the ball then moves freely.
    if (map->Map().empty()) return std::nullopt;
    raycaster.initializeLine(map->fromWorld(from), map->fromWorld(to));
    point2 hit;
    if (!walls::raycast(map->Map(), map->MapSize().x, map->MapSize().y, raycaster, hit)) return std::nullopt;
    return hit;
}

void solidityMapCircle2::approach(Vector2 aim, float speed) {
    // More than the whole way would carry it past its aim, into or through a wall.
    const float share = std::min(rtime::smoothDelta * speed, 1.f);
    // With a delta of 0.02 and a speed of 5 the share is 0.1, so a glide from 0 to 10 reaches 1 in
    // this frame. Within the tolerance it lands exactly on the aim.
    const auto glide = [share](float from, float to) { return agree(from, to) ? to : from - (from - to) * share; };
    const engine::Vector3 here = transform().position();
    transform().setPosition({glide(here.x, aim.x), glide(here.y, aim.y), here.z});
}

// Also called by the exit on a win. Particles and sound are checked separately, so one still works
// without the other.
void solidityMapCircle2::spawnFx(engine::Vector3 position) {
    if (starParticles.isInitialized()) starParticles.spawn(position);
    if (starSfx.isInitialized()) starSfx.play();
}

}  // namespace tovemark
