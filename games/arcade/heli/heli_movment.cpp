/*
 * Moves the helicopter up and down, and drives its start lights, damage picture, aura, life icon
 * and sounds. Each frame, `onFrame` first runs the effects that work at any time, then stops while
 * the start lights run; after that it works out the speed, moves the body and lets `keepInside`
 * correct the place. Other code steers it through public fields, such as `DamagedTimmer`,
 * `StarLoop` and `DilayJump`, which the next frame picks up. `Game` supplies the lives, the water
 * setting and whether the level is cleared.
 */
#include "games/arcade/heli/heli_movment.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/scene/transform.h"
#include "games/arcade/heli/helicopter_game.h"
#include "quern/core/rtime.h"

namespace tovemark {

namespace {

constexpr float soundDistance = 300;
constexpr engine::Color hurtTint{1, 0.5f, 0.5f, 1};

void setShown(const Handle<engine::SceneObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->setActive(shown);
}

bool shown(const Handle<engine::SceneObject>& object) {
    return object && object->activeSelf();
}

}  // namespace

void HeliMovment::describe(engine::TypeBuilder<HeliMovment>& type) {
    type.field("Game", &HeliMovment::Game)
        .field("falldownSpeed", &HeliMovment::falldownSpeed)
        .field("StarSound", &HeliMovment::StarSound)
        .field("PowerUpSound", &HeliMovment::PowerUpSound)
        .field("JumpSound", &HeliMovment::JumpSound)
        .field("Aura", &HeliMovment::Aura)
        .field("DamageSprite", &HeliMovment::DamageSprite)
        .field("DamageSpriteElectricuted", &HeliMovment::DamageSpriteElectricuted)
        .field("Org", &HeliMovment::Org)
        .field("EngienSound", &HeliMovment::EngienSound)
        .field("StartHolder", &HeliMovment::StartHolder)
        .field("RedLigth", &HeliMovment::RedLigth)
        .field("GreenLigth", &HeliMovment::GreenLigth)
        .field("HeliSound", &HeliMovment::HeliSound)
        .field("StartSound", &HeliMovment::StartSound);
}

// The handle is empty when there is no child, so callers must test it.
Handle<engine::SpriteRenderer> HeliMovment::body() const {
    if (transform().childCount() == 0) return {};
    return transform().child(0).sceneObject().getComponent<engine::SpriteRenderer>();
}

Handle<engine::SpriteAnimator> HeliMovment::bodyAnimator() const {
    if (transform().childCount() == 0) return {};
    return transform().child(0).sceneObject().getComponent<engine::SpriteAnimator>();
}

Handle<engine::AudioSource> HeliMovment::PlayAudioClipParent3D(const Handle<engine::AudioClip>& clip,
                                                               engine::Transform& parent, float volume, bool loop) {
    const auto object = engine::SceneObject::create("One shot audio", &parent);
    object->transform().setLocalPosition({0, 0, 0});
    const auto source = object->addComponent<engine::AudioSource>();
    source->setClip(clip);
    source->setVolume(volume);
    source->setMinDistance(soundDistance);
    source->setRolloffMode(engine::AudioRolloffMode::Linear);
    source->setLoop(loop);
    source->play();
    // The object lives as long as the clip, or goes without delay when there is no clip. A looping
    // sound has no end, so the caller must keep the returned handle and destroy the object, as
    // `onDestroy` does.
    if (!loop) engine::destroy(object, clip ? clip->length() : 0);
    return source;
}

void HeliMovment::onFirstFrame() {
    DragforceDown = 0;
    // The speed limits are multiplied by this scale and the step is made in world units, so the
    // flight looks the same at any size. At scale 2 a tap adds 0.1 instead of 0.05.
    if (const auto parent = transform().parent()) ScaleValue = parent->localScale().x;
    if (Game && Game->WaterLevel) BottomLine = waterLine;
    if (HeliSound && engine::Camera::main()) {
        HeliSoundRef = PlayAudioClipParent3D(HeliSound, engine::Camera::main()->transform(), 1, true);
    }
}

void HeliMovment::onDestroy() {
    // The sounds play under the camera, which outlives the level.
    for (const auto& source : {StartRef, HeliSoundRef, Engien}) {
        // A one-shot sound may have ended and taken its object with it.
        if (!source) continue;
        source->stop();
        engine::destroy(&source->sceneObject());
    }
}

// Does nothing if the animator is off already, so a second hit keeps the first picture. The
// animator being off is also the mark by which `endProtection` finds a damaged body.
// `DamagedTimmer` must be above 0, or the next frame of flight takes the picture away again.
void HeliMovment::DamagedSprite(bool Thunder) {
    const auto animator = bodyAnimator();
    const auto renderer = body();
    if (!animator || !animator->enabled() || !renderer) return;
    if (Thunder) {
        renderer->setSprite(DamageSpriteElectricuted);
    } else {
        renderer->setSprite(DamageSprite);
        renderer->setColor(hurtTint);
    }
    animator->setEnabled(false);
}

// Adds to the speed without a limit; the next `onFrame` of flight applies `riseCap`.
void HeliMovment::Jump(float Multiplyer) {
    DragforceDown += Multiplyer * tapLift * ScaleValue;
}

void HeliMovment::MoveSList() {
    StarTimmer -= quern::rtime::delta;
    if (StarTimmer < 0) {
        StarTimmer = 0;
        StarLoop = false;
    }
    // The angle runs back to 0 with the timer, so the body ends upright: 2.5 seconds left give
    // -360 degrees, 1.25 give -180.
    transform().setEulerAngles({0, 0, StarTimmer * 360 / -loopSeconds});
}

void HeliMovment::onFrame() {
    const float delta = quern::rtime::delta;
    MovmentHitted = false;
    glide(delta);
    blinkLife(delta);
    pulseAura(delta);
    // While the lights run there is no gravity, no tap and no countdown of the protection.
    // `DonTJump` is cleared on this way out as well, so it blocks taps for one frame at most.
    if (StartBool) {
        runStartLights(delta);
        DonTJump = false;
        return;
    }
    if (StartHolder && StartHolder->activeSelf()) {
        engine::Vector3 place = StartHolder->transform().localPosition();
        place.y += delta;
        StartHolder->transform().setLocalPosition(place);
        if (place.y >= holderTop) StartHolder->setActive(false);
    }
    endProtection();
    DamagedTimmer -= delta;

    const float scale = ScaleValue;
    // The cap comes before the tap, so a tap shows in full for one frame. At scale 1 and 60 frames
    // a second, a speed of 0 drops to -0.0017 and a tap lifts it to 0.0483; the next frame cuts
    // that to 0.036 before gravity.
    DragforceDown = std::min(DragforceDown, riseCap * scale);
    if (DragforceDown < fallFloor * scale) {
        DragforceDown = fallFloor * scale;
    } else if (DragforceDown > fallFloor * scale) {
        DragforceDown -= delta * falldownSpeed * scale;
    }
    const bool cleared = Game && Game->LevelClear;
    if (!cleared && !StarLoop && DilayJump <= 0 && tapped() && !DonTJump) DragforceDown += tapLift * scale;
    // Comes after gravity and the tap so that it overrides both; the frame in which the delay runs
    // out still has speed 0.
    if (DilayJump > 0) {
        DilayJump -= delta;
        DragforceDown = 0;
    }
    if (StarLoop) {
        MoveSList();
    } else {
        // The speed is a step per frame and is not multiplied by `delta`: 0.036 at 60 frames a
        // second is 2.16 units a second.
        transform().setPosition(transform().position() + engine::Vector3{0, DragforceDown, 0});
    }
    keepInside();
    DonTJump = false;
}

bool HeliMovment::tapped() const {
    const auto& touches = engine::Input::touches();
    // Only the frame in which the first touch begins counts, so a finger held down gives one tap.
    return !touches.empty() && touches.front().phase == engine::TouchPhase::Began;
}

// Works on the local place, unlike the step before it. After the level is cleared, the lower limit
// is `BottomLine`, with neither bounce nor sound.
void HeliMovment::keepInside() {
    engine::Vector3 place = transform().localPosition();
    if (Game && Game->LevelClear) {
        if (place.y < BottomLine) place.y = BottomLine;
    } else if (place.y < ground) {
        // At scale 1, the fastest fall of -0.055 would give 0.0275, so `bounceFloor` wins with
        // 5.5. The cap in the next frame of flight brings that to 0.036, which makes the bounce as
        // strong as the fastest rise.
        DragforceDown = std::max(-0.5f * DragforceDown, bounceFloor);
        if (JumpSound && engine::Camera::main()) {
            PlayAudioClipParent3D(JumpSound, engine::Camera::main()->transform(), 1, false);
        }
        place.y = ground;
    }
    if (place.y > ceiling) {
        // The negative factor turns a rise into a slower fall: 0.036 becomes -0.0108.
        DragforceDown *= ceilingDamping;
        place.y = ceiling;
    }
    transform().setLocalPosition(place);
}

void HeliMovment::glide(float delta) {
    if (!MoveYPosbool) return;
    // A glide takes 0.4 seconds; after 0.2 `Tran` is 0.5 and the body is halfway between `OldYPos`
    // and `WantedYPos`.
    Tran += delta * glideRate;
    if (Tran > 1) {
        Tran = 1;
        MoveYPosbool = false;
    }
    engine::Vector3 place = transform().position();
    place.y = OldYPos + (WantedYPos - OldYPos) * Tran;
    transform().setPosition(place);
    // Cleared only after the last place is set, so that this glide ends on `WantedYPos` and the
    // next starts from 0.
    if (!MoveYPosbool) Tran = 0;
}

void HeliMovment::blinkLife(float delta) {
    if (!StartBlink || !Game) return;
    // The icon of the last life left blinks; with no lives the index is -1 and no icon is touched.
    const int index = Game->Life - 1;
    if (index >= 0 && index < std::ssize(Game->LifeList)) setShown(Game->LifeList[index], _Blink);
    if (_BlinkTImmer < blinkPhase) {
        _BlinkTImmer += delta;
        return;
    }
    _BlinkTImmer = 0;
    // Counts the hidden phases as they end. The fifth one finishes the blinking and leaves the
    // icon shown.
    if (!_Blink) ++_blinkCounter;
    _Blink = !_Blink;
    if (_blinkCounter >= blinks) {
        StartBlink = false;
        _Blink = true;
        _blinkCounter = 0;
        _BlinkTImmer = 0;
        if (index >= 0 && index < std::ssize(Game->LifeList)) setShown(Game->LifeList[index], true);
    }
}

void HeliMovment::pulseAura(float delta) {
    if (!shown(Aura)) {
        if (Engien && Engien->isPlaying()) Engien->stop();
        return;
    }
    if (!Engien && EngienSound && engine::Camera::main()) {
        Engien = PlayAudioClipParent3D(EngienSound, engine::Camera::main()->transform(), 1, false);
    }
    const auto renderer = Aura->getComponent<engine::Renderer>();
    if (!renderer) return;
    const auto& material = renderer->material();
    // The material itself holds the current alpha, which moves by 1 a second between 0.5 and 1, so
    // each way takes half a second.
    float alpha = material->color("_TintColor").a + (Increas ? delta : -delta);
    if (alpha > 1) {
        alpha = 1;
        Increas = false;
    } else if (alpha < 0.5f) {
        alpha = 0.5f;
        Increas = true;
    }
    material->setColor("_TintColor", {1, 1, 0, alpha});
}

void HeliMovment::runStartLights(float delta) {
    // From 4.8 the first 1.8 seconds show no change. Red is on from 3 to 2.5 and from 2 to 1.5,
    // green comes on below 1, and the flight begins below 0.
    StartTimmer -= delta;
    const float t = StartTimmer;
    if (t < 3 && t > 2.5f) {
        // The light being still hidden marks the first frame of this phase, so the sound starts
        // once.
        if (!shown(RedLigth)) {
            if (StartSound && engine::Camera::main()) {
                StartRef = PlayAudioClipParent3D(StartSound, engine::Camera::main()->transform(), 1, false);
            }
            setShown(RedLigth, true);
        }
    } else if (t <= 2.5f && t >= 2) {
        setShown(RedLigth, false);
    } else if (t < 2 && t > 1.5f) {
        setShown(RedLigth, true);
    } else if (t <= 1.5f && t >= 1) {
        setShown(RedLigth, false);
    } else if (t < 1 && t > 0.2f) {
        setShown(GreenLigth, true);
    } else if (t < 0) {
        StartBool = false;
    }
}

void HeliMovment::endProtection() {
    if (DamagedTimmer > 0) return;
    const auto animator = bodyAnimator();
    if (animator && !animator->enabled()) {
        // Colour and picture are put back before the animator takes the body over again.
        if (const auto renderer = body()) {
            renderer->setColor(engine::Color::white());
            renderer->setSprite(DamageSprite);
        }
        animator->setEnabled(true);
    }
    if (shown(Aura)) {
        Aura->setActive(false);
        if (animator && Org) animator->setAnimation(Org);
    }
}

}  // namespace tovemark
