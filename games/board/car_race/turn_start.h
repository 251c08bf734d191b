#pragma once

#include "games/board/car_race/race.h"

namespace tovemark::IndiaGames {

/// Introduces each turn when the race's dice shows again: a zoom out, the pulse of the turn's car, a banner, the
/// dice sliding in, the owner's face in the corner and, for the computer, its roll. It lies on the dice.
class AIAutometicTurnCheckTurn : public engine::Component {
public:
    static void describe(engine::TypeBuilder<AIAutometicTurnCheckTurn>& type);

    /// A race is being played.
    static inline bool is_game_Start = false;

    Handle<engine::Camera> MainCamera;
    Handle<engine::AudioClip> clip_nextPlayerUp;
    Handle<SceneObject> BackButtonDisable;
    vantu::VantuAnimationCurve TurnIndicatorCurve;
    Handle<UIControllerScript> UIDiceRollingObject;
    Handle<engine::Camera> zoomingCamera;
    Handle<Transform> uiCameraZoomOutPosition;
    float ZoomOutSize = 5;
    Handle<Sprite> material_Kraxo_SmielyFace, material_Police_SmielyFace;
    Handle<SpriteRenderer> UpperLeftCorner_ForTurnIndicator;
    Handle<SceneObject> tobie_Object_to_Assign, Kraxo_Object_to_Assign;
    Handle<SceneObject> hintIndicastorObject_Around_Dice;
    Handle<Transform> PlayerIndication_Upper_Position, PlayerIndication_Middle_Position,
        PlayerIndication_Bottom_Position;
    Handle<Transform> PlayerIndicationObjectAtEveryTurnEnd;
    Handle<Sprite> material_Kraxo_TurnIndicator, material_Police_TurnIndicator;
    Handle<SpriteRenderer> Turn_Indicatror_ObjectRenendrar;
    Handle<SceneObject> DiceAnimationObject;
    Handle<Transform> DiceAnimationSourcePosition, DiceAnimationDestinationPosition;
    Handle<SceneObject> upperLeft_playerIndicatorObject;
    Handle<Transform> upperLeft_playerIndicatorSourcePosition, upperLeft_playerIndicatorDestinationPosition;
    bool FirstFrame = false;

private:
    void onWake() override { is_game_Start = false; }
    void onEnable() override;
    void onDisable() override;

    bool kraxoOwnsTurn() const;
    void DiseHintIndicationActivation();
    void zoomingOutAfterWholeChanceComplition();
    void callDiceGenerationAfterDelay();
    void AnimateDiceAndPlayerIndicationAtEveryTurnEnd();
    void playSoudAtPlayerUpSound();
    void animateUpperLeftCorner();
    void SetOnInputX();
    void slide(const Handle<Transform>& object, const Transform& from, const Transform& to, float delay);
};

}  // namespace tovemark::IndiaGames
