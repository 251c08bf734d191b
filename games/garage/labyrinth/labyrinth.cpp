/*
 * Moves a figure through a maze by touch or mouse and has it take things in list order.
 * LabyrinthPlayer handles its arrow, its items and then the touch each frame; a drag picks the
 * segment between two DotScript waypoints, ActiveDot and ThisFrameDot, and steps the figure along
 * it. NavScript instead steers a navigation agent toward the point under the mouse, while
 * ObjectiveScript tests how near the next objective is. Both kinds raise AddStar for the one frame
 * in which something is taken, and Win once nothing is left, for the host to read.
 */
#include "games/garage/labyrinth/labyrinth.h"

#include <cmath>

#include "app/components/one_shot_audio.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/debug_draw.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/navigation.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"

namespace tovemark::LabyrinthGame {

using engine::Input;

namespace {

constexpr float debugLineSeconds = 80;
constexpr float offsetFactor = 51;
// The three reaches are squared, to compare with squared() without a root: about 110 units to grab
// the figure, 28 to take an item and 55 to take an objective.
constexpr float grabReachSquared = 12030;
constexpr float itemReachSquared = 802;
constexpr float objectiveReachSquared = 3002;
// Plain distances, unlike the reaches above. Within 55 of a waypoint the figure may change
// segment; the start moves up to the far end only within 40.
constexpr float nearWaypoint = 55;
constexpr float arrivedAtWaypoint = 40;
// Radians a second, so a full pulse takes about 1.26 seconds.
constexpr float pulseRate = 5;
constexpr float firstShowing = 1.2f;
constexpr float shownSeconds = 0.8f;
constexpr float hiddenSeconds = 0.5f;
constexpr float sampleReach = 700;
constexpr float rayLength = 200000;
constexpr float followShare = 0.25f;

float squared(Vector2 v) {
    return engine::dot(v, v);
}

Vector2 unit(Vector2 v) {
    return v.normalized();
}

/// The two-dimensional place of a transform.
Vector2 flat(const engine::Transform& transform) {
    return transform.position().xy();
}

void destroyMainTexture(const Handle<engine::Material>& material) {
    if (material && material->mainTexture()) engine::destroy(material->mainTexture());
}

// The texture to free sits on the first child's material. An objective that is null, childless or
// without a renderer there is passed over.
void destroyFirstChildTexture(const Handle<engine::Transform>& objective) {
    if (!objective || objective->childCount() == 0) return;
    if (const auto mesh = objective->child(0).sceneObject().getComponent<engine::MeshRenderer>())
        destroyMainTexture(mesh->sharedMaterial());
}

}  // namespace

void blinkArrow(engine::SceneObject& arrow, float& timer, float delta, bool show) {
    if (timer > 0) {
        timer -= delta;
        if (timer < 0) {
            if (show) arrow.setActive(false);
            timer = -hiddenSeconds;
        }
    } else {
        timer += delta;
        if (timer > 0) {
            if (show) arrow.setActive(true);
            timer = shownSeconds;
        }
    }
}

void DotScript::describe(engine::TypeBuilder<DotScript>& type) {
    type.field("LinkedList", &DotScript::LinkedList)
        .field("WorldPosition", &DotScript::WorldPosition)
        .action("ada", &DotScript::ada);
}

// The lines join the transforms, while a drag goes by WorldPosition, so they show the real paths
// only where the two agree.
void DotScript::onEnable() {
    for (const auto& link : LinkedList) {
        if (link)
            engine::DebugDraw::line(transform().position(), link->transform().position(), engine::Color::red(),
                                    debugLineSeconds);
    }
}

void DotScript::ada() {
    const auto cylinder = engine::Resources::load<engine::Mesh>("meshes/cylinder");
    for (const auto& link : LinkedList) {
        if (!link) continue;
        const Vector3 from = transform().position();
        const Vector3 to = link->transform().position();
        const auto rod = engine::SceneObject::create("Capsule");
        rod->transform().setPosition((from + to) / 2);
        // The angle is measured from straight up, so a link directly above leaves the rod
        // unturned.
        rod->transform().setEulerAngles({0, 0, engine::signedAngle(Vector2{0, 1}, (to - from).xy())});
        rod->addComponent<engine::MeshRenderer>()->setMesh(cylinder);
        rod->addComponent<engine::CapsuleCollider>();
    }
}

// Pos, CheckInt and the two DotResult values are not registered; dragStep works them out as it
// goes.
void LabyrinthPlayer::describe(engine::TypeBuilder<LabyrinthPlayer>& type) {
    type.field("ActiveDot", &LabyrinthPlayer::ActiveDot)
        .field("ThisFrameDot", &LabyrinthPlayer::ThisFrameDot)
        .field("MainCam", &LabyrinthPlayer::MainCam)
        .field("Speed", &LabyrinthPlayer::Speed)
        .field("Offset", &LabyrinthPlayer::Offset)
        .field("ItemList", &LabyrinthPlayer::ItemList)
        .field("ItemsCollected", &LabyrinthPlayer::ItemsCollected)
        .field("Collect", &LabyrinthPlayer::Collect)
        .field("ArowOBj", &LabyrinthPlayer::ArowOBj)
        .field("Animate", &LabyrinthPlayer::Animate)
        .field("AnTImmer", &LabyrinthPlayer::AnTImmer)
        .field("ScaleTimmer", &LabyrinthPlayer::ScaleTimmer)
        .field("HoldingPlayer", &LabyrinthPlayer::HoldingPlayer)
        .field("Win", &LabyrinthPlayer::Win)
        .field("AddStar", &LabyrinthPlayer::AddStar)
        .action("Init", &LabyrinthPlayer::Init);
}

// Call it once for each figure, before the first drag: every call multiplies Offset again, so 2
// becomes 102 and then 5202. The first link is only a provisional far end, which dragStep weighs
// against the others.
void LabyrinthPlayer::Init() {
    if (ActiveDot && !ActiveDot->LinkedList.empty()) ThisFrameDot = ActiveDot->LinkedList.front();
    MainCam = engine::Camera::main();
    Offset *= offsetFactor;
}

// `t` is the share of the way from A to B at which P projects. A and B must lie apart, since it is
// divided by their squared distance. Beyond the allowance, the sideways offset shrinks the farther
// out P is: with OffsetAlowed 100, a P 20 away gets a share of 100 / 400 and lands 5 from the
// path, and one 50 away lands 2 from it.
Vector2 LabyrinthPlayer::GetClosestPoint(Vector2 PointA, Vector2 PointB, Vector2 PointP, float OffsetAlowed,
                                         int& Passed, bool& Outside) {
    const Vector2 along = PointB - PointA;
    float t = engine::dot(PointP - PointA, along) / squared(along);
    // The outer tenths snap to the ends, so a finger just short of a waypoint counts as on it:
    // 0.93 becomes 1 and gives Passed 0, while 0.5 stays and gives -1.
    if (t < 0.1f) t = 0;
    if (t > 0.9f) t = 1;
    Passed = t < 0.05f ? 1 : t > 0.95f ? 0 : -1;
    const Vector2 onPath = PointA + along * t;
    const float distanceSquared = squared(PointP - onPath);
    const float share = distanceSquared > OffsetAlowed ? OffsetAlowed / distanceSquared : 1;
    Outside = share == 1;
    return onPath + (PointP - onPath) * share;
}

// The test for 0 comes first, so it wins over a spot that also matches. The spots lie 12 off in
// both x and y with a reach of 12, which stretches the diagonal reach to about 29. The result does
// not tell which of the two ends was near.
int LabyrinthPlayer::CheckClose(Vector3 WantedPos2, Vector3 /*WantedPos*/) const {
    if (!ActiveDot || !ThisFrameDot) return -1;
    const Vector3 a{ActiveDot->WorldPosition, 0};
    const Vector3 b{ThisFrameDot->WorldPosition, 0};
    const auto near = [&](Vector3 offset, float reach) {
        return engine::distance(WantedPos2, a + offset) < reach || engine::distance(WantedPos2, b + offset) < reach;
    };
    if (near({}, 20)) return 0;
    constexpr float side = 12;
    const Vector3 spots[] = {{side, side, 0}, {-side, side, 0}, {side, -side, 0}, {-side, -side, 0}};
    for (int k = 0; k < 4; ++k) {
        if (near(spots[k], side)) return k + 1;
    }
    return -1;
}

Handle<engine::AudioSource> LabyrinthPlayer::PlayAudioClipParent3D(const Handle<engine::AudioClip>& clip,
                                                                   float volume) {
    const auto camera = engine::Camera::main();
    if (!camera) return nullptr;
    return tovemark::PlayAudioClipParent3D(clip, *camera, volume);
}

void LabyrinthPlayer::onFrame() {
    if (Animate) animateArrow();
    takeItems();
    followTouch();
}

void LabyrinthPlayer::animateArrow() {
    ScaleTimmer += pulseRate * engine::Time::delta();
    if (!ArowOBj) return;
    // Swings between 0.4 and 0.6.
    const float size = 0.1f * std::cos(ScaleTimmer) + 0.5f;
    ArowOBj->transform().setLocalScale({size, size, 1});
    blinkArrow(*ArowOBj, AnTImmer, engine::Time::delta(), true);
}

void LabyrinthPlayer::takeItems() {
    // Cleared before any return, so that a star lasts a single frame and is not counted twice.
    AddStar = false;
    if (Win) return;
    // The win comes a frame after the last item, so it is never raised together with a star. An
    // empty list wins at once.
    if (ItemsCollected >= std::ssize(ItemList)) {
        Win = true;
        return;
    }
    // Only the item at ItemsCollected is tested, so later ones can be passed over untaken. A null
    // entry skips the distance test and counts as taken, star and sound included, so it cannot
    // block the rest.
    const auto& item = ItemList[static_cast<std::size_t>(ItemsCollected)];
    if (item && squared(flat(*item) - flat(transform())) >= itemReachSquared) return;
    AddStar = true;
    if (item) item->sceneObject().setActive(false);
    ++ItemsCollected;
    PlayAudioClipParent3D(Collect, 1);
}

Vector2 LabyrinthPlayer::fingerInPlane(Vector2 screen) const {
    // The conversion needs the distance from the camera to the figure's plane: a figure at z 0 and
    // a camera at z -500 give 500.
    const float depth = transform().position().z - MainCam->transform().position().z;
    return MainCam->screenToWorld({screen, depth}).xy();
}

void LabyrinthPlayer::followTouch() {
    if (!MainCam) return;
    if (Input::touchCount() == 0) {
        HoldingPlayer = false;
        return;
    }
    const engine::Touch first = Input::touch(0);
    // Only a touch that begins near the figure grabs it; a finger that slides onto it later does
    // not. Once held, the figure follows however far the finger strays, until it lifts.
    if (first.phase == engine::TouchPhase::Began &&
        squared(fingerInPlane(first.position) - flat(transform())) < grabReachSquared) {
        Animate = false;
        if (ArowOBj) ArowOBj->setActive(false);
        HoldingPlayer = true;
    }
    if (first.isLifted()) HoldingPlayer = false;
    if (HoldingPlayer) dragStep(fingerInPlane(first.position));
}

void LabyrinthPlayer::dragStep(Vector2 finger) {
    if (!ActiveDot || !ThisFrameDot) return;
    // The ends are equal after the start has moved up at the bottom of this method. The first link
    // then stands in as far end until the loops below weigh the others.
    if (ActiveDot == ThisFrameDot) {
        if (ActiveDot->LinkedList.empty() || !ActiveDot->LinkedList.front()) return;
        ThisFrameDot = ActiveDot->LinkedList.front();
    }
    Pos = flat(transform());

    float nearest = squared(ActiveDot->WorldPosition - finger);
    bool activeChanged = false;
    // Near the far end, the start may switch to another neighbour of that end, which turns the
    // figure into a new branch. `nearest` begins at the present start and falls with each match,
    // so the neighbour closest to the finger wins.
    if (engine::distance(Pos, ThisFrameDot->WorldPosition) < nearWaypoint) {
        for (const auto& link : std::vector(ThisFrameDot->LinkedList)) {
            if (link && squared(finger - link->WorldPosition) < nearest && link != ActiveDot) {
                ActiveDot = link;
                nearest = squared(link->WorldPosition - finger);
                activeChanged = true;
            }
        }
    }
    nearest = squared(ThisFrameDot->WorldPosition - finger);
    // The same choice for the far end when the figure is near the start, passed over if the start
    // has just changed.
    if (!activeChanged && engine::distance(Pos, ActiveDot->WorldPosition) < nearWaypoint) {
        for (const auto& link : std::vector(ActiveDot->LinkedList)) {
            if (link && squared(finger - link->WorldPosition) < nearest && link != ThisFrameDot) {
                ThisFrameDot = link;
                nearest = squared(link->WorldPosition - finger);
            }
        }
    }
    for (const auto& link : std::vector(ActiveDot->LinkedList)) {
        // The comparison is strict, so a tie keeps the present far end.
        if (link && squared(ThisFrameDot->WorldPosition - finger) > squared(link->WorldPosition - finger))
            ThisFrameDot = link;
    }

    const Vector2 a = ActiveDot->WorldPosition;
    const Vector2 b = ThisFrameDot->WorldPosition;
    int passed = -1;
    bool outside = false;
    Vector2 goal;
    if (ActiveDot != ThisFrameDot) {
        goal = GetClosestPoint(a, b, finger, Offset, passed, outside);
    } else {
        goal = Pos + unit(finger - Pos) * Speed * 1000;
        passed = -1;
    }

    const Vector2 position = flat(transform());
    const Vector2 next = position + unit(goal - position) * engine::Time::delta() * Speed;
    int ignored = -1;
    // The step is taken straight toward the goal and then drawn back to the path, so a corner is
    // not cut.
    const Vector2 onPath = GetClosestPoint(a, b, next, Offset, ignored, outside);
    // Near 1 while the goal still lies ahead of the new point, and negative once the step has
    // passed it. With the goal 3 ahead on a straight path and a step of 5, it is -1 and the figure
    // stays put instead of jittering about the goal.
    DotResult = engine::dot(unit(goal - position), unit(goal - onPath));
    DotResult2 = engine::dot(unit(position - goal), unit(position - onPath));
    if (DotResult > 0.4f) {
        const Vector2 away = position - onPath;
        // Holds back part of the step, more for a longer one. With Offset 51, a step of 5 keeps
        // 0.37 of the way back and gains about 3.1; from about 10.7 on, the share stops at 0.8.
        // Offset must be above zero.
        const float share = std::clamp(away.length() / Offset * 4 * 0.95f, 0.0f, 0.8f);
        const Vector2 moved = onPath + away * share;
        transform().setPosition({moved, transform().position().z});
    }

    const int close = CheckClose({onPath, 0}, {});
    if (close == -1) return;
    CheckInt = close;
    // The start moves up only when the finger projects onto the far end and the figure is near it
    // too, so a finger that runs ahead does not skip a waypoint.
    if (passed == 0 && engine::distance(flat(transform()), b) < arrivedAtWaypoint) ActiveDot = ThisFrameDot;
}

void NavScript::describe(engine::TypeBuilder<NavScript>& type) {
    type.field("agent", &NavScript::agent).field("MainC", &NavScript::MainC);
}

void NavScript::onFirstFrame() {
    agent = sceneObject().getComponent<engine::NavAgent>();
    if (!agent) agent = sceneObject().addComponent<engine::NavAgent>();
    // Puts the figure on the walkable surface if a point is found within reach; otherwise it stays
    // where it was placed.
    if (const auto point = engine::NavSurface::sample(transform().position(), sampleReach, 1)) {
        transform().setPosition(*point);
        agent = sceneObject().addComponent<engine::NavAgent>();
    }
}

void NavScript::onFrame() {
    if (!MainC || !Input::isMouseHeld(0)) return;
    const auto hit = engine::Physics::raycast(MainC->screenRay({Input::mousePosition(), 0}), rayLength);
    if (!hit) return;
    if (const auto objectives = sceneObject().getComponent<ObjectiveScript>()) objectives->stopHint();
    // Asks for a quarter of the remaining way each frame, so the figure slows as it nears: 100
    // away gives 25, then 75 away gives 18.75.
    if (agent) agent->move((hit->point - transform().position()) * followShare);
}

void ObjectiveScript::describe(engine::TypeBuilder<ObjectiveScript>& type) {
    type.field("ObjList", &ObjectiveScript::ObjList)
        .field("OldObjList", &ObjectiveScript::OldObjList)
        .field("BgMa", &ObjectiveScript::BgMa)
        .field("Collect", &ObjectiveScript::Collect)
        .field("ArowOBj", &ObjectiveScript::ArowOBj)
        .field("Animate", &ObjectiveScript::Animate)
        .field("AnTImmer", &ObjectiveScript::AnTImmer)
        .field("ScaleTimmer", &ObjectiveScript::ScaleTimmer)
        .field("MeshB", &ObjectiveScript::MeshB)
        .field("AddStar", &ObjectiveScript::AddStar)
        .field("Win", &ObjectiveScript::Win);
}

// Clearing Animate also hands the pulse over from the arrow to the next objective.
void ObjectiveScript::stopHint() {
    Animate = false;
    if (ArowOBj) ArowOBj->setActive(false);
}

void ObjectiveScript::pulse() {
    const float wave = std::cos(ScaleTimmer);
    if (Animate) {
        if (ArowOBj) {
            ArowOBj->transform().setLocalScale(MeshB ? Vector3{0.1f * wave + 0.9f, 0.2f * wave + 1.3f, 1}
                                                     : Vector3{0.1f * wave + 0.5f, 0.1f * wave + 0.5f, 1});
            blinkArrow(*ArowOBj, AnTImmer, engine::Time::delta(), true);
        }
        return;
    }
    // With none left there is nothing to pulse.
    if (!ObjList.empty() && ObjList.front())
        ObjList.front()->setLocalScale({0.1f * wave + 0.9f, 0.1f * wave + 0.9f, 1});
    // With `show` false only the timer advances, and the arrow stays hidden.
    if (ArowOBj) blinkArrow(*ArowOBj, AnTImmer, engine::Time::delta(), false);
}

void ObjectiveScript::onFrame() {
    ScaleTimmer += pulseRate * engine::Time::delta();
    pulse();
    AddStar = false;
    if (ObjList.empty()) {
        Win = true;
        return;
    }
    const Handle<engine::Transform> current = ObjList.front();
    if (current && squared(flat(*current) - flat(transform())) >= objectiveReachSquared) return;
    AddStar = true;
    if (current) {
        current->sceneObject().setActive(false);
        // The entry leaves the list below, after which onDestroy can no longer reach its texture.
        destroyFirstChildTexture(current);
    }
    ObjList.erase(ObjList.begin());
    // The next objective appears only now, which keeps the order. A null one is taken on the next
    // frame.
    if (!ObjList.empty() && ObjList.front()) ObjList.front()->sceneObject().setActive(true);
    LabyrinthPlayer::PlayAudioClipParent3D(Collect, 1);
}

// Frees the textures of objectives not yet taken, and those of the backgrounds.
void ObjectiveScript::onDestroy() {
    for (const auto& objective : ObjList) destroyFirstChildTexture(objective);
    for (const auto& material : BgMa) destroyMainTexture(material);
}

void LabyrinthGame::describe(engine::TypeBuilder<LabyrinthGame>& type) {
    type.field("Player", &LabyrinthGame::Player).field("LinkedList2", &LabyrinthGame::LinkedList2);
}

}  // namespace tovemark::LabyrinthGame
