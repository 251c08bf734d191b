/*
 * Runs the hand-over between two turns and the spin of the wheel, both as chains of delayed calls
 * by name. Switching on the hand-over's object starts a zoom out, then the turn sign, the dice
 * and, for the computer, its roll, after which the object switches itself off. The wheel slows
 * down frame by frame, takes the marker nearest to its pointer and gives that number back to
 * DiceManager, which walks the token. Both read or serve the turn kept in DiceManager, so the turn
 * must be set before either chain gets to it.
 */
#include "games/board/india/fortune_wheel.h"

#include <fmt/format.h>

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/platform/log.h"
#include "engine/scene/time.h"
#include "games/board/common/one_shot.h"
#include "vantu/animation2d.h"
#include "vantu/zoom.h"

namespace tovemark::India {
namespace {

using vantu::AnimationMode;
using vantu::Animation2D::DoAnimate;

}  // namespace

// The action names are the strings that the invoke calls use, so a name changed here has to change
// there too.
void AIManager::describe(engine::TypeBuilder<AIManager>& type) {
    using self = AIManager;
    type.named("India.AIManager")
        .field("MainCam", &self::MainCam)
        .field("zoomOutSize", &self::zoomOutSize)
        .field("zoomOutTime", &self::zoomOutTime)
        .field("cameraZoomOutPosition", &self::cameraZoomOutPosition)
        .field("Dice_Object", &self::Dice_Object)
        .field("Dice_Object_UpperPosition", &self::Dice_Object_UpperPosition)
        .field("Dice_Object_LowerPosition", &self::Dice_Object_LowerPosition)
        .field("DiceManager_ScriptObject", &self::DiceManager_ScriptObject)
        .field("TurnIndicator_Player_Green", &self::TurnIndicator_Player_Green)
        .field("TurnIndicator_Player_Red", &self::TurnIndicator_Player_Red)
        .field("TurnIndicatorObject_UpperPosition", &self::TurnIndicatorObject_UpperPosition)
        .field("TurnIndicatorObject_MiddlePosition", &self::TurnIndicatorObject_MiddlePosition)
        .field("DiceAnimated_Object_Bg", &self::DiceAnimated_Object_Bg)
        .field("Green_Button_BG", &self::Green_Button_BG)
        .field("Red_Button_BG", &self::Red_Button_BG)
        .field("curve_TransectionEffect", &self::curve_TransectionEffect)
        .field("clip_swoosch_in_player_sign", &self::clip_swoosch_in_player_sign)
        .action("zoomOut_AtTurnEnd", &self::zoomOut_AtTurnEnd)
        .action("turnIndicator_Animation_PostTurnManagement", &self::turnIndicator_Animation_PostTurnManagement)
        .action("MoveDiceButton_ToDownPosition", &self::MoveDiceButton_ToDownPosition)
        .action("SettingUp_DiceObjectTo_GREEN", [](self& s) { s.setColour(true); })
        .action("SettingUp_DiceObjectTo_RED", [](self& s) { s.setColour(false); })
        .action(
            "swoch_in_Sound",
            [](self& s) { boardGames::PlayAudioClipParent3D(s.clip_swoosch_in_player_sign, &s.MainCam->transform()); })
        .action("AutomaticAICaller", &self::AutomaticAICaller)
        .action("AiPlayer_Auto_Movements_AfterSometimeOfActivation",
                [](self& s) { s.DiceManager_ScriptObject->diceAnimation(); });
}

void AIManager::onFirstFrame() {
    TurnIndicator_Player_Green->setActive(false);
    TurnIndicator_Player_Red->setActive(false);
}

// Drops just the two calls of the hand-over itself. The computer's roll and the second swoosh,
// queued shortly before the object switches itself off, stay pending.
void AIManager::onDisable() {
    cancelInvoke("zoomOut_AtTurnEnd");
    cancelInvoke("turnIndicator_Animation_PostTurnManagement");
}

void AIManager::zoomOut_AtTurnEnd() {
    // During a walk the camera is a child of the token; it goes back under the board's parent
    // first, or it would go on following the token.
    MainCam->transform().setParent(sceneObject().transform().parent());
    vantu::VantuZoomExtended::DoZoom(MainCam, zoomOutSize, cameraZoomOutPosition->position(), zoomOutTime);
    invoke("turnIndicator_Animation_PostTurnManagement", 1);
}

void AIManager::turnIndicator_Animation_PostTurnManagement() {
    MoveDiceButton_ToDownPosition();
    // Green moves when player 1 moves and is green, or when player 2 moves and player 1 is red;
    // both sides are then equal.
    const bool green = DiceManager::player1Moves() == DiceManager::is_Green_Player_1;
    setColour(green);
    const Handle<SceneObject>& indicator = green ? TurnIndicator_Player_Green : TurnIndicator_Player_Red;
    indicator->transform().setLocalPosition(TurnIndicatorObject_UpperPosition->localPosition());
    indicator->setActive(true);
    DoAnimate(&indicator->transform(), TurnIndicatorObject_MiddlePosition->localPosition(),
              AnimationMode::LocalPosition, false, 0, curve_TransectionEffect, 0.5f);
    // Queued together with the slide in: the sign arrives at 0.5 s, stays until 2.5 s and is gone
    // at 3 s.
    DoAnimate(&indicator->transform(), TurnIndicatorObject_UpperPosition->localPosition(), AnimationMode::LocalPosition,
              false, 2.5f, curve_TransectionEffect, 0.5f);
    zoomOut_AtTurnEnd();
    // Has to come last: onDisable cancels the sign's call that zoomOut_AtTurnEnd has just queued,
    // which would otherwise start the hand-over again 1 s later.
    sceneObject().setActive(false);
}

void AIManager::MoveDiceButton_ToDownPosition() {
    const bool computer = DiceManager::is_game_In_SinglePlayerMode && !DiceManager::player1Moves();
    // With the collider off, the child cannot roll for the computer.
    Dice_Object->getComponent<engine::Collider>()->setEnabled(!computer);
    // The dice is down after 3 + 0.4 = 3.4 s, so the computer's roll at 5 s comes when it is in
    // place.
    if (computer) invoke("AutomaticAICaller", 5);
    Dice_Object->transform().setLocalPosition(Dice_Object_UpperPosition->localPosition());
    DoAnimate(&Dice_Object->transform(), Dice_Object_LowerPosition->localPosition(), AnimationMode::LocalPosition,
              false, 3, curve_TransectionEffect, 0.4f);
}

// The swoosh sounds now, as the sign comes in, and again at 2.5 s, as it leaves.
void AIManager::setColour(bool green) {
    boardGames::PlayAudioClipParent3D(clip_swoosch_in_player_sign, &MainCam->transform());
    invoke("swoch_in_Sound", 2.5f);
    DiceAnimated_Object_Bg->setSprite(green ? Green_Button_BG : Red_Button_BG);
}

void FortuneWheel::describe(engine::TypeBuilder<FortuneWheel>& type) {
    using self = FortuneWheel;
    type.named("India.FortuneWheel")
        .field("AudioSource_FortuneWheelRotate", &self::AudioSource_FortuneWheelRotate)
        .field("clip_FortuneWheel_Green", &self::clip_FortuneWheel_Green)
        .field("clip_FortuneWheel_Red", &self::clip_FortuneWheel_Red)
        .field("clip_FortuneWheel_Spin", &self::clip_FortuneWheel_Spin)
        .field("MainCam", &self::MainCam)
        .field("speedOfRotate", &self::speedOfRotate)
        .field("constantValue", &self::constantValue)
        .field("plus_1", &self::plus_1)
        .field("minus_1", &self::minus_1)
        .field("plus_3", &self::plus_3)
        .field("minus_3", &self::minus_3)
        .field("plus_6", &self::plus_6)
        .field("minus_6", &self::minus_6)
        .field("ReferencePoint", &self::ReferencePoint)
        .field("FortuneWheel_Parent_Object", &self::FortuneWheel_Parent_Object)
        .field("FortuneWheel_MiddlePosition", &self::FortuneWheel_MiddlePosition)
        .field("FortuneWheel_DownPosition", &self::FortuneWheel_DownPosition)
        .field("TransactionEffect_Curve", &self::TransactionEffect_Curve)
        .field("diceManeger_ScriptObject", &self::diceManeger_ScriptObject)
        .action("SpinFortuneWheel_Automatically", &self::SpinFortuneWheel_Automatically)
        .action("setFortuneWheelToDefaultPositionAfterCompletion",
                &self::setFortuneWheelToDefaultPositionAfterCompletion)
        .action("callDiceManagerMovementFunction", &self::callDiceManagerMovementFunction)
        .action("callWheelSpin", &self::callWheelSpin);
}

void FortuneWheel::SpinFortuneWheel_Automatically() {
    AudioSource_FortuneWheelRotate->play();
    canBeRotate = true;
    // The random part gives a starting speed from 150 up to about 300, so the stopping place
    // differs from spin to spin.
    speedOfRotate = 200 + static_cast<float>(engine::Random::range(-50, 100));
    // settle only ever lowers tempMin, so without this reset the last spin's distance would still
    // count and a new marker might not beat it.
    tempMin = 1000;
}

void FortuneWheel::onFrame() {
    if (!canBeRotate) return;
    const float dt = engine::Time::delta();
    if (speedOfRotate > 0) {
        // constantValue is the speed lost per second, varied at random by up to half on each
        // frame. With 100, a start at 200 lasts about 2 s.
        speedOfRotate -= (constantValue + engine::Random::range(-constantValue / 2, constantValue / 2)) * dt;
        Transform& disc = transform();
        disc.setLocalEulerAngles(disc.localEulerAngles() - Vector3{0, 0, speedOfRotate * dt});
        return;
    }
    // Reached on the frame after the speed has fallen to 0 or below, and once per spin, since
    // settle clears canBeRotate.
    settle();
}

void FortuneWheel::settle() {
    AudioSource_FortuneWheelRotate->stop();
    canBeRotate = false;
    const Vector3 pointer = ReferencePoint->position();
    // The order must match `results`, because the index of the nearest marker is used there:
    // minus_3 is index 3, and results[3] is -3.
    const std::array<Handle<Transform>, 6> markers{plus_1, minus_1, plus_3, minus_3, plus_6, minus_6};
    for (std::size_t i = 0; i < markers.size(); ++i) tempValue[i] = (markers[i]->position() - pointer).length();
    std::tie(Dist_To_P_1, Dist_To_N_1, Dist_To_P_3, Dist_To_N_3, Dist_To_P_6, Dist_To_N_6) =
        std::tuple(tempValue[0], tempValue[1], tempValue[2], tempValue[3], tempValue[4], tempValue[5]);
    for (std::size_t i = 0; i < tempValue.size(); ++i) {
        // The strict comparison lets the earlier marker win when two are equally near.
        if (tempValue[i] < tempMin) {
            tempMin = tempValue[i];
            valueGeneratedByFortuneWeel = static_cast<int>(i);
        }
    }
    engine::logInfo(fmt::format("Value Generated By Fortuneweel : {}", valueGeneratedByFortuneWeel));
    FinalValueReturnedByFortuneWheel = results.at(static_cast<std::size_t>(valueGeneratedByFortuneWeel));
    // No result is 0, so the sign alone tells a step forward from a step back.
    boardGames::PlayAudioClipParent3D(
        FinalValueReturnedByFortuneWheel > 0 ? clip_FortuneWheel_Green : clip_FortuneWheel_Red, &MainCam->transform());
    engine::logInfo(fmt::format("Return Value OF Fortune Wheel : {}", FinalValueReturnedByFortuneWheel));
    invoke("setFortuneWheelToDefaultPositionAfterCompletion", 1.5f);
}

void FortuneWheel::setFortuneWheelToDefaultPositionAfterCompletion() {
    const Handle<Transform> wheel = &FortuneWheel_Parent_Object->transform();
    wheel->setLocalPosition(FortuneWheel_MiddlePosition->localPosition());
    DoAnimate(wheel, FortuneWheel_DownPosition->position(), AnimationMode::Position, false, 0, TransactionEffect_Curve,
              0.7f);
    // The wheel takes 0.7 s to slide away, so the token starts 0.3 s after it has gone.
    invoke("callDiceManagerMovementFunction", 1);
}

void FortuneWheel::callDiceManagerMovementFunction() {
    // The number keeps its sign, which DiceManager reads as the direction of the walk.
    diceManeger_ScriptObject->movePlayer_FromFortuneWheel(FinalValueReturnedByFortuneWheel);
}

// The unnamed cancel drops whatever step of the chain is pending, from the delayed spin to the
// token's walk. Clearing canBeRotate keeps onFrame from settling a wheel that was stopped halfway.
void FortuneWheel::stop() {
    cancelInvoke();
    canBeRotate = false;
    if (AudioSource_FortuneWheelRotate) AudioSource_FortuneWheelRotate->stop();
}

}  // namespace tovemark::India
