/*
 * Registers the race's fields and named actions with the engine and handles the taps that lead
 * from screen to screen. The screens lie at different places of one scene, and moveCamera glides
 * the UI camera between their markers. chooseMode sets the mode and clears the earlier pick,
 * pickCharacter deals out the cars and, once the picks are complete, runs startPlay and
 * startOfPlaySteps. From there the way out is leave, which loads another scene or closes the game,
 * or backFromLevelCompletion, which puts the same scene back to its start. The mode,
 * isPlayerSelectedOnce and is_Kraxo_Player_1 carry the choices from one step to the next.
 */
#include "app/hubs/screen_fader.h"
#include "engine/graphics/screen.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/storage/preferences.h"
#include "games/board/car_race/turn_start.h"
#include "games/board/common/one_shot.h"
#include "games/board/common/taken_choice.h"
#include "games/board/india/sounds.h"
#include "games/garage/toddler_content_menu.h"
#include "vantu/animation2d.h"
#include "vantu/keepbox.h"
#include "vantu/zoom.h"

namespace tovemark::IndiaGames {
namespace {

using Race = UIControllerScript;
using vantu::AnimationMode;
using vantu::Animation2D::DoAnimate;

// Local positions to which backFromLevelCompletion returns the cars. They belong to the character,
// not to the player: Tobbo's car gets this one whether player 1 or player 2 drove it.
constexpr Vector3 tobboStart{3.587975f, 3.006821f, 9.925879f};
constexpr Vector3 kraxoStart{2.73748f, 3.424427f, 9.901531f};
// Seconds from the start of play until the hint round the dice appears, unless the dice is tapped
// first.
constexpr float hintDelay = 10;

}  // namespace

// Ties strings to members and methods. The action strings are the names that invoke and
// cancelInvoke use, so one must be changed together with every call that spells it, odd spelling
// included. player_1_Car and player_2_Car are not registered as fields, because pickCharacter
// fills them from the two character objects.
void Race::describe(engine::TypeBuilder<Race>& type) {
    type.named("IndiaGames.UIControllerScript")
        .field("BackButtonDisable", &Race::BackButtonDisable)
        .field("soundOnButton", &Race::soundOnButton)
        .field("soundOffButton", &Race::soundOffButton)
        .field("backGroundMusicAudioSource", &Race::backGroundMusicAudioSource)
        .field("clip_Dice_Rolling", &Race::clip_Dice_Rolling)
        .field("clip_FireWork", &Race::clip_FireWork)
        .field("clip_CardSelection", &Race::clip_CardSelection)
        .field("clip_ButtonSelection", &Race::clip_ButtonSelection)
        .field("clip_CarPickUp", &Race::clip_CarPickUp)
        .field("clip_SlidUp", &Race::clip_SlidUp)
        .field("clip_SlidDown", &Race::clip_SlidDown)
        .field("clip_yeahChield", &Race::clip_yeahChield)
        .field("clip_NextPlayerUp", &Race::clip_NextPlayerUp)
        .field("clip_stepSound", &Race::clip_stepSound)
        .field("clip_GoodCards", &Race::clip_GoodCards)
        .field("clip_BadCards", &Race::clip_BadCards)
        .field("BadCardColliderForPlayer_2", &Race::BadCardColliderForPlayer_2)
        .field("GoodCardColliderForPlayer_2", &Race::GoodCardColliderForPlayer_2)
        .field("TobbiButtonAtPlayerSelectionScreen", &Race::TobbiButtonAtPlayerSelectionScreen)
        .field("KraxoButtonAtPlayerSelectionScreen", &Race::KraxoButtonAtPlayerSelectionScreen)
        .field("ZoomInSize", &Race::ZoomInSize)
        .field("ZoomOutSize", &Race::ZoomOutSize)
        .field("ActualUIZoomOutPosition", &Race::ActualUIZoomOutPosition)
        .field("TrophyObjectRenderer", &Race::TrophyObjectRenderer)
        .field("Kraxo_Trophy", &Race::Kraxo_Trophy)
        .field("Police_Trophy", &Race::Police_Trophy)
        .field("PlayerTurnIndicatorObject", &Race::PlayerTurnIndicatorObject)
        .field("TobbiCarMaterial", &Race::TobbiCarMaterial)
        .field("KraxoCarMaterial", &Race::KraxoCarMaterial)
        .field("PlayerTurnIndicator_Up_Position", &Race::PlayerTurnIndicator_Up_Position)
        .field("PlayerTurnIndicator_Middle_Position", &Race::PlayerTurnIndicator_Middle_Position)
        .field("PlayerTurnIndicator_Down_Position", &Race::PlayerTurnIndicator_Down_Position)
        .field("EveryTurnIndicatorObject", &Race::EveryTurnIndicatorObject)
        .field("EveryTurnIndicatorObject_Source_Position", &Race::EveryTurnIndicatorObject_Source_Position)
        .field("EveryTurnIndicatorObject_Destination_Position", &Race::EveryTurnIndicatorObject_Destination_Position)
        .field("DiceIndicatorObject", &Race::DiceIndicatorObject)
        .field("DiceIndicatorObject_Source_Position", &Race::DiceIndicatorObject_Source_Position)
        .field("DiceIndicatorObject_Destination_Position", &Race::DiceIndicatorObject_Destination_Position)
        .field("MainCameraAtMainScreenPosition", &Race::MainCameraAtMainScreenPosition)
        .field("MainCameraAtPlayerSelectioScreenPosition", &Race::MainCameraAtPlayerSelectioScreenPosition)
        .field("MainCameraAtPlayAreaScreenPosition", &Race::MainCameraAtPlayAreaScreenPosition)
        .field("MainCameraAtGameCompletionScreenPosition", &Race::MainCameraAtGameCompletionScreenPosition)
        .field("MovementAnimationCurve", &Race::MovementAnimationCurve)
        .field("CardsAnimationCurve", &Race::CardsAnimationCurve)
        .field("PlayerContinousAnimation", &Race::PlayerContinousAnimation)
        .field("CameraTransectionEffectCurve", &Race::CameraTransectionEffectCurve)
        .field("uiCamera", &Race::uiCamera)
        .field("SecondaryCamera", &Race::SecondaryCamera)
        .field("PlayerEmotionAt_UpperLeftCorner", &Race::PlayerEmotionAt_UpperLeftCorner)
        .field("playerTurnIndicatoAt_UpperLeftCorner", &Race::playerTurnIndicatoAt_UpperLeftCorner)
        .field("SetpPositionTransform", &Race::SetpPositionTransform)
        .field("tobie_Object_to_Assign", &Race::tobie_Object_to_Assign)
        .field("Kraxo_Object_to_Assign", &Race::Kraxo_Object_to_Assign)
        .field("DiceMaterial", &Race::DiceMaterial)
        .field("DiceTextures", &Race::DiceTextures)
        .field("diceAnimationRate", &Race::diceAnimationRate)
        .field("Cards_Source_Position", &Race::Cards_Source_Position)
        .field("Cards_Destination_Position", &Race::Cards_Destination_Position)
        .field("BadCardsPerent_Obj", &Race::BadCardsPerent_Obj)
        .field("Bad_Card_text_1_2", &Race::Bad_Card_text_1_2)
        .field("Bad_Card_ToBeShowned_Object", &Race::Bad_Card_ToBeShowned_Object)
        .field("badCardsPositions", &Race::badCardsPositions)
        .field("BadCardsPerent_Obj_ForSecondPlayer", &Race::BadCardsPerent_Obj_ForSecondPlayer)
        .field("Bad_Card_text_1_2_ForSecondPlayer", &Race::Bad_Card_text_1_2_ForSecondPlayer)
        .field("Bad_Card_ToBeShowned_Object_ForSecondPlayer", &Race::Bad_Card_ToBeShowned_Object_ForSecondPlayer)
        .field("badCardsPositions_ForSecondPlayer", &Race::badCardsPositions_ForSecondPlayer)
        .field("BadCardMAterials", &Race::BadCardMAterials)
        .field("GoodCardMAterials", &Race::GoodCardMAterials)
        .field("GoodCardsPerent_Obj", &Race::GoodCardsPerent_Obj)
        .field("Good_Card_text_1_2", &Race::Good_Card_text_1_2)
        .field("Good_Card_ToBeShowned_Object", &Race::Good_Card_ToBeShowned_Object)
        .field("goodCardsPositions", &Race::goodCardsPositions)
        .field("GoodCardsPerent_Obj_ForSecondPlayer", &Race::GoodCardsPerent_Obj_ForSecondPlayer)
        .field("Good_Card_text_1_2_ForSecondPlayer", &Race::Good_Card_text_1_2_ForSecondPlayer)
        .field("Good_Card_ToBeShowned_Object_ForSecondPlayer", &Race::Good_Card_ToBeShowned_Object_ForSecondPlayer)
        .field("goodCardsPositions_ForSecondPlayer", &Race::goodCardsPositions_ForSecondPlayer)
        .field("SinglePlayerObjectAtPlayerSelectionScreen", &Race::SinglePlayerObjectAtPlayerSelectionScreen)
        .field("DoublePlayerObjectAtPlayerSelectionScreen", &Race::DoublePlayerObjectAtPlayerSelectionScreen)
        .field("FireWorkParticle", &Race::FireWorkParticle)
        .field("hintIndicastorObject_Around_Dice", &Race::hintIndicastorObject_Around_Dice)
        .field("MENU_SCENE", &Race::MENU_SCENE)
        .field("followViewBounds", &Race::followViewBounds)
        .field("squareSize", &Race::squareSize);

    // Delayed calls, by name.
    type.action("diceAnimation", &Race::diceAnimation)
        .action("playMovementSound", &Race::playMovementSound)
        .action("callMovementForPlaye_1", [](Race& r) { r.callMovement(1); })
        .action("callMovementForPlaye_2", [](Race& r) { r.callMovement(2); })
        .action("movePawnWithAnimationPlayer1", [](Race& r) { r.movePawnWithAnimation(1); })
        .action("movePawnWithAnimationPlayer2", [](Race& r) { r.movePawnWithAnimation(2); })
        .action("playStepSoundatEveryPlayerMove", [](Race& r) { r.effect(r.clip_stepSound); })
        .action("checkForPossibleMovements_1", [](Race& r) { r.checkForPossibleMovements(1); })
        .action("checkForPossibleMovements_2", [](Race& r) { r.checkForPossibleMovements(2); })
        .action("Auto_Bad_CardSelectionFor_player_2", [](Race& r) { r.autoPick(2, true); })
        .action("Auto_Good_CardSelectionFor_player_2", [](Race& r) { r.autoPick(2, false); })
        .action("doZoomToPlayerOne", [](Race& r) { r.invoke("movePawnWithAnimationPlayer1", 1.2f); })
        .action("doZoomToPlayerTwo", [](Race& r) { r.invoke("movePawnWithAnimationPlayer2", 1.2f); })
        .action("activateDiceObject", &Race::activateDiceObject)
        .action("setOfBedCards_afterSomeTimeOfselection", [](Race& r) { r.hideDeck(1, true); })
        .action("setOfGoodCards_afterSomeTimeOfselection_Player_1", [](Race& r) { r.hideDeck(1, false); })
        .action("setOfBedCards_player_2_afterSomeTimeOfselection", [](Race& r) { r.hideDeck(2, true); })
        .action("setOfGoodCards_player_2_afterSomeTimeOfselection", [](Race& r) { r.hideDeck(2, false); })
        .action("zoomoutAtLevelComplition", &Race::zoomOut)
        .action("setOffDiceObject", [](Race& r) { r.showDice(false); })
        .action("FireWorkAtLevelComplition", &Race::FireWorkAtLevelComplition)
        .action("setOffFireWorkParticles", &Race::setOffFireWorkParticles)
        .action("setOnHintIndicatorAfterSomeTimeOfPlayStart",
                [](Race& r) { r.hintIndicastorObject_Around_Dice->setActive(true); })
        .action("setOnSecondaryCamera", [](Race& r) { r.SecondaryCamera->sceneObject().setActive(true); })
        .action("nextPlayerUpSound", &Race::nextPlayerUpSound)
        .action("GenerateRendomNumberToDiceWithAnimation", &Race::GenerateRendomNumberToDiceWithAnimation)
        .action("checkForPlayerPiceAnimationToIndicateTurn", &Race::checkForPlayerPiceAnimationToIndicateTurn)
        .action("rendomValueLastValueExclusion",
                [](Race& r) {
                    // Draws again until the face differs from the previous one: with 3 stored, a 3
                    // is thrown away and a 5 is kept. As the stored value starts at 0, it also
                    // rules out face 0 until another value is stored.
                    int face = engine::Random::range(0, 6);
                    while (face == r.lastRandomGenerated) face = engine::Random::range(0, 6);
                    // Stored as the value that the next draw must avoid.
                    r.lastRandomGenerated = face;
                })
        .action("makeCamPerentByPlayer_1", [](Race& r) { r.makeCamPerent(1); })
        .action("makeCamPerentByPlayer_2", [](Race& r) { r.makeCamPerent(2); })
        .action("RemoveCamPerent", &Race::RemoveCamPerent)
        .action("RemoveZoomElementFromUiCamera", [](Race& r) { vantu::VantuZoomExtended::StopZoom(r.uiCamera); })
        .action("setOffSecondaryCamera", [](Race& r) { r.SecondaryCamera->sceneObject().setActive(false); })
        .action("checkForOppontPositionByPlayer_1", [](Race& r) { r.checkForOppontPosition(1); })
        .action("checkForOppontPositionByPlayer_2", [](Race& r) { r.checkForOppontPosition(2); })
        .action("checkFor_Red_Green_Arrow_By_Player_1", [](Race& r) { r.checkFor_Red_Green_Arrow(1); })
        .action("checkFor_Red_Green_Arrow_By_Player_2", [](Race& r) { r.checkFor_Red_Green_Arrow(2); })
        .action("Select_Rendom_Card_BAD_1", [](Race& r) { r.drawCard(1, true); })
        .action("Select_Rendom_Card_GOOD_1", [](Race& r) { r.drawCard(1, false); })
        .action("Select_Rendom_Card_BAD_2", [](Race& r) { r.drawCard(2, true); })
        .action("Select_Rendom_Card_GOOD_2", [](Race& r) { r.drawCard(2, false); })
        .action("movePlayer_1_from_Outer_To_Inner_Circle_AtTimeOfRedStar", [](Race& r) { r.redStar(1); })
        .action("movePlayer_2_from_Outer_To_Inner_Circle_AtTimeOfRedStar", [](Race& r) { r.redStar(2); })
        .action("movePlayer_1_from_Inner_To_Outer_Circle_AtTimeOfGreenStar", [](Race& r) { r.greenStar(1); })
        .action("movePlayer_2_from_Inner_To_Outer_Circle_AtTimeOfGreenStar", [](Race& r) { r.greenStar(2); })
        .action("playerSelectionIndicatorWhenPlayingStarts_CalledByTobboCar",
                [](Race& r) { r.playerSelectionIndicatorWhenPlayingStarts(false); })
        .action("playerSelectionIndicatorWhenPlayingStarts_CalledByKraxoCar",
                [](Race& r) { r.playerSelectionIndicatorWhenPlayingStarts(true); });

    // Taps.
    type.action("Action_Button_Character_RollDices",
                [](Race& r) {
                    // The tap ends the start hint, which nothing else hides during a race.
                    r.cancelInvoke("setOnHintIndicatorAfterSomeTimeOfPlayStart");
                    // Cancelling covers a tap before the ten seconds are up, and this covers a
                    // later one: at 4 s the hint never appears, at 12 s it is already showing and
                    // has to be switched off.
                    r.hintIndicastorObject_Around_Dice->setActive(false);
                    // The method is also registered under its own name; a roll started that way
                    // does not pass through the two hint steps above.
                    r.GenerateRendomNumberToDiceWithAnimation();
                })
        .action("Action_Button_Red_Card_1", [](Race& r) { r.pickCard(1, true, 0); })
        .action("Action_Button_Red_Card_2", [](Race& r) { r.pickCard(1, true, 1); })
        .action("Action_Button_Red_Card_3", [](Race& r) { r.pickCard(1, true, 2); })
        .action("Action_Button_Green_Card_1_player_1", [](Race& r) { r.pickCard(1, false, 0); })
        .action("Action_Button_Green_Card_2_player_1", [](Race& r) { r.pickCard(1, false, 1); })
        .action("Action_Button_Green_Card_3_player_1", [](Race& r) { r.pickCard(1, false, 2); })
        .action("Action_Button_Red_Card_1_player_2", [](Race& r) { r.pickCard(2, true, 0); })
        .action("Action_Button_Red_Card_2_player_2", [](Race& r) { r.pickCard(2, true, 1); })
        .action("Action_Button_Red_Card_3_player_2", [](Race& r) { r.pickCard(2, true, 2); })
        .action("Action_Button_Green_Card_1_player_2", [](Race& r) { r.pickCard(2, false, 0); })
        .action("Action_Button_Green_Card_2_player_2", [](Race& r) { r.pickCard(2, false, 1); })
        .action("Action_Button_Green_Card_3_player_2", [](Race& r) { r.pickCard(2, false, 2); })
        .action("Action_Button_SinglePlayerGame", [](Race& r) { r.chooseMode(true); })
        .action("Action_Button_DoublePlayerGame", [](Race& r) { r.chooseMode(false); })
        .action("Action_Button_SoundOn", [](Race& r) { r.soundSwitch(false); })
        .action("Action_Button_SoundOff", [](Race& r) { r.soundSwitch(true); })
        .action("Action_Quit", [](Race& r) { r.leave(true); })
        .action("Action_Button_Character_Tobbo", [](Race& r) { r.pickCharacter(false); })
        .action("Action_Button_Character__Kraxo", [](Race& r) { r.pickCharacter(true); })
        .action("Action_Button_BackFromCharacterSelectionScreen", &Race::backFromCharacterSelection)
        .action("Action_Button_BackFromPlayScreenScreen", [](Race& r) { r.leave(false); })
        .action("Action_Button_BackFromLevelCompletionScreen", &Race::backFromLevelCompletion);
}

void Race::buttonSound() const {
    effect(clip_ButtonSelection);
}

// Plays the click under the main camera and falls back to the UI camera when there is no main one,
// as the camera's transform is needed either way. Unlike buttonSound it does not go through
// effect().
void Race::buttonSoundOnMainCamera() const {
    const auto camera = engine::Camera::main() ? engine::Camera::main() : uiCamera;
    boardGames::PlayAudioClipParent3D(clip_ButtonSelection, &camera->transform(), 1, "One shot audio2");
}

// Starts at once and takes one second, which the delays in startOfPlaySteps and the indicator
// slides build on. The marker's world position is used as a local target, so the camera meets the
// marker only while its parent adds no offset, turn or scale.
void Race::moveCamera(const Transform& marker) {
    DoAnimate(&uiCamera->transform(), marker.position(), AnimationMode::LocalPosition, false, 0,
              CameraTransectionEffectCurve, 1);
}

// Opens the character screen for a fresh choice. It undoes whatever an earlier visit left behind,
// so the way back from that screen needs no clearing of its own.
void Race::chooseMode(bool single) {
    // Against the computer player 2's cards take no taps, since autoPick draws for it; with two
    // children they have to be switched on again.
    for (const auto& card : BadCardColliderForPlayer_2) card->getComponent<engine::Collider>()->setEnabled(!single);
    for (const auto& card : GoodCardColliderForPlayer_2) card->getComponent<engine::Collider>()->setEnabled(!single);
    // Despite the names, this object is shown first in both modes; the other one replaces it when
    // the second child is to choose.
    SinglePlayerObjectAtPlayerSelectionScreen->setActive(true);
    DoublePlayerObjectAtPlayerSelectionScreen->setActive(false);
    // Without this, the first tap of a new two-player choice would count as the second child's and
    // start play with the cars of the earlier choice.
    isPlayerSelectedOnce = false;
    // The mode is static, so it outlives this component and holds until the next choice of mode.
    Is_Game_in_SinglePlayerMode = single;
    moveCamera(*MainCameraAtPlayerSelectioScreenPosition);
    for (const auto& button : {TobbiButtonAtPlayerSelectionScreen, KraxoButtonAtPlayerSelectionScreen}) {
        button->setActive(true);
        // Removes the mark that an earlier two-player choice may have left on one of the buttons.
        boardGames::showTaken(*button, false);
    }
    buttonSound();
}

// Handles three cases. Against the computer one tap deals out both cars and starts play. With two
// children the first tap deals out the cars and waits, and the second only starts play. For
// example, a first tap on Kraxo gives player 1 that car, another tap on Kraxo is ignored, and a
// tap on Tobbo begins the race.
void Race::pickCharacter(bool kraxo) {
    // The second child cannot take the first one's character, which shows dark.
    if (!Is_Game_in_SinglePlayerMode && isPlayerSelectedOnce && kraxo == is_Kraxo_Player_1) return;
    // The hint may still be showing from an earlier race; startPlay sets a new timer for it.
    hintIndicastorObject_Around_Dice->setActive(false);
    // Tobbo's face is at index 0 and Kraxo's at index 2. The list needs at least three entries, or
    // at() throws when Kraxo's is asked for.
    const auto faceOf = [this](bool ofKraxo) { return PlayerEmotionAt_UpperLeftCorner.at(ofKraxo ? 2 : 0); };
    // Only the first pick deals out the cars, and player 2 gets the one left over. The second
    // child's pick must not come through here, or it would swap the players.
    if (Is_Game_in_SinglePlayerMode || !isPlayerSelectedOnce) {
        is_Kraxo_Player_1 = kraxo;
        player_1_Car = kraxo ? Kraxo_Object_to_Assign : tobie_Object_to_Assign;
        player_2_Car = kraxo ? tobie_Object_to_Assign : Kraxo_Object_to_Assign;
    }
    if (Is_Game_in_SinglePlayerMode) {
        startPlay();
        // kraxo is the child's own choice here, so its opposite is the character of the computer.
        playerTurnIndicatoAt_UpperLeftCorner->setSprite(faceOf(!kraxo));
        moveCamera(*MainCameraAtPlayAreaScreenPosition);
        // Needs both car handles, which were filled above.
        startOfPlaySteps(kraxo);
    } else if (!isPlayerSelectedOnce) {
        // From now on the next accepted tap is the second child's. The camera stays where it is,
        // as both children choose on the same screen.
        isPlayerSelectedOnce = true;
        boardGames::showTaken(*(kraxo ? KraxoButtonAtPlayerSelectionScreen : TobbiButtonAtPlayerSelectionScreen), true);
        // Swaps the first child's object for the second child's.
        SinglePlayerObjectAtPlayerSelectionScreen->setActive(false);
        DoublePlayerObjectAtPlayerSelectionScreen->setActive(true);
    } else {
        startPlay();
        moveCamera(*MainCameraAtPlayAreaScreenPosition);
        // Here kraxo is the second child's choice. The turn indicator does not rely on it and
        // reads is_Kraxo_Player_1 instead.
        startOfPlaySteps(kraxo);
        // As kraxo comes from the second child, this is the face of player 2's character, as in
        // the game against the computer.
        playerTurnIndicatoAt_UpperLeftCorner->setSprite(faceOf(kraxo));
    }
    // Every accepted pick clicks; the refused one has returned before this and stays silent.
    buttonSound();
}

// Makes the dice ready for the first roll and starts the hint's timer. It does not touch the cars
// or cameras, which startOfPlaySteps sees to.
void Race::startPlay() {
    invoke("setOnHintIndicatorAfterSomeTimeOfPlayStart", hintDelay);
    AIAutometicTurnCheckTurn::is_game_Start = true;
    // showDeck switches this collider off while a deck is out, so play must not rely on the state
    // it was left in.
    DiceIndicatorObject->getComponent<engine::Collider>()->setEnabled(true);
    showDice(true);
}

// Runs after moveCamera and after the cars are dealt out, since its delays count from the camera's
// start and it uses both car handles.
void Race::startOfPlaySteps(bool kraxo) {
    playerSelectionIndicatorWhenPlayingStarts(kraxo);
    // The camera takes 1 s to reach the board, so the second camera comes on 0.2 s after it has
    // arrived.
    invoke("setOnSecondaryCamera", 1.2f);
    // Changes over at once, while the camera itself is switched on only by the delayed call above.
    PocessINPUT_Camera = SecondaryCamera;
    // Old animations have to go before the turn's owner starts to pulse two lines on; stopping
    // them afterwards would end the new pulse as well.
    vantu::Animation2D::StopAndRemoveAllAnimations(&player_1_Car->transform());
    vantu::Animation2D::StopAndRemoveAllAnimations(&player_2_Car->transform());
    checkForPlayerPiceAnimationToIndicateTurn();
}

// Plays the opening on one timeline counted from the call. The sign with the first car comes in
// from 1.3 s to 2.3 s, rests in the middle, and leaves from 4.3 s to 5.3 s. At that moment the
// turn and dice indicators begin to slide in.
void Race::playerSelectionIndicatorWhenPlayingStarts(bool kraxo) {
    // Puts the object at its source right away and only delays the tween, so it waits there until
    // its turn instead of staying where an earlier race left it.
    const auto slide = [this](const Handle<SceneObject>& object, const Transform& from, const Transform& to,
                              float delay) {
        object->transform().setLocalPosition(from.localPosition());
        tweenTo(&object->transform(), to, delay, 1, CameraTransectionEffectCurve);
    };
    slide(EveryTurnIndicatorObject, *EveryTurnIndicatorObject_Source_Position,
          *EveryTurnIndicatorObject_Destination_Position, 5.3f);
    slide(DiceIndicatorObject, *DiceIndicatorObject_Source_Position, *DiceIndicatorObject_Destination_Position, 5.3f);
    PlayerTurnIndicatorObject->setActive(true);
    // Shows player 1's character in both modes. With two children the argument is the second
    // child's pick, so the stored first pick is used: if Kraxo was picked first, the call comes
    // with false and the sign still shows Kraxo.
    const bool showsKraxo = Is_Game_in_SinglePlayerMode ? kraxo : is_Kraxo_Player_1;
    PlayerTurnIndicatorObject->getComponentInChildren<SpriteRenderer>(true)->setSprite(showsKraxo ? KraxoCarMaterial
                                                                                                  : TobbiCarMaterial);
    slide(PlayerTurnIndicatorObject, *PlayerTurnIndicator_Up_Position, *PlayerTurnIndicator_Middle_Position, 1.3f);
    // Calls tweenTo directly, because slide would set the start position at once and the sign
    // would lose its place at the top before the first slide.
    tweenTo(&PlayerTurnIndicatorObject->transform(), *PlayerTurnIndicator_Down_Position, 4.3f, 1,
            CameraTransectionEffectCurve);
    // Both sounds come 0.1 s after the sign starts to move, at 1.3 s and at 4.3 s.
    invoke("nextPlayerUpSound", 1.4f);
    invoke("nextPlayerUpSound", 4.4f);
}

// Leaves a half-finished choice as it is, with the first pick and its mark; chooseMode clears both
// before this screen is used again.
void Race::backFromCharacterSelection() {
    moveCamera(*MainCameraAtMainScreenPosition);
    buttonSound();
}

// Serves both ways out of the scene: quit is true for the quit button and false for the back arrow
// of the play screen. They differ in the cancelling of delayed calls and in the scene that is
// loaded.
void Race::leave(bool quit) {
    // Going back drops every queued step of the race, such as a card's move or the hint, so none
    // of them fires while the scene is being left.
    if (!quit) cancelInvoke();
    vantu::VantuZoomExtended::StopZoom(uiCamera);
    buttonSoundOnMainCamera();
    // When the toddler menu exists, it closes the game itself, and neither the shared sounds are
    // cleared nor a scene loaded here.
    if (const auto& menu = ToddlerContentMenu::singleton) return menu->CloseGame();
    // Cleared before the scene changes; soundSwitch tests this pointer for null before using it.
    India::Sounds::X = nullptr;
    // The quit scene's name is fixed and has to keep this spelling, while MENU_SCENE is a
    // registered field with a default.
    screenFader::loadScene(quit ? "IndaiScene" : MENU_SCENE);
}

// The argument is the new state, not the button's name: the button SoundOn shows that sound is on,
// so tapping it calls this with false. Only the music is switched; is_Sound_ON is left alone, so
// effects go on playing.
void Race::soundSwitch(bool on) {
    // Just one of the two buttons is active after each switch, and it is the one whose tap
    // reverses the state.
    soundOnButton->setActive(on);
    soundOffButton->setActive(!on);
    backGroundMusicAudioSource->setMute(!on);
    // The shared sounds object may be gone, as leave sets it to null, so it is told only when
    // present.
    if (const auto& sounds = India::Sounds::X) sounds->setMusix(on ? 1 : 0);
    // Kept as 1 for on and 0 for off under the key music, followed by a save so that the choice is
    // not left to a later one.
    vantu::KeepboxX::SetInt("music", on ? 1 : 0);
    engine::Preferences::save();
}

// Returns to the main screen without loading a scene, so everything the race changed has to be put
// back by hand. Delayed calls and animations are stopped before the objects they act on are
// placed.
void Race::backFromLevelCompletion() {
    // Comes first, so that a queued step such as the fireworks or the second camera cannot fire
    // into the restored scene.
    cancelInvoke();
    uiCamera->setOrthographicSize(5);
    // The camera may hang under another object after following a car. The parent is put back
    // before the position, so that the camera no longer moves along with that object.
    uiCamera->transform().setParent(sceneObject().transform().parent());
    // Gives the glide at the end a fixed start: the camera sets off from the board, wherever it
    // stood before.
    uiCamera->transform().setPosition(MainCameraAtPlayAreaScreenPosition->position());
    vantu::VantuZoomExtended::StopZoom(uiCamera);
    SecondaryCamera->sceneObject().setActive(false);
    // Takes back the change made by startOfPlaySteps, as the second camera has just been switched
    // off.
    PocessINPUT_Camera = uiCamera;
    DiceIndicatorObject->getComponent<engine::Collider>()->setEnabled(true);
    showDice(true);
    // After a pick the player handles name the same two objects as the character handles, so each
    // car is stopped twice. Before any pick the player handles are empty, which the test below
    // allows for.
    for (const auto& car : {player_1_Car, player_2_Car, tobie_Object_to_Assign, Kraxo_Object_to_Assign}) {
        if (car) vantu::Animation2D::StopAndRemoveAllAnimations(&car->transform());
    }
    // Only now that the animations are stopped do the cars stay where they are put; a running
    // tween would carry them off again.
    tobie_Object_to_Assign->transform().setLocalPosition(tobboStart);
    Kraxo_Object_to_Assign->transform().setLocalPosition(kraxoStart);
    resetRace();
    // Starts from the board position set above and takes one second to reach the main screen.
    moveCamera(*MainCameraAtMainScreenPosition);
    buttonSound();
}

}  // namespace tovemark::IndiaGames
