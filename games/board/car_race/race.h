#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "vantu/animation_curve.h"

namespace tovemark::IndiaGames {

using engine::Handle;
using engine::SceneObject;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::Transform;
using engine::Vector3;

/// The car race of Tobbo's police car and Kraxo's car: 81 squares in two lanes, a dice, card decks and lane switches,
/// and its four screens. Every sequence is a chain of delayed calls by name.
///
/// The race is in race.cpp, the cards in race_cards.cpp and the screens in race_screens.cpp.
class UIControllerScript : public engine::Component {
public:
    static void describe(engine::TypeBuilder<UIControllerScript>& type);

    /// Every effect plays only while it holds; nothing clears it.
    static inline bool is_Sound_ON = true;
    /// Player 2 is the computer.
    static inline bool Is_Game_in_SinglePlayerMode = true;

    static constexpr int finish = 80;
    static constexpr int laneStep = 41;

    /// A roll: twelve faces, then the result, then the move.
    void GenerateRendomNumberToDiceWithAnimation();
    /// The car of the turn's owner pulses.
    void checkForPlayerPiceAnimationToIndicateTurn();
    void nextPlayerUpSound();
    /// Plays an effect under the board camera, while the sound is on.
    void effect(const Handle<engine::AudioClip>& clip) const;

    /// Player 1 moves while player 2's counter is lower.
    bool player1Moves() const { return turn_Counter_Player_2 < turn_Counter_Player_1; }
    int square(int player) const {
        return player == 1 ? player_1_CurrentPosition_Counter : player_2_CurrentPosition_Counter;
    }

    Handle<SceneObject> BackButtonDisable, soundOnButton, soundOffButton;
    Handle<engine::AudioSource> backGroundMusicAudioSource;
    Handle<engine::AudioClip> clip_Dice_Rolling, clip_FireWork, clip_CardSelection, clip_ButtonSelection,
        clip_CarPickUp, clip_SlidUp, clip_SlidDown, clip_yeahChield, clip_NextPlayerUp, clip_stepSound, clip_GoodCards,
        clip_BadCards;
    bool isPlayerSelectedOnce = false;
    std::vector<Handle<SceneObject>> BadCardColliderForPlayer_2, GoodCardColliderForPlayer_2;
    Handle<SceneObject> TobbiButtonAtPlayerSelectionScreen, KraxoButtonAtPlayerSelectionScreen;
    float ZoomInSize = 3, ZoomOutSize = 5;
    Handle<Transform> uiCameraZoomOutPosition, ActualUIZoomOutPosition;
    Handle<SpriteRenderer> TrophyObjectRenderer;
    Handle<Sprite> Kraxo_Trophy, Police_Trophy;
    Handle<SceneObject> PlayerTurnIndicatorObject;
    Handle<Sprite> TobbiCarMaterial, KraxoCarMaterial;
    Handle<Transform> PlayerTurnIndicator_Up_Position, PlayerTurnIndicator_Middle_Position,
        PlayerTurnIndicator_Down_Position;
    Handle<SceneObject> EveryTurnIndicatorObject;
    Handle<Transform> EveryTurnIndicatorObject_Source_Position, EveryTurnIndicatorObject_Destination_Position;
    Handle<SceneObject> DiceIndicatorObject;
    Handle<Transform> DiceIndicatorObject_Source_Position, DiceIndicatorObject_Destination_Position;
    Handle<Transform> MainCameraAtMainScreenPosition, MainCameraAtPlayerSelectioScreenPosition,
        MainCameraAtPlayAreaScreenPosition, MainCameraAtGameCompletionScreenPosition;
    bool is_MovemenetCalledFromCardSide_player_1 = false, is_MovemenetCalledFromCardSide_player_2 = false;
    vantu::VantuAnimationCurve MovementAnimationCurve, CardsAnimationCurve, PlayerContinousAnimation,
        CameraTransectionEffectCurve;
    Handle<engine::Camera> uiCamera, SecondaryCamera, PocessINPUT_Camera;
    std::vector<Handle<Sprite>> PlayerEmotionAt_UpperLeftCorner;
    Handle<SpriteRenderer> playerTurnIndicatoAt_UpperLeftCorner;
    std::vector<Handle<Transform>> SetpPositionTransform;
    Handle<SceneObject> tobie_Object_to_Assign, Kraxo_Object_to_Assign;
    Handle<SceneObject> player_1_Car, player_2_Car;
    int player_1_CurrentPosition_Counter = 0, player_2_CurrentPosition_Counter = 0;
    Handle<SpriteRenderer> DiceMaterial;
    std::vector<Handle<Sprite>> DiceTextures;
    float diceAnimationRate = 0.1f;
    int temp_FireWork_Counter = 0, animationCounter = 0, lastRandomGenerated = 0, DiceValueToBemoved = 0;
    bool is_Player_1_MovementDirectional = true, is_Player_2_MovementDirectional = true;
    bool is_Kraxo_Player_1 = false;
    Handle<Transform> Cards_Source_Position, Cards_Destination_Position;
    Handle<SceneObject> BadCardsPerent_Obj, Bad_Card_ToBeShowned_Object;
    Handle<engine::TextMesh> Bad_Card_text_1_2;
    std::vector<Handle<Transform>> badCardsPositions;
    Handle<SceneObject> BadCardsPerent_Obj_ForSecondPlayer, Bad_Card_ToBeShowned_Object_ForSecondPlayer;
    Handle<engine::TextMesh> Bad_Card_text_1_2_ForSecondPlayer;
    std::vector<Handle<Transform>> badCardsPositions_ForSecondPlayer;
    std::vector<Handle<Sprite>> BadCardMAterials, GoodCardMAterials;
    Handle<SceneObject> GoodCardsPerent_Obj, Good_Card_ToBeShowned_Object;
    Handle<engine::TextMesh> Good_Card_text_1_2;
    std::vector<Handle<Transform>> goodCardsPositions;
    Handle<SceneObject> GoodCardsPerent_Obj_ForSecondPlayer, Good_Card_ToBeShowned_Object_ForSecondPlayer;
    Handle<engine::TextMesh> Good_Card_text_1_2_ForSecondPlayer;
    std::vector<Handle<Transform>> goodCardsPositions_ForSecondPlayer;
    Handle<SceneObject> SinglePlayerObjectAtPlayerSelectionScreen, DoublePlayerObjectAtPlayerSelectionScreen;
    int turn_Counter_Player_1 = 1, turn_Counter_Player_2 = 0;
    std::vector<Handle<SceneObject>> FireWorkParticle;
    Handle<SceneObject> hintIndicastorObject_Around_Dice;
    std::string MENU_SCENE = "BoardGameScene";
    /// The drawn board: a view that zooms in on a car or follows it stays within it, not to show what lies beyond.
    Handle<SpriteRenderer> followViewBounds;
    /// The side of a square as the board draws it: a view that follows a car keeps the squares out of the back arrow's
    /// corner.
    float squareSize = 0;

private:
    /// One of the four decks, as the fields name its parts.
    struct Deck {
        Handle<SceneObject> parent, faceUp;
        Handle<engine::TextMesh> text;
        const std::vector<Handle<Transform>>* cards = nullptr;
        bool bad = true;
        int player = 1;
    };

