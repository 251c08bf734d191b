/*
 * Keeps the clock of one flight and decides when the pad comes and when the flight is over.
 * `onFrame` first reports an ended flight and works on the fade, then advances the clock and the
 * distance, and finally places the pad. Other code changes `Life`, `Score`, `Victory` and the
 * effect flags, and this component acts on them in its next frame. The spawners in `MovmentList`
 * are prepared by `init`, started over by `repeatFlight` and told to clear the field once the pad
 * is there.
 */
#include "games/arcade/heli/helicopter_game.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/platform/application.h"
#include "engine/scene/transform.h"
#include "games/arcade/heli/heli_menu.h"
#include "games/arcade/heli/heli_movment.h"
#include "games/arcade/heli/movment_script.h"
#include "quern/core/rtime.h"

namespace tovemark {

namespace {

constexpr engine::Color crashTint{1, 0.4f, 0.4f, 1};
/// Keeps the damage picture on through the fade.
constexpr float crashProtection = 500;

}  // namespace

void HelicopterGame::describe(engine::TypeBuilder<HelicopterGame>& type) {
    type.order(0)
        .field("MovmentList", &HelicopterGame::MovmentList)
        .field("Heli", &HelicopterGame::Heli)
        .field("Pad", &HelicopterGame::Pad)
        .field("BlackQuad", &HelicopterGame::BlackQuad)
        .field("ProgObj", &HelicopterGame::ProgObj)
        .field("ProgScale", &HelicopterGame::ProgScale)
        .field("LifeHolderTrans", &HelicopterGame::LifeHolderTrans)
        .field("GameSpeed", &HelicopterGame::GameSpeed)
        .field("DistanceToGoal", &HelicopterGame::DistanceToGoal)
        .field("Life", &HelicopterGame::Life)
        .field("Level", &HelicopterGame::Level)
        .field("StarLimit", &HelicopterGame::StarLimit)
        .field("StarMode", &HelicopterGame::StarMode)
        .field("WaterLevel", &HelicopterGame::WaterLevel)
        .field("LifeList", &HelicopterGame::LifeList)
        .field("starParticles", &HelicopterGame::starParticles);
}

// `HeliMenu` calls this when it loads the flight and again when it begins, so each script's `Init`
// must bear being repeated.
void HelicopterGame::init() {
    for (const auto& script : MovmentList) {
        if (script) script->Init();
    }
}

void HelicopterGame::resetQuad() {
    if (!BlackQuad) return;
    BlackQuad->setActive(false);
    setQuadAlpha(0);
}

// `BlackQuad` must be set; both callers test it first.
void HelicopterGame::setQuadAlpha(float alpha) {
    if (const auto renderer = BlackQuad->getComponent<engine::Renderer>())
        renderer->material()->setColor({0, 0, 0, alpha});
}

void HelicopterGame::updateLife() {
    for (int i = 0; i < std::ssize(LifeList); ++i) {
        // With 3 lives, icons 0 to 2 are shown and the others hidden.
        if (LifeList[i]) LifeList[i]->setActive(i < Life);
    }
    if (Life == 0) FadeBlack = true;
}

void HelicopterGame::updateProgPos() {
    if (!ProgScale || StarLimit <= 0) return;
    // With 4 of 10 stars the bar is 0.4 * 11.2 = 4.48 high; stars beyond the limit leave it at
    // 11.2. The test above keeps a limit of 0 out of the division.
    const float filled = std::min(static_cast<float>(Score) / static_cast<float>(StarLimit), 1.f) * progressFull;
    ProgScale->setLocalScale({ProgScale->localScale().x, filled, 1});
}

void HelicopterGame::addScoreEffect(engine::Vector3 position, bool) {
    if (!starParticles.isInitialized()) starParticles.tryInitialize();
    starParticles.spawn(position.x, position.y - effectDrop, -10);
}

Handle<engine::AudioSource> HelicopterGame::PlayAudioClipParent3D(const Handle<engine::AudioClip>& clip,
                                                                  engine::Transform& parent, float volume) {
    return HeliMovment::PlayAudioClipParent3D(clip, parent, volume, false);
}

void HelicopterGame::onFirstFrame() {
    engine::Application::setTargetFrameRate(targetFrameRate);
    updateLife();
    if (const auto camera = engine::Camera::main()) {
        // Turns a fixed distance in pixels into a world position, so the bar and the life icons
        // keep to the left edge at any screen width.
        const float x = camera->screenToWorld({barScreenX, 0, 0}).x;
        for (const auto& holder : {ProgObj, LifeHolderTrans}) {
            if (!holder) continue;
            const engine::Vector3 place = holder->position();
            holder->setPosition({x, place.y, place.z});
        }
    }
    // Must be stored before the countdown changes the distance, since `repeatFlight` starts again
    // from it.
    OriginalDistanceToGoal = DistanceToGoal;
    resetQuad();
}

void HelicopterGame::onFrame() {
    // The flags are requests for one frame and are cleared even when there is no helicopter to
    // show the effect at.
    if (AddEffects) {
        if (Heli) addScoreEffect(Heli->transform().position(), StarScore);
        AddEffects = false;
        StarScore = false;
    }
    if (Victory || FadeDone || Life == 0) {
        FadeDone = false;
        reportToCourse();
        // Switched off after the report, so that the same ending is not reported again in later
        // frames.
        setEnabled(false);
    }
    // Follows the report because `endLevel` may have just asked for the fade. It still uses the
    // `Delta` of the frame before.
    if (FadeBlack) fadeToBlack();
    Delta = quern::rtime::delta;
    // The clock and the distance wait for the start lights, though `Delta` is already up to date
    // for its readers.
    if (Heli && Heli->StartBool) return;
    GameTimmer += Delta * clockRate;
    // The limit must be exceeded: with `StarLimit` 10 the eleventh star calls the pad, without
    // waiting for the distance to run out.
    if (StarMode && Score > StarLimit) SpawnPad = true;
    if (!SpawnPad) countDownDistance();
    if (SpawnPad && !PadInPlay) spawnPad();
}

void HelicopterGame::reportToCourse() {
    if (HeliMenu::singleton) HeliMenu::singleton->endLevel(*this);
}

void HelicopterGame::fadeToBlack() {
    if (Heli) {
        const auto animator = Heli->bodyAnimator();
        const auto body = Heli->body();
        // Only a body that is still animated gets the crash tint; one already showing damage keeps
        // its colour.
        if (animator && animator->enabled()) {
            animator->setEnabled(false);
            if (body) body->setColor(crashTint);
        }
        // Set anew in each step, so `HeliMovment::endProtection` cannot bring the normal body back
        // during the fade.
        Heli->DamagedTimmer = crashProtection;
        if (body && body->sprite() != Heli->DamageSprite) body->setSprite(Heli->DamageSprite);
    }
    FadeTime -= Delta;
    if (BlackQuad) {
        BlackQuad->setActive(true);
        // With 0.75 of the 1.5 seconds left, the quad is half black.
        setQuadAlpha(1 - FadeTime / fadeSeconds);
    }
    if (FadeTime < 0) FadeDone = true;
}

void HelicopterGame::countDownDistance() {
    // The distance is in clock units: 30 of them last about 22 seconds at 1.35 a second.
    if (DistanceToGoal > 0) DistanceToGoal -= Delta * clockRate;
    // At 0 too: a distance that lands on 0 exactly would otherwise keep the flight going for ever.
    if (DistanceToGoal > 0) return;
    if (!StarMode || Score > StarLimit) {
        SpawnPad = true;
        return;
    }
    repeatFlight();
}

// Sends the spawners through the same stretch again. `Score` is kept, so the stars add up over the
// turns.
void HelicopterGame::repeatFlight() {
    for (const auto& script : MovmentList) {
        if (script) script->Rest();
    }
    FirstTurnDone = true;
    DistanceToGoal = OriginalDistanceToGoal;
    GameTimmer = 0;
}

void HelicopterGame::spawnPad() {
    if (!Pad) return;
    PadInPlay =
        engine::instantiate(Pad, engine::Placement{.position = padStart, .rotation = engine::Quaternion::identity()});
    // The local place and scale are set after the parent, because they are measured against it.
    PadInPlay->setActive(true);
    PadInPlay->transform().setParent(transform().parent());
    PadInPlay->transform().setLocalPosition({padPlace.x, WaterLevel ? padPlaceOnWater : padPlace.y, padPlace.z});
    PadInPlay->transform().setLocalScale({2, 2, 2});
    if (const auto pad = PadInPlay->getComponent<MovmentScript>()) {
        pad->Game = this;
        pad->Heli = Heli ? Handle<engine::Transform>(&Heli->transform()) : Handle<engine::Transform>{};
        // It woke before it knew the helicopter, and the level's init has passed.
        pad->cacheHelicopter();
        pad->Init();
    }
    // The picture is expected on the pad's first child; without a child or an animator the pad
    // simply keeps its speed.
    if (PadInPlay->transform().childCount() > 0) {
        if (const auto animator =
                PadInPlay->transform().child(0).sceneObject().getComponent<engine::SpriteAnimator>()) {
            animator->speed = padAnimationSpeed;
        }
    }
    // The pad is not entered in `MovmentList`, so this call goes only to the scripts listed there.
    for (const auto& script : MovmentList) {
        if (script) script->ClearField();
    }
}

}  // namespace tovemark
