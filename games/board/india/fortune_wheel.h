#pragma once

#include <array>

#include "games/board/india/ladders.h"

namespace tovemark::India {

/// The hand-over after each walk: the zoom out, whose turn it is, the dice back and, for the computer, its roll. Its
/// object is switched on after a walk, and switches itself off.
class AIManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<AIManager>& type);

    void zoomOut_AtTurnEnd();
    void turnIndicator_Animation_PostTurnManagement();
    void MoveDiceButton_ToDownPosition();
    void AutomaticAICaller() { DiceManager_ScriptObject->CallDiceAnimation(); }

    Handle<engine::Camera> MainCam;
    float zoomOutSize = 5, zoomOutTime = 0.5f;
    Handle<Transform> cameraZoomOutPosition;
    Handle<SceneObject> Dice_Object;
    Handle<Transform> Dice_Object_UpperPosition, Dice_Object_LowerPosition;
    Handle<DiceManager> DiceManager_ScriptObject;
    Handle<SceneObject> TurnIndicator_Player_Green, TurnIndicator_Player_Red;
    Handle<Transform> TurnIndicatorObject_UpperPosition, TurnIndicatorObject_MiddlePosition;
    Handle<SpriteRenderer> DiceAnimated_Object_Bg;
    Handle<Sprite> Green_Button_BG, Red_Button_BG;
    vantu::VantuAnimationCurve curve_TransectionEffect;
    Handle<engine::AudioClip> clip_swoosch_in_player_sign;

private:
    void onFirstFrame() override;
    void onEnable() override { invoke("zoomOut_AtTurnEnd", 2.5f); }
    void onDisable() override;
    void setColour(bool green);
};

/// The fortune wheel: it spins, slows down by itself, and the sector under its pointer moves the token.
class FortuneWheel : public engine::Component {
public:
    static void describe(engine::TypeBuilder<FortuneWheel>& type);

    static constexpr std::array<int, 6> results{1, -1, 3, -3, 6, -6};

    /// Spins 2 s later.
    void callWheelSpin() { invoke("SpinFortuneWheel_Automatically", 2); }
    void SpinFortuneWheel_Automatically();
    void setFortuneWheelToDefaultPositionAfterCompletion();
    void callDiceManagerMovementFunction();
    /// Ends a spin and its pending calls, as if there had been none.
    void stop();
    bool spinning() const { return canBeRotate; }

    Handle<engine::AudioSource> AudioSource_FortuneWheelRotate;
    Handle<engine::AudioClip> clip_FortuneWheel_Green, clip_FortuneWheel_Red, clip_FortuneWheel_Spin;
    Handle<engine::Camera> MainCam;
    bool canBeRotate = false;
    float speedOfRotate = 50, constantValue = 0.1f;
    Handle<Transform> plus_1, minus_1, plus_3, minus_3, plus_6, minus_6, ReferencePoint;
    float Dist_To_P_1 = 0, Dist_To_N_1 = 0, Dist_To_P_3 = 0, Dist_To_N_3 = 0, Dist_To_P_6 = 0, Dist_To_N_6 = 0;
    std::array<float, 6> tempValue{};
    float tempMin = 1000;
    int valueGeneratedByFortuneWeel = 0, FinalValueReturnedByFortuneWheel = 0;
    Handle<SceneObject> FortuneWheel_Parent_Object;
    Handle<Transform> FortuneWheel_MiddlePosition, FortuneWheel_DownPosition;
    vantu::VantuAnimationCurve TransactionEffect_Curve;
    Handle<DiceManager> diceManeger_ScriptObject;

private:
    void onFrame() override;
    void settle();
};

}  // namespace tovemark::India
