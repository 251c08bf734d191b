#pragma once

#include <string>

#include "vantu/animation_curve.h"
#include "vantu/engine_types.h"

namespace engine {
struct RaycastHit;
}

namespace vantu {

class VantuScrollView;

/// What a pressed button is told.
struct ButtonClickAnimationData {
    Handle<Component> Caller;
    std::string MethodToCall;
};

/// A pose relative to the parent.
struct Local_PositionEulersScale {
    static void describe(TypeBuilder<Local_PositionEulersScale>& type);

    Vector3 LocalPosition;
    Vector3 LocalEulers;
    Vector3 LocalScale = Vector3::one();
};

/// Makes a button of an object with a collider and a child "_AnimationChild", which moves when it is pressed.
///
/// A click on "Dice" calls the operation "Action_Dice" that the caller of `ProcessInput` declares. A touch-down button
/// calls "Action_Dice_TouchDown" at the press instead. By index, "card$2" calls "Action_card" with the int 2.
class ButtonX : public Component {
public:
    enum class HorizontalAnchor { Center = 0, Left = 1, Right = -1 };
    enum class VerticalAnchor { Center = 0, Up = -1, Down = 1 };

    static void describe(TypeBuilder<ButtonX>& type);

    /// The messages from `ProcessInput`.
    void ButtonOnClickEnter(const ButtonClickAnimationData& data);
    void ButtonOnClickExit(bool didClicked);

    void onFirstFrame() override;

    bool CallFunctionByIndex = false;
    VantuAnimationCurve FromNormalToClickedAnimation;
    Local_PositionEulersScale Target;  ///< The child's pose while it is pressed.
    float AnimationLength = 0.5f;
    Vector3 DeviationIntensity = Vector3::one();
    bool doGetEventOfTouchDown = false;
    Handle<VantuScrollView> scrollViewAssigned;
    HorizontalAnchor horizontalAnchor = HorizontalAnchor::Center;
    VerticalAnchor verticalAnchor = VerticalAnchor::Center;
    Handle<Component> specialScrollViewIfAssigned;  ///< Is sent "ActionCalled" with a handle to the button instead.
    bool DoRepositionAccordingToScreen = false;
    bool DoScalingAccordingToScreen = false;

    /// Those of the press that is going on.
    Handle<Component> Caller;
    std::string MethodToCall;

private:
    void prepare();
    void animateTo(const Local_PositionEulersScale& pose);
    void reportTouchDown();
    engine::Routine reportReleaseSoon(bool didClicked);
    void reportRelease(bool didClicked);
    void reportClick();
    void forgetPress();

    Handle<Transform> transformToMove;
    Local_PositionEulersScale normalState;
    bool prepared = false;
};

/// Keeps any object at its side of the screen, by the rule that buttons use.
class ButtonReposition : public Component {
public:
    static void describe(TypeBuilder<ButtonReposition>& type);

    void onFirstFrame() override;

    ButtonX::HorizontalAnchor horizontalAnchor = ButtonX::HorizontalAnchor::Center;
    ButtonX::VerticalAnchor verticalAnchor = ButtonX::VerticalAnchor::Center;
    bool DoScaleAccToScreen = false;
};

/// The input side of the buttons.
namespace ButtonXExtension {

/// Passes this frame's press or release to the button that `cam` sees there. `reference` gets the actions.
void ProcessInput(const Handle<Component>& reference, const Handle<Camera>& cam);

/// What the last press or release hit; without a collider after a miss.
const engine::RaycastHit& lastHitInfo();

/// Sets the sound of all buttons. Setting the same clip again changes nothing, not even the volume.
void SetButtonClickSound(const Handle<AudioClip>& clip, float volume);
void PlayButtonClickSound();

/// Whether `ProcessInput` logs who calls it.
void setDoLog(bool doLog);

}  // namespace ButtonXExtension
}  // namespace vantu