    void onWake() override;
    void onFrame() override;
    void onLateFrame() override;

    // The race (race.cpp).
    void diceAnimation();
    void playMovementSound() { effect(clip_CarPickUp); }
    void callMovement(int player);
    void movePawnWithAnimation(int player);
    void endOfMove(int player);
    void backwardStop(int player);
    void checkForPossibleMovements(int player);
    void checkFor_Red_Green_Arrow(int player);
    void checkForOppontPosition(int player);
    void moveLane(int player, int to);
    void passTurn(int player);
    void levelComplitionProcess(int winner);
    void FireWorkAtLevelComplition();
    void setOffFireWorkParticles();
    void zoomOut();
    Vector3 withinBoard(Vector3 place, float size) const;
    /// The place nearest `place` where a view of `size` shows the car at `car` whole, within the board, and no square
    /// in the back arrow's corner; the nearest within the board if there is none.
    Vector3 clearOfTheBackArrow(Vector3 place, float size, Vector3 car) const;
    /// `place` moved so that a view of `size` shows the car's square at `car` whole, with half a square round it.
    Vector3 inSight(Vector3 place, float size, Vector3 car) const;
    void makeCamPerent(int player);
    void RemoveCamPerent();
    void diceCollider(bool on);
    void enableDiceInSinglePlayerTurn();
    void showDice(bool shown);
    Handle<SceneObject>& carOf(int player) { return player == 1 ? player_1_Car : player_2_Car; }
    int& counterOf(int player) {
        return player == 1 ? player_1_CurrentPosition_Counter : player_2_CurrentPosition_Counter;
    }
    bool& forwardOf(int player) {
        return player == 1 ? is_Player_1_MovementDirectional : is_Player_2_MovementDirectional;
    }
    bool& fromCardOf(int player) {
        return player == 1 ? is_MovemenetCalledFromCardSide_player_1 : is_MovemenetCalledFromCardSide_player_2;
    }
    void tweenTo(const Handle<Transform>& transform, const Transform& marker, float delay, float seconds,
                 const vantu::VantuAnimationCurve& curve, Vector3 deviation = Vector3::one());
    void resetRace();

    // The cards (race_cards.cpp).
    Deck deck(int player, bool bad);
    void showDeck(int player, bool bad, int square);
    void pickCard(int player, bool bad, int index);
    void autoPick(int player, bool bad);
    void placeFaceUp(const Deck& deck, int index);
    void drawCard(int player, bool bad);
    void redStar(int player);
    void greenStar(int player);
    void activateDiceObject() { showDice(true); }
    void hideDeck(int player, bool bad);

    // The screens (race_screens.cpp).
    void chooseMode(bool single);
    void pickCharacter(bool kraxo);
    void startPlay();
    void startOfPlaySteps(bool kraxo);
    void playerSelectionIndicatorWhenPlayingStarts(bool kraxo);
    void moveCamera(const Transform& marker);
    void buttonSound() const;
    void buttonSoundOnMainCamera() const;
    void backFromCharacterSelection();
    void leave(bool quit);
    void soundSwitch(bool on);
    void backFromLevelCompletion();
};

}  // namespace tovemark::IndiaGames
