/*
 * Slides a car between lane positions and plays a timed light sequence on the two touch pads.
 * LerpFloat carries the state of a move: it runs from 0 to 1 between OldPosition and
 * WantedPostion, and a new move starts only from 1. Touches just set WantedPostion; drive notices
 * the distance, starts the slide, and on arrival makes the target the new OldPosition. In winter
 * the target lies beyond the lane, and slideBack then adds a second, shorter move into it. Until
 * the game has StartB set, only the lights run.
 */
#include "games/arcade/topdown/car_script.h"

#include <cmath>

#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/math/scalar.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "games/arcade/common/image_bytes.h"
#include "games/arcade/topdown/top_down_game.h"
#include "quern/core/mathr.h"

namespace tovemark {

namespace {

constexpr engine::Color red{1, 0.1f, 0.1f, 1}, yellow{1, 1, 0.1f, 1}, green{0.1f, 1, 0.1f, 1};
constexpr engine::Color pressed{0.8f, 0.8f, 0.8f, 1}, afterReset{0.5f, 0.5f, 0.5f, 0.5f};
constexpr float pressedScale = 0.9f;
constexpr float soundNear = 50, soundFar = 600;
constexpr float moveThreshold = 0.5f;
// Indices into PositionList, and below them into ExtraTransforms; both lists have to be filled in
// this order.
constexpr int left = 0, middle = 1, right = 2;
constexpr int pastLeft = 0, pastMiddleFromRight = 1, pastMiddleFromLeft = 2, pastRight = 3;

Handle<engine::AudioSource> makeSource(engine::SceneObject& holder, const Handle<engine::AudioClip>& clip, bool loop) {
    const auto source = holder.addComponent<engine::AudioSource>();
    source->setClip(clip);
    source->setRolloffMode(engine::AudioRolloffMode::Linear);
    source->setMinDistance(soundNear);
    source->setMaxDistance(soundFar);
    source->setLoop(loop);
    source->setPlayOnAwake(false);
    return source;
}

}  // namespace

void CarScript::describe(engine::TypeBuilder<CarScript>& type) {
    type.field("PositionList", &CarScript::PositionList)
        .field("Speed", &CarScript::Speed)
        .field("DGame", &CarScript::DGame)
        .field("LLigth", &CarScript::LLigth)
        .field("RLigth", &CarScript::RLigth)
        .field("switchTimmer", &CarScript::switchTimmer)
        .field("LeftCollider", &CarScript::LeftCollider)
        .field("RigthCollider", &CarScript::RigthCollider)
        .field("StartCountTimmer", &CarScript::StartCountTimmer)
        .field("StartAudioClip", &CarScript::StartAudioClip)
        .field("SirenAudioClip", &CarScript::SirenAudioClip)
        .field("TierList", &CarScript::TierList)
        .field("Winter", &CarScript::Winter)
        .field("ExtraTransforms", &CarScript::ExtraTransforms);
}

// An index outside the list gives an empty handle, and drive does not move the car while its
// target is empty.
Handle<engine::Transform> CarScript::lanePosition(int index) const {
    return index >= 0 && index < std::ssize(PositionList) ? PositionList[index] : Handle<engine::Transform>{};
}

Handle<engine::Transform> CarScript::extra(int index) const {
    return index >= 0 && index < std::ssize(ExtraTransforms) ? ExtraTransforms[index] : Handle<engine::Transform>{};
}

// Follows OldPosition, so during a slide it still names the lane the car came from. On a winter
// position past a lane it is -1, which makes touch ignore both pads.
int CarScript::lane() const {
    for (int i = 0; i < std::ssize(PositionList); ++i) {
        if (PositionList[i] == OldPosition) return i;
    }
    return -1;
}

bool CarScript::arrived() const {
    return quern::mathr::approximately(LerpFloat, 1);
}

void CarScript::onFirstFrame() {
    WantedPostion = OldPosition = lanePosition(middle);
    LerpFloat = 1;
    // Remembers the configured interval, since switchTimmer itself is counted down.
    OldTimmer = switchTimmer;
    MCam = engine::Camera::main();
    _sounds = engine::SceneObject::create("car sounds", transform().parent());
    if (MCam) _sounds->transform().setPosition(MCam->transform().position());
    SirenSource = makeSource(*_sounds, SirenAudioClip, true);
    SirenSource->setVolume(0);
    StartSource = makeSource(*_sounds, StartAudioClip, false);
}

void CarScript::onDestroy() {
    // The car disposes of the sprite its renderer shows at the end, so that sprite must not be
    // shared with another object.
    if (const auto renderer = sceneObject().getComponent<engine::SpriteRenderer>(); renderer && renderer->sprite()) {
        engine::destroy(renderer->sprite());
    }
}

void CarScript::ResetGame() {
    RedTimmer = YellowTimmer = GreenTimmer = 1;
    // Just short of arrival: the next driven frame then writes the middle position and completes
    // the move, where a value of 1 would let the car slide over from its old place.
    LerpFloat = 0.99f;
    StartDone = true;
    StartCountTimmer = 2.8f;
    lookPads(afterReset, afterReset);
    WantedPostion = OldPosition = lanePosition(middle);
}

void CarScript::lookPads(engine::Color leftColor, engine::Color rightColor, float leftScale, float rightScale) {
    for (const auto& [pad, color, scale] :
         {std::tuple{LeftCollider, leftColor, leftScale}, {RigthCollider, rightColor, rightScale}}) {
        // A pad that is not set is left out, and the other one still changes.
        if (!pad) continue;
        if (const auto renderer = pad->sceneObject().getComponent<engine::SpriteRenderer>()) renderer->setColor(color);
        pad->transform().setLocalScale({scale, scale, 1});
    }
}

void CarScript::onFrame() {
    const float delta = engine::Time::delta();
    if (DGame && DGame->SpawnThief) {
        for (const auto& tyre : TierList) {
            if (tyre) tyre->SetNewSwtichTimmer(tyre->GetOldSwtichTimmer() + delta);
        }
    }
    runStartLights(delta);
    // The two lights trade sprites each time the interval runs out, which makes them blink in
    // turn.
    switchTimmer -= delta;
    if (switchTimmer < 0 && LLigth && RLigth) {
        const auto sprite = LLigth->sprite();
        LLigth->setSprite(RLigth->sprite());
        RLigth->setSprite(sprite);
        switchTimmer = OldTimmer;
    }
    if (!DGame || !DGame->StartB) {
        // Holds the move just short of its end, so the first frame of driving sets the car onto
        // its position before touches are accepted.
        LerpFloat = 0.99f;
        return;
    }
    drive(delta);
}

// The phases run one after another, each on its own timer. After ResetGame the pads turn red at
// about 3.8 seconds, yellow at 4.8, green at 5.8 and white at 6.8: a wait of 2.8, then one second
// for each step.
void CarScript::runStartLights(float delta) {
    StartCountTimmer -= delta;
    if (StartCountTimmer >= 0) return;
    if (RedTimmer >= 0) {
        RedTimmer -= delta;
        if (RedTimmer <= 0) lookPads(red, red);
        return;
    }
    // Starts the sound once red is showing, and starts it again if the clip ends before yellow is
    // due.
    if (StartSource && !StartSource->isPlaying() && YellowTimmer > 0) StartSource->play();
    if (YellowTimmer >= 0) {
        YellowTimmer -= delta;
        if (YellowTimmer <= 0) lookPads(yellow, yellow);
    } else if (GreenTimmer < 0) {
        if (!StartDone) {
            lookPads(engine::Color::white(), engine::Color::white());
            StartDone = true;
        }
    } else {
        GreenTimmer -= delta;
        // GreenTimmer serves twice: first as the wait for green, then, set back to 1, as the time
        // green stays. StartDone is false only in that second run, so the pads are whitened once
        // at its end.
        if (GreenTimmer <= 0 && StartDone) {
            lookPads(green, green);
            GreenTimmer = 1;
            StartDone = false;
        }
    }
}

void CarScript::drive(float delta) {
    if (DGame->SpawnThief) {
        // After the catch the car first finishes the slide it is in, then heads for the middle;
        // touch ignores the pads from then on.
        if (arrived()) WantedPostion = lanePosition(middle);
        if (SirenSource && SirenSource->volume() > 0)
            SirenSource->setVolume(std::max(SirenSource->volume() - sirenFade * delta, 0.f));
    }
    if (ClearTimmer > 0) {
        ClearTimmer -= delta;
        if (ClearTimmer <= 0) lookPads(engine::Color::white(), engine::Color::white());
    }
    // The way back in winter tilts by 10 degrees, the slide past the lane by 40, a dry move by 20;
    // the sign follows the side.
    const float tilt =
        Winter ? (Adjust ? (RigthClick ? -10.f : 10.f) : (RigthClick ? -40.f : 40.f)) : (RigthClick ? -20.f : 20.f);
    // The tilt is fullest halfway and gone at both ends. At LerpFloat 0.25 the blend is 0.5, so a
    // dry move shows 10 of its 20 degrees.
    transform().setRotation(engine::slerp(engine::Quaternion::angleAxis(tilt, {0, 0, 1}),
                                          engine::Quaternion::identity(), std::abs(LerpFloat - 0.5f) * 2));
    const auto& touches = engine::Input::touches();
    if (!touches.empty())
        Winter ? CheckMovmentWinter(touches.front().position) : CheckMovment(touches.front().position);
    if (!WantedPostion || !OldPosition) return;

    // A target further off than the threshold starts a new slide, but only from a finished one; a
    // standing car goes to slideBack instead.
    if ((transform().position() - WantedPostion->position()).length() > moveThreshold && arrived()) {
        LerpFloat = 0;
    } else if (LerpFloat >= 1) {
        return slideBack();
    }
    transform().setPosition(engine::lerp(OldPosition->position(), WantedPostion->position(), LerpFloat));
    float step = delta * Speed;
    // The middle stretch is faster. At 0.5 the step is multiplied by 1.4 on a dry road and by
    // 1.325 in winter, where the two ends run at 0.65.
    if (LerpFloat > 0.3f && LerpFloat < 0.7f) {
        step *= Winter ? LerpFloat * 0.65f + 1 : LerpFloat * 0.8f + 1;
    } else if (Winter) {
        step *= 0.65f;
    }
    LerpFloat += step;
    if (LerpFloat > 1) {
        // Clamped to exactly 1 and set onto the target, so neither the last step's overshoot nor a
        // rounding error stays in the position.
        LerpFloat = 1;
        OldPosition = WantedPostion;
        Adjust = false;
        transform().setPosition(WantedPostion->position());
    }
}

void CarScript::slideBack() {
    if (!Winter || !arrived() || WantedPostion != OldPosition) return;
    const auto at = std::ranges::find(ExtraTransforms, WantedPostion);
    if (at == ExtraTransforms.end()) return;
    const int overshoot = static_cast<int>(at - ExtraTransforms.begin());
    // Both positions past the middle lead to the middle lane. The next frame sees the distance and
    // starts the slide; a touch in between has no effect because lane is still -1.
    WantedPostion = lanePosition(overshoot == pastLeft ? left : overshoot == pastRight ? right : middle);
    Adjust = true;
    // The car now moves the other way, so the tilt has to change sides too.
    RigthClick = !RigthClick;
}

bool CarScript::hitsPad(const engine::Ray& ray, const Handle<engine::BoxCollider>& pad) const {
    return pad && pad->bounds().raycast(ray).has_value();
}

void CarScript::CheckMovment(engine::Vector2 screen) {
    touch(screen, false);
}

void CarScript::CheckMovmentWinter(engine::Vector2 screen) {
    touch(screen, true);
}

void CarScript::touch(engine::Vector2 screen, bool winter) {
    if (!MCam || (DGame && DGame->SpawnThief)) return;
    const engine::Ray ray = MCam->screenRay({screen, 0});
    const int from = lane();
    if (hitsPad(ray, LeftCollider)) {
        // Presses during a slide are dropped, not queued. The touch phase is not looked at, so a
        // finger held on the pad moves the car on by another lane once it has arrived.
        if (!arrived()) return;
        if (from == right) WantedPostion = winter ? extra(pastMiddleFromRight) : lanePosition(middle);
        if (from == middle) WantedPostion = winter ? extra(pastLeft) : lanePosition(left);
        // Already in the outermost lane on this side, or between lanes: the pad does not light up.
        if (from == left || from < 0) return;
        lookPads(pressed, engine::Color::white(), pressedScale, 1);
        ClearTimmer = pressSeconds;
        RigthClick = false;
    } else if (hitsPad(ray, RigthCollider)) {
        if (!arrived()) return;
        if (from == middle) WantedPostion = winter ? extra(pastRight) : lanePosition(right);
        if (from == left) WantedPostion = winter ? extra(pastMiddleFromLeft) : lanePosition(middle);
        if (from == right || from < 0) return;
        lookPads(engine::Color::white(), pressed, 1, pressedScale);
        ClearTimmer = pressSeconds;
        RigthClick = true;
    }
}

}  // namespace tovemark
