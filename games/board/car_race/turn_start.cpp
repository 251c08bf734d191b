/*
 * Plays the opening of a turn as a timed chain of delayed calls when the component is enabled
 * during a race. onEnable schedules the zoom out, the zoom schedules the banner step, and that
 * step schedules the sounds, the corner sprite and the return of input, nine seconds after the
 * start. The banner and corner steps ask the race controller whose turn it is when they run, so
 * the turn has to be settled before enabling and stay the same through the intro.
 */
#include "games/board/car_race/turn_start.h"

#include "engine/physics/collider.h"
#include "games/board/common/one_shot.h"
#include "vantu/animation2d.h"
#include "vantu/input_x.h"
#include "vantu/zoom.h"

namespace tovemark::IndiaGames {
namespace {

using Turn = AIAutometicTurnCheckTurn;

}  // namespace

void Turn::describe(engine::TypeBuilder<Turn>& type) {
    // invoke and cancelInvoke name their targets by these action strings, so a renamed action must
    // be changed here and in those calls.
    type.named("IndiaGames.AIAutometicTurnCheckTurn")
        .field("MainCamera", &Turn::MainCamera)
        .field("clip_nextPlayerUp", &Turn::clip_nextPlayerUp)
        .field("BackButtonDisable", &Turn::BackButtonDisable)
        .field("TurnIndicatorCurve", &Turn::TurnIndicatorCurve)
        .field("UIDiceRollingObject", &Turn::UIDiceRollingObject)
        .field("zoomingCamera", &Turn::zoomingCamera)
        .field("uiCameraZoomOutPosition", &Turn::uiCameraZoomOutPosition)
        .field("ZoomOutSize", &Turn::ZoomOutSize)
        .field("material_Kraxo_SmielyFace", &Turn::material_Kraxo_SmielyFace)
        .field("material_Police_SmielyFace", &Turn::material_Police_SmielyFace)
        .field("UpperLeftCorner_ForTurnIndicator", &Turn::UpperLeftCorner_ForTurnIndicator)
        .field("tobie_Object_to_Assign", &Turn::tobie_Object_to_Assign)
        .field("Kraxo_Object_to_Assign", &Turn::Kraxo_Object_to_Assign)
        .field("hintIndicastorObject_Around_Dice", &Turn::hintIndicastorObject_Around_Dice)
        .field("PlayerIndication_Upper_Position", &Turn::PlayerIndication_Upper_Position)
        .field("PlayerIndication_Middle_Position", &Turn::PlayerIndication_Middle_Position)
        .field("PlayerIndication_Bottom_Position", &Turn::PlayerIndication_Bottom_Position)
        .field("PlayerIndicationObjectAtEveryTurnEnd", &Turn::PlayerIndicationObjectAtEveryTurnEnd)
        .field("material_Kraxo_TurnIndicator", &Turn::material_Kraxo_TurnIndicator)
        .field("material_Police_TurnIndicator", &Turn::material_Police_TurnIndicator)
        .field("Turn_Indicatror_ObjectRenendrar", &Turn::Turn_Indicatror_ObjectRenendrar)
        .field("DiceAnimationObject", &Turn::DiceAnimationObject)
        .field("DiceAnimationSourcePosition", &Turn::DiceAnimationSourcePosition)
        .field("DiceAnimationDestinationPosition", &Turn::DiceAnimationDestinationPosition)
        .field("upperLeft_playerIndicatorObject", &Turn::upperLeft_playerIndicatorObject)
        .field("upperLeft_playerIndicatorSourcePosition", &Turn::upperLeft_playerIndicatorSourcePosition)
        .field("upperLeft_playerIndicatorDestinationPosition", &Turn::upperLeft_playerIndicatorDestinationPosition)
        .action("DiseHintIndicationActivation", &Turn::DiseHintIndicationActivation)
        .action("zoomingOutAfterWholeChanceComplition", &Turn::zoomingOutAfterWholeChanceComplition)
        .action("callDiceGenerationAfterDelay", &Turn::callDiceGenerationAfterDelay)
        .action("AnimateDiceAndPlayerIndicationAtEveryTurnEnd", &Turn::AnimateDiceAndPlayerIndicationAtEveryTurnEnd)
        .action("playSoudAtPlayerUpSound", &Turn::playSoudAtPlayerUpSound)
        .action("animateUpperLeftCorner", &Turn::animateUpperLeftCorner)
        .action("SetOnInputX", &Turn::SetOnInputX);
}

// If Kraxo is player 1 the answer is player1Moves itself, otherwise its reverse. With Kraxo as
// player 2 and player 2 to move, both sides are false and the result is true.
bool Turn::kraxoOwnsTurn() const {
    const UIControllerScript& race = *UIDiceRollingObject;
    return race.player1Moves() == race.is_Kraxo_Player_1;
}

void Turn::onEnable() {
    // The first enabling plays no intro, even if is_game_Start was set beforehand. The flag is
    // static, so it is cleared for every instance.
    if (!FirstFrame) is_game_Start = false;
    if (is_game_Start) {
        const UIControllerScript& race = *UIDiceRollingObject;
        // Seven seconds is when the dice ends its slide: 1.5 to the zoom, 1.5 to the banner step,
        // a delay of 3 and 1 of movement.
        if (race.player1Moves()) invoke("DiseHintIndicationActivation", 7);
        // A zoom still under way is ended before the camera changes parent and the next zoom is
        // scheduled.
        vantu::VantuZoomExtended::StopZoom(zoomingCamera);
        zoomingCamera->transform().setParent(sceneObject().transform().parent());
        invoke("zoomingOutAfterWholeChanceComplition", 1.5f);
        // The computer's roll falls due together with SetOnInputX, at 1.5 + 1.5 + 6 = 9 seconds.
        if (UIControllerScript::Is_Game_in_SinglePlayerMode && !race.player1Moves())
            invoke("callDiceGenerationAfterDelay", 9);
    }
    FirstFrame = true;
}

void Turn::onDisable() {
    cancelInvoke("zoomingOutAfterWholeChanceComplition");
    cancelInvoke("DiseHintIndicationActivation");
    cancelInvoke("AnimateDiceAndPlayerIndicationAtEveryTurnEnd");
    if (UIControllerScript::Is_Game_in_SinglePlayerMode) cancelInvoke("callDiceGenerationAfterDelay");
}

void Turn::DiseHintIndicationActivation() {
    hintIndicastorObject_Around_Dice->setActive(true);
}

void Turn::zoomingOutAfterWholeChanceComplition() {
    UIDiceRollingObject->checkForPlayerPiceAnimationToIndicateTurn();
    vantu::VantuZoomExtended::DoZoom(zoomingCamera, ZoomOutSize, uiCameraZoomOutPosition->position(), 1);
    invoke("AnimateDiceAndPlayerIndicationAtEveryTurnEnd", 1.5f);
}

void Turn::callDiceGenerationAfterDelay() {
    UIDiceRollingObject->GenerateRendomNumberToDiceWithAnimation();
}

// The object jumps to its start place at once and waits there; the delay puts off only the
// movement, which lasts one second.
void Turn::slide(const Handle<Transform>& object, const Transform& from, const Transform& to, float delay) {
    object->setLocalPosition(from.localPosition());
    vantu::Animation2D::DoAnimate(object, to.localPosition(), vantu::AnimationMode::LocalPosition, false, delay,
                                  TurnIndicatorCurve, 1);
}

void Turn::AnimateDiceAndPlayerIndicationAtEveryTurnEnd() {
    const Handle<Transform>& banner = PlayerIndicationObjectAtEveryTurnEnd;
    Turn_Indicatror_ObjectRenendrar->setSprite(kraxoOwnsTurn() ? material_Kraxo_TurnIndicator
                                                               : material_Police_TurnIndicator);
    // Each sound comes 0.1 seconds after the banner sets off: 1.3 for the leg begun at 1.2, and
    // 4.3 for the one at 4.2.
    invoke("playSoudAtPlayerUpSound", 1.3f);
    slide(banner, *PlayerIndication_Upper_Position, *PlayerIndication_Middle_Position, 1.2f);
    // This second leg does not use slide, which would put the banner at a new start place right
    // now and spoil the first leg. The banner reaches the middle at 2.2 seconds and rests there
    // until 4.2.
    vantu::Animation2D::DoAnimate(banner, PlayerIndication_Bottom_Position->localPosition(),
                                  vantu::AnimationMode::LocalPosition, false, 4.2f, TurnIndicatorCurve, 1);
    invoke("playSoudAtPlayerUpSound", 4.3f);
    slide(&DiceAnimationObject->transform(), *DiceAnimationSourcePosition, *DiceAnimationDestinationPosition, 3);
    invoke("animateUpperLeftCorner", 3);
    invoke("SetOnInputX", 6);
}

void Turn::playSoudAtPlayerUpSound() {
    if (UIControllerScript::is_Sound_ON)
        boardGames::PlayAudioClipParent3D(clip_nextPlayerUp, &MainCamera->transform(), 1, "One shot audio2");
}

void Turn::animateUpperLeftCorner() {
    UpperLeftCorner_ForTurnIndicator->setSprite(kraxoOwnsTurn() ? material_Kraxo_SmielyFace
                                                                : material_Police_SmielyFace);
    // Despite the field's name, its object has its collider switched on here; an object without
    // one is passed over.
    if (const auto collider = BackButtonDisable->getComponent<engine::Collider>()) collider->setEnabled(true);
    slide(&upperLeft_playerIndicatorObject->transform(), *upperLeft_playerIndicatorSourcePosition,
          *upperLeft_playerIndicatorDestinationPosition, 0);
}

void Turn::SetOnInputX() {
    vantu::InputX::setEnabled(true);
}

}  // namespace tovemark::IndiaGames
