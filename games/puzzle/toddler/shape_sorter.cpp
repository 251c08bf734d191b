/*
 * Deals sets of holes and shapes, lets a finger drag the shapes, and celebrates a full set before
 * dealing the next. ShapeMovment owns the selection, and the holes' DetectionScripts read it: they
 * take notes while a shape is held and judge it after the release. A fitting shape raises the
 * spawner's CorrectShapes, a wrong one is sent back to its start. The spawner watches that count
 * and replaces the set after the applause. The scripts find the two managers by object name.
 */
#include "games/puzzle/toddler/shape_sorter.h"

#include "app/components/app_utils.h"
#include "app/components/play_area.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/log.h"
#include "quern/engine/randomizers.h"

namespace tovemark {

using engine::Input;
using engine::SceneObject;
using engine::Vector3;

namespace {

// Measured in three dimensions, so depth uses up part of it: a shape at z -1 and a hole at z 0 may
// be about 2.8 apart across the screen.
constexpr float holeReach = 3;
constexpr float rayLength = 100;
constexpr float draggedZ = -1;
constexpr float celebrationSeconds = 3;

std::array<Vector3, ShapeSpawner::setSize> shuffledPositions(const ShapeSpawner::places& places) {
    quern::randomizerLottery<Handle<engine::Transform>> lottery({places.begin(), places.end()});
    lottery.Reset();
    std::array<Vector3, ShapeSpawner::setSize> positions;
    // Stores positions as values, so the result does not follow the places if they move later.
    for (Vector3& position : positions) position = lottery.GetRandom()->position();
    return positions;
}

}  // namespace

void ShapeMovment::describe(engine::TypeBuilder<ShapeMovment>& type) {
    type.field("MainCamera", &ShapeMovment::MainCamera);
}

void ShapeMovment::onFrame() {
    if (!Input::isMouseHeld()) {
        // Emptying the selection in the same step makes the drop happen once, and tells the holes
        // that the shape may be judged.
        if (const auto dropped = std::exchange(SelectedObject, nullptr)) playArea::settle(*dropped, *MainCamera);
    } else if (SelectedObject) {
        // The shape follows from the frame after it was picked up, at a fixed depth whatever the
        // camera's own is.
        SelectedObject->transform().setPosition(MainCamera->screenToWorld(Input::mousePosition()).withZ(draggedZ));
    } else if (const auto hit = engine::Physics::raycast(MainCamera->screenRay(Input::mousePosition()), rayLength,
                                                         1 << shapeLayer)) {
        // The ray is cast in each held frame without a selection, so a finger that slides onto a
        // shape picks it up too. The mask limits it to shapeLayer, which leaves the holes out.
        SelectedObject = &hit->collider->sceneObject();
    }
}

void ShapeSpawner::describe(engine::TypeBuilder<ShapeSpawner>& type) {
    type.field("ParticelManager", &ShapeSpawner::ParticelManager)
        .field("ShapeSpawnHoles", &ShapeSpawner::ShapeSpawnHoles)
        .field("ShapeSpawnFull", &ShapeSpawner::ShapeSpawnFull)
        .field("ShapeHoles", &ShapeSpawner::ShapeHoles)
        .field("ShapeFulls", &ShapeSpawner::ShapeFulls)
        .field("Applaus", &ShapeSpawner::Applaus);
}

void ShapeSpawner::RandomSpawner() {
    std::vector<int> kinds;
    for (int kind = 0; kind < std::ssize(ShapeFulls); ++kind) kinds.push_back(kind);
    quern::randomizerLottery<int> lottery(kinds);
    lottery.Reset();
    for (int& kind : SpawnNr) kind = lottery.GetRandom();
}

void ShapeSpawner::RandomPosHoles() {
    SpawnPosHoles = shuffledPositions(ShapeSpawnHoles);
}

void ShapeSpawner::RandomPosFulls() {
    SpawnPosFull = shuffledPositions(ShapeSpawnFull);
}

void ShapeSpawner::SpawnShapes() {
    // The three draws fill the arrays that the loop reads, so they come first.
    RandomSpawner();
    RandomPosHoles();
    RandomPosFulls();
    for (int k = 0; k < setSize; ++k) {
        // Entry k and entry setSize + k are a pair of one kind: for k = 1 the hole is entry 1 and
        // its shape entry 4. The kinds are numbered by ShapeFulls, so a shorter ShapeHoles makes
        // at throw.
        ObjList[k] = engine::instantiate(ShapeHoles.at(SpawnNr[k]), SpawnPosHoles[k]);
        ObjList[setSize + k] = engine::instantiate(ShapeFulls[SpawnNr[k]], SpawnPosFull[k]);
        ObjList[setSize + k]->setLayer(ShapeMovment::shapeLayer);
    }
}

void ShapeSpawner::ReSpawn() {
    // The old set must go first, since SpawnShapes overwrites the handles in ObjList and nothing
    // else here could destroy it then.
    Unload();
    CorrectShapes = 0;
    Timer = 0;
    Clapped = false;
    SpawnShapes();
}

void ShapeSpawner::Unload() {
    for (const auto& spawned : ObjList) engine::destroy(spawned);
    engine::Resources::sweepUnused();
}

void ShapeSpawner::sendBack(const Handle<SceneObject>& shape) {
    for (int k = 0; k < setSize; ++k) {
        // Shape k started at SpawnPosFull[k]. An object that is not in the set moves nothing.
        if (ObjList[setSize + k] == shape) shape->transform().setPosition(SpawnPosFull[k]);
    }
}

void ShapeSpawner::onFrame() {
    if (CorrectShapes < setSize) return;
    // The flag lets the sparkles and applause start once, although this runs in each frame of the
    // celebration.
    if (!std::exchange(Clapped, true)) {
        for (const auto& sparkles : ParticelManager->getComponentsInChildren<engine::ParticleSystem>())
            sparkles->play();
        sceneObject().getComponent<engine::AudioSource>()->playOneShot(Applaus);
    }
    // Tested before the frame's time is added: with frames of half a second, six bring the timer
    // to 3 and the seventh deals the new set.
    if (Timer >= celebrationSeconds) return ReSpawn();
    Timer += engine::Time::delta();
}

void DetectionScript::onFirstFrame() {
    // The game may have been left in the frame in which this hole was made.
    if (const auto manager = engine::Scene::find("SpawnManager")) Spawner = manager->getComponent<ShapeSpawner>();
    if (const auto manager = engine::Scene::find("MovmentManager"))
        MovmentManager = manager->getComponent<ShapeMovment>();
}

bool DetectionScript::isNear(const Handle<SceneObject>& shape) const {
    return shape && engine::distance(shape->transform().position(), transform().position()) < holeReach;
}

void DetectionScript::onFrame() {
    // A hole that found no movement manager stays idle.
    if (!MovmentManager) return;
    if (const Handle<SceneObject> held = MovmentManager->SelectedObject) {
        LastShape = held;
        // Remembered beyond the release, because the selection is empty by the time the shape is
        // judged.
        if (held->tag() == sceneObject().tag()) CorrectShape = held;
        return;
    }
    // FoundShape keeps the hole from counting its shape again in later frames.
    if (!FoundShape && isNear(CorrectShape)) takeCorrectShape();
    // Each hole judges for itself, so a wrong shape goes back only from a hole that it lies near.
    if (LastShape != CorrectShape && isNear(LastShape)) {
        Spawner->sendBack(LastShape);
        MovmentManager->sceneObject().getComponent<engine::AudioSource>()->play();
    }
}

void DetectionScript::takeCorrectShape() {
    FoundShape = true;
    engine::logInfo("found shape " + name());
    ++Spawner->CorrectShapes;
    CorrectShape->transform().setPosition(transform().position() + Vector3::back());
    CorrectShape->getComponent<engine::AudioSource>()->play();
    CorrectShape->getComponent<engine::ParticleSystem>()->play();
    CorrectShape->getComponent<ShapeMoverScript>()->AtEnd = true;
    // Without a collider the drag ray no longer hits the shape, so it stays in its hole.
    CorrectShape->getComponent<engine::Collider>()->setEnabled(false);
}

void ToddlerApp::Spriteloader::describe(engine::TypeBuilder<Spriteloader>& type) {
    type.field("TextureAsset", &Spriteloader::TextureAsset)
        .field("PixeltoPlinths", &Spriteloader::PixeltoPlinths)
        .field("PixeltoPlinthsScale", &Spriteloader::PixeltoPlinthsScale);
}

void ToddlerApp::Spriteloader::onFirstFrame() {
    // Hands the bytes over and lets go of the asset, so the component does not hold on to it after
    // decoding.
    const auto texture = appUtils::decodeTexture(std::exchange(TextureAsset, nullptr));
    if (!texture) return engine::logError("Couldn't load " + name());
    // The rectangle starts at 1, 1 and so leaves out the first column and row of pixels. With 100
    // pixels per unit and a scale of 1, 200 pixels span 2 world units; a scale of 2 makes that 1.
    const auto sprite =
        engine::create<engine::Sprite>(texture, engine::Rect{1, 1, texture->width() - 1, texture->height() - 1},
                                       engine::Vector2{0.5f, 0.5f}, PixeltoPlinthsScale * PixeltoPlinths);
    sceneObject().getComponent<engine::SpriteRenderer>()->setSprite(sprite);
    // Kept so that onDestroy can destroy the sprite created here.
    _sprite = sprite;
}

}  // namespace tovemark
