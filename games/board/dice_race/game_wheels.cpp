// The move wheel of the wheel squares, the step wheel that stands in for the dice, and the shortcut arrows.

#include <algorithm>
#include <cmath>

#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "games/board/dice_race/game.h"
#include "vantu/input_x.h"

namespace tovemark::diceRace {
namespace {

using engine::Random;
using engine::Routine;
using engine::seconds;

// Fades are counted in frames, not seconds: alpha goes 0, 0.08 and so on to 0.96 in 13 frames, and
// is then set to 1.
constexpr float fadePerFrame = 0.08f;
constexpr float fadedScale = 1.5f;
constexpr float wheelPause = 1;
// A spin lasts 1 / 0.3, or about 3.3 s. The step wheel's rate of 0.2 makes 5 s.
constexpr float moveSpinRate = 0.3f;  ///< Of a whole spin, each second.

constexpr float stepSpinRate = 0.2f;
constexpr float slowestStepSpin = 23;
constexpr float fastestStepSpin = 47;
constexpr float stepSectorDegrees = 60;

constexpr float arrowSeconds = 1;
// The slide takes 1 s, so the token rests on its new square for 1.1 s before that square is acted
// on.
constexpr float arrowLandingDelay = 2.1f;

void turnBy(Transform& wheel, float degrees) {
    wheel.setLocalEulerAngles({0, 0, wheel.localEulerAngles().z + degrees});
}

}  // namespace

// Only fades the wheel in and sets the spin going. The routine ends there, and turnMoveWheel does
// the turning while spinning is set.
Routine Game::ShowAndSpinWheel() {
    co_await engine::nextFrame();
    vantu::InputX::setEnabled(true);
    wheelparent->sceneObject().setActive(true);
    for (float alpha = 0; alpha < 1; alpha += fadePerFrame) {
        fadeWheel(alpha);
        co_await engine::nextFrame();
    }
    fadeWheel(1);
    co_await seconds(wheelPause);

    // Seeding has to come before the draw of startSpeed, or it would have no effect on this spin.
    if (variant.seedsSpinByClock) Random::seed(static_cast<std::uint32_t>(engine::Time::time()));
    startSpeed = Random::range(variant.slowestSpin, variant.fastestSpin);
    timer = 0;
    spinning = true;
    sounds->wheelSource->setPitch(1);
    sounds->wheelSource->play();
}

void Game::fadeWheel(float alpha) {
    for (const auto& part : {wheelMat, wheelBackMat, arrowMat}) part->setColor({1, 1, 1, alpha});
    // The wheel shrinks as it appears: scale 1.5 at alpha 0, 1.25 at 0.5 and 1 at 1.
    wheelparent->setLocalScale(Vector3::one() * std::lerp(fadedScale, 1.0f, alpha));
}

void Game::turnMoveWheel() {
    if (timer < 1) {
        sounds->wheelSource->setPitch(1 - timer);
        // The turn is in degrees per frame and slows evenly to nothing. At 60 frames a second
        // timer grows by 0.005 a frame, so the wheel turns about 100 times startSpeed in all;
        // another frame rate gives another total.
        turnBy(*wheelTrans, -startSpeed * (1 - timer));
        timer += engine::Time::delta() * moveSpinRate;
        return;
    }

    spinning = false;
    sounds->wheelSource->setPitch(1);
    sounds->wheelSource->stop();
    // stepsAt gives a signed count: -3 becomes three steps backward.
    const int steps = layout.stepsAt(wheelTrans->localEulerAngles().z);
    startRoutine(HideWheel(std::abs(steps), steps < 0));
}

Routine Game::HideWheel(int moves, bool backward) {
    co_await seconds(wheelPause);
    // The fade stops short of 0, at about 0.04, and switching the wheel off removes the rest.
    for (float alpha = 1 - fadePerFrame; alpha > 0; alpha -= fadePerFrame) {
        fadeWheel(alpha);
        co_await engine::nextFrame();
    }
    wheelparent->sceneObject().setActive(false);
    co_await seconds(wheelPause);
    startRoutine(Move(moves, backward));
}

void Game::Action_Wheel() {
    // The check is made here because spinStepWheel itself starts a spin unconditionally.
    if (awaitsRoll()) spinStepWheel();
}

void Game::spinStepWheel() {
    rotate = true;
    timer = 0;
    startSpeed = Random::range(slowestStepSpin, fastestStepSpin);
    enableInput(false);
}

void Game::turnStepWheel() {
    AudioSource& source = *sounds->source;
    if (timer < 1) {
        if (!source.isPlaying()) sounds->Play(sounds->wheelSound);
        source.setPitch(1 - timer);
        turnBy(*Wheel, startSpeed * (1 - timer));
        timer += engine::Time::delta() * stepSpinRate;
        return;
    }

    rotate = false;
    source.stop();
    source.setPitch(1);
    // Each number's sector is centred on a multiple of 60 degrees, so half a sector is added
    // first. Angles 350 and 29 both give 1, 30 gives 2, and 329 gives 6.
    const float angle = std::fmod(Wheel->localEulerAngles().z + stepSectorDegrees / 2, 360.0f);
    const int stepsToMove = static_cast<int>(angle / stepSectorDegrees) + 1;
    trace(Trace::turns, "value - " + std::to_string(stepsToMove));
    startRoutine(Move(stepsToMove, false));
}

void Game::followShortcut() {
    const Shortcut& arrow = layout.shortcutFrom(currentPlayerPlace().index);
    // The player's place is kept as a pointer to this element, so places must not be resized
    // during a race.
    const place& target = places.at(arrow.target);
    engine::logInfo("index is " + std::to_string(arrow.square));
    engine::logInfo("using curve " + std::to_string(arrow.curve) + " target" + std::to_string(arrow.target));

    // The deviation would magnify what is left of a step as well, so the token starts exactly on its square.
    vantu::Animation2D::StopAndRemoveAllAnimations(&currentPlayerTrans());
    currentPlayerTrans().setPosition(standOn(currentPlayerPlace(), turn));
    vantu::Animation2D::DoAnimate(&currentPlayerTrans(), standOn(target, turn) + arrow.nudge,
                                  vantu::AnimationMode::Position, false, 0, shortcutCurves.at(arrow.curve),
                                  arrowSeconds, arrow.deviation);
    sounds->Play(arrow.target < arrow.square ? sounds->redArrow : sounds->greenArrow);
    // The new place is stored before the token arrives, so the delayed MoveCompleteEvent acts on
    // the target and not on the arrow's start.
    setCurrentPlayerPlace(target);
    invoke("MoveCompleteEvent", arrowLandingDelay);
}

}  // namespace tovemark::diceRace
