/*
 * Declares the component that runs the board, holding the turn state, both players' squares and
 * reverse flags, and the scene handles that the dice, walk, camera, wheel and winning steps work
 * on. The turn data is static, so the hand-over and the wheel can reach it without an instance,
 * while squares and flags belong to each component. Many private steps take a player number, which
 * small accessors turn into that player's token, square, flag or lane. Since sequences run through
 * delayed calls by name, a method may have no visible direct caller.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "vantu/animation_curve.h"

namespace tovemark::India {

using engine::Handle;
using engine::SceneObject;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::Transform;
using engine::Vector3;

// Forward declarations are enough because the class holds both types through `Handle` and calls
// nothing on them here; a source file that does so needs their full definitions.
class AIManager;
class FortuneWheel;

/// Snakes and ladders for a green and a red token over squares 0 to 51, with a fortune wheel on four squares.
/// Every sequence is a chain of delayed calls by name; `AIManager` hands the turn over after each walk.
class DiceManager : public engine::Component {
public:
    // Static, so the type can be registered without an instance. Delayed calls find a method by
    // its registered string, so renaming one means changing the registration and every string that
    // names it.
    static void describe(engine::TypeBuilder<DiceManager>& type);

    // Squares count from 0, so a last square of 51 makes 52 in all; a token on 48 is three short
    // of it.
    static constexpr int finish = 51;

    // The turn state, shared with the hand-over and the wheel.
    static inline int DiceValueToBemoved = 0;
    // Starting at 1 and 0 gives player 1 the first turn. Being static, the counts outlive the
    // component, so a new instance does not bring these starting values back.
    static inline int turn_Counter_Player_1 = 1, turn_Counter_Player_2 = 0;
    static inline bool is_game_In_SinglePlayerMode = true;
    static inline bool is_Green_Player_1 = true;
    static inline bool is_SoundOn = true;

    // Player 1 moves while its count is strictly ahead: 1 against 0 is player 1's turn, 1 against
    // 1 is player 2's, and 2 against 1 is player 1's again. Letting ties through would keep player
    // 1 on turn at 1 against 1.
    static bool player1Moves() { return turn_Counter_Player_2 < turn_Counter_Player_1; }

    /// A roll: the dice's sound, its collider off, then twelve flickers and a face.
    void CallDiceAnimation();
    void diceAnimation();
    /// Walks the turn's token by the wheel's result.
    void movePlayer_FromFortuneWheel(int generatedValue);
    /// The dice button's background, in the turn's colour.
    void SettingUp_DiceObjectTo_GREEN();
    void SettingUp_DiceObjectTo_RED();
    void playOneShot(const Handle<engine::AudioClip>& clip) const;

    // Read-only counterpart of `positionOf`. Any number other than 1 gives player 2's square, so 0
    // is answered as player 2 and not rejected.
    int position(int player) const { return player == 1 ? CurrentPosition_Player_1 : CurrentPosition_Player_2; }

    std::vector<Handle<Transform>> allPosition;
    float xOffSet = 0.05f;
    int CurrentPosition_Player_1 = 0, CurrentPosition_Player_2 = 0;
    bool is_Player_1_InReverceState = false, is_Player_2_InReverceState = false;
    Vector3 tempPosition;
    // The tokens are held both by colour and by player number. `tokenOf` uses the numbered pair,
    // so those handles must match the chosen colours before a step asks for a token.
    Handle<SceneObject> Player_Green, Player_Red, Player_1, Player_2;
    Handle<Transform> PlayerDefaultPosition_Green, PlayerDefaultPosition_Red;
    Handle<SceneObject> Dice_Object;
    Handle<Transform> Dice_Object_UpperPosition, Dice_Object_LowerPosition;
    Handle<SpriteRenderer> DeceAnimation_Quad;
    std::vector<Handle<Sprite>> DiceMaterials;
    float diceAnimationRate = 0.08f;
    int animationCounter = 0, lastRandomGenerated = 0;
    Handle<SpriteRenderer> DiceAnimated_Object_Bg;
    Handle<Sprite> Green_Button_BG, Red_Button_BG;
    Handle<engine::Camera> MainCam, SecCam, processInputCam;
    float zoomInValue = 3, zoomOutValue = 5, zooming_Time = 0.5f;
    Handle<Transform> MainScreenPosition, PlayerSelectionScreenPositiom, PlayAreaScreenPosition,
        GameCompletionScreenPosition;
    Handle<SceneObject> SinglePlayerIndicatorAtPlayerSelectionScreen, DoublePlayerIndicatorAtPlayerSelectionScreen;
    Handle<SceneObject> Player_IndicatorAT_PlayerSelectionScreen_Green, Player_IndicatorAT_PlayerSelectionScreen_Red;
    bool is_Player_Selection_Done_Once = false;
    Handle<SceneObject> TurnIndicator_Player_Green, TurnIndicator_Player_Red;
    Handle<Transform> TurnIndicatorObject_UpperPosition, TurnIndicatorObject_MiddlePosition;
    Handle<SceneObject> FortuneWheel_Parent_Object;
    Handle<Transform> FortuneWheel_MiddlePosition, FortuneWheel_DownPosition;
    Handle<FortuneWheel> ScriptObj_FortuneWheelScript;
    Handle<SceneObject> Ai_TurnManagerObject;
    Handle<AIManager> ai_ManagerScriptObject;
    Handle<SceneObject> Green_PlayerWinningObject, Red_PlayerWinningObject;
    std::vector<Handle<SceneObject>> FireParticles;
    int fireParticleCounter = 0;
    bool HumanPlayerWon = false;
    Handle<engine::AudioSource> AudioSource_BackGroundMusic;
    Handle<SpriteRenderer> SoundToggle_Renderer;
    Handle<Sprite> Sound_On_Material, Sound_Off_Material;
    Handle<engine::AudioClip> clip_Step_Move, clip_Dice_Shake, clip_Green_Arrow, clip_Red_Arrow,
        clip_swoosch_in_player_sign, clip_FireWorkAt_GameCompletion, clip_AppluseAt_GameCompletion_Screen;
    vantu::VantuAnimationCurve MovementAnimationCurve, TransectionCurve, TransactionEffect_Curve,
        curve_TransectionEffect;
    bool Quit = false;
    float QuitGameTimmer = 0;
    std::string MENU_SCENE = "BoardGameScene";

private:
    // These overrides run although private, because the engine calls them through the base class's
    // virtual functions.
    void onWake() override;
    void onFrame() override;
    void onLateFrame() override;

    // Returns the handle by reference, so assigning to the result re-points `Player_1` or
    // `Player_2` itself, not a copy.
    Handle<SceneObject>& tokenOf(int player) { return player == 1 ? Player_1 : Player_2; }
    // The reference is writable: `positionOf(2) = 7` changes player 2's stored square, and
    // `position(2)` then gives 7.
    int& positionOf(int player) { return player == 1 ? CurrentPosition_Player_1 : CurrentPosition_Player_2; }
    bool& reverseOf(int player) { return player == 1 ? is_Player_1_InReverceState : is_Player_2_InReverceState; }
    // Opposite signs give the two players separate lanes: at the default 0.05 they get 0.05 and
    // -0.05, a gap of 0.1. With `xOffSet` at zero both would share one lane.
    float laneOf(int player) const { return player == 1 ? xOffSet : -xOffSet; }
    // Takes a reference, so a caller that keeps its marker in a `Handle` must have it set before
    // dereferencing it.
    void cameraTo(const Transform& marker);
    void diceCollider(bool on);

    void ResettingPlayeAre();
    void fullReset();
    void whitenColourButtons();
    void chooseMode(bool single);
    void pickColour(bool green);
    void settingUpPlayeAreReady();
    void animateFirstTurnIndicator(bool green);
    void zoomInToPlayer(int player);
    void keepTheCloseViewOnTheBoard();
    /// The squares' markers, each grown by `half` either way, in the world's x and y.
    engine::Rect squaresArea(float half) const;
    void makeCamChieldOfPlayer(int player);
    void doZoomOut();
    void MoveUp_DiceButtonAtEveryTurnEnd();
    void moveDice(int player);
    void checkForAllPossibleExtraMovements(int player);
    void playerWins(int player);
    void setOnFirePArticlesAtTheLevelCompletion();
    void emitPartticles();
    void gameCompletionTime();
    void goHome();
    void toggleSound();
    void quit();
    void stopEverything();
};

}  // namespace tovemark::India
