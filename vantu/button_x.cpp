#include "vantu/button_x.h"

#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/log.h"
#include "vantu/animation2d.h"
#include "vantu/text_fields.h"
#include "vantu/tools/scroll_view.h"
#include "vantu/ui.h"

namespace vantu {
namespace {

using engine::Receiver;

constexpr float reportDelay = 0.02f;
constexpr float halfViewHeight = 5;  ///< The size of the cameras that anchored objects are laid out for.

/// A method name such as "Action_card$2", taken apart.
struct IndexedMethod {
    explicit IndexedMethod(std::string_view method) {
        const std::vector<std::string> parts = split(method, '$');
        if (parts.size() < 2) throw std::invalid_argument(std::string(method) + " has no '$' and index.");
        name = parts[0];
        index = parse<int>(parts[1]);
    }

    std::string name;
    int index;
};

// Anchors go by the screen's present shape. `UI::aspectRatio` remembers the first, which after a resize of the window
// would put a back button out of reach.
void shrinkForNarrowScreen(Transform& transform) {
    const float ratio = engine::Screen::aspect() / UI::idealAspectRatio();
    if (ratio < 1) transform.setLocalScale(transform.localScale() * ratio);
}

Vector3 shiftToSide(ButtonX::HorizontalAnchor anchor) {
    return {halfViewHeight * static_cast<float>(anchor) * (UI::idealAspectRatio() - engine::Screen::aspect()), 0, 0};
}

}  // namespace

void Local_PositionEulersScale::describe(TypeBuilder<Local_PositionEulersScale>& type) {
    type.field("LocalPosition", &Local_PositionEulersScale::LocalPosition)
        .field("LocalEulers", &Local_PositionEulersScale::LocalEulers)
        .field("LocalScale", &Local_PositionEulersScale::LocalScale);
}

void ButtonX::describe(TypeBuilder<ButtonX>& type) {
    type.field("CallFunctionByIndex", &ButtonX::CallFunctionByIndex)
        .field("FromNormalToClickedAnimation", &ButtonX::FromNormalToClickedAnimation)
        .field("Target", &ButtonX::Target)
        .field("AnimationLength", &ButtonX::AnimationLength)
        .field("DeviationIntensity", &ButtonX::DeviationIntensity)
        .field("doGetEventOfTouchDown", &ButtonX::doGetEventOfTouchDown)
        .field("scrollViewAssigned", &ButtonX::scrollViewAssigned)
        .field("horizontalAnchor", &ButtonX::horizontalAnchor)
        .field("verticalAnchor", &ButtonX::verticalAnchor)
        .field("specialScrollViewIfAssigned", &ButtonX::specialScrollViewIfAssigned)
        .field("DoRepositionAccordingToScreen", &ButtonX::DoRepositionAccordingToScreen)
        .field("DoScalingAccordingToScreen", &ButtonX::DoScalingAccordingToScreen)
        .action("ButtonOnClickEnter", &ButtonX::ButtonOnClickEnter)
        .action("ButtonOnClickExit", &ButtonX::ButtonOnClickExit);
}

void ButtonX::onFirstFrame() {
    prepare();
}

void ButtonX::prepare() {
    if (std::exchange(prepared, true)) return;

    if (!scrollViewAssigned) {
        if (DoScalingAccordingToScreen) shrinkForNarrowScreen(transform());
        if (DoRepositionAccordingToScreen) transform().translate(shiftToSide(horizontalAnchor));
    }
    GeneralExtension::CorrectTheVantuCurve(FromNormalToClickedAnimation);

    transformToMove = transform().find("_AnimationChild");
    if (!transformToMove) {
        engine::logError("_AnimationChild in " + name() + " doesn't exist.");
        return;
    }
    if (!transformToMove->sceneObject().getComponent<engine::Rigidbody>()) {
        const auto body = sceneObject().getComponent<engine::Rigidbody>();
        (body ? body : sceneObject().addComponent<engine::Rigidbody>())->setKinematic(true);
    }
    normalState = {transformToMove->localPosition(), transformToMove->localEulerAngles(),
                   transformToMove->localScale()};
}

void ButtonX::ButtonOnClickEnter(const ButtonClickAnimationData& data) {
    prepare();  // A finger may land in the very frame in which the button appears.
    Caller = data.Caller;
    MethodToCall = data.MethodToCall;

    ButtonXExtension::PlayButtonClickSound();
    animateTo(Target);
    if (doGetEventOfTouchDown) reportTouchDown();
}

void ButtonX::ButtonOnClickExit(bool didClicked) {
    animateTo(normalState);
    startRoutine(reportReleaseSoon(didClicked));
}

void ButtonX::animateTo(const Local_PositionEulersScale& pose) {
    if (!transformToMove) {
        engine::logError("Transform To move Not Found in " + name());
        return;
    }

    const auto tween = [this](Vector3 to, AnimationMode mode) {
        Animation2D::DoAnimate(transformToMove, to, mode, false, 0, FromNormalToClickedAnimation, AnimationLength,
                               DeviationIntensity);
    };
    tween(pose.LocalPosition, AnimationMode::LocalPosition);
    tween(pose.LocalEulers, AnimationMode::LocalEulerAngles);
    tween(pose.LocalScale, AnimationMode::LocalScale);
}

void ButtonX::reportTouchDown() {
    if (scrollViewAssigned) {
        scrollViewAssigned->LastHittedIfBtnDown = transformToMove;
        scrollViewAssigned->ButtonDownDone(IndexedMethod(MethodToCall).index);
    } else if (!Caller) {
        engine::logError("Caller Not Assigned in " + name());
    } else if (CallFunctionByIndex) {
        const IndexedMethod method(MethodToCall);
        Caller->sceneObject().sendMessage(method.name + "_TouchDown", method.index, Receiver::Optional);
    } else {
        Caller->invoke(MethodToCall + "_TouchDown", reportDelay * engine::Time::scale());
    }
}

engine::Routine ButtonX::reportReleaseSoon(bool didClicked) {
    co_await engine::seconds(reportDelay);
    try {
        reportRelease(didClicked);
    } catch (const std::exception& error) {
        engine::logError(std::string(error.what()) + "\n\nin the click of " + sceneObject().path());
    }
}

void ButtonX::reportRelease(bool didClicked) {
    if (didClicked && specialScrollViewIfAssigned) {
        specialScrollViewIfAssigned->sceneObject().sendMessage("ActionCalled", Handle(this), Receiver::Optional);
    } else if (doGetEventOfTouchDown) {
        if (!scrollViewAssigned) return;
        scrollViewAssigned->ButtonUpDone();
        forgetPress();
    } else if (didClicked) {
        reportClick();
    } else {
        forgetPress();
    }
}

void ButtonX::reportClick() {
    if (!Caller) return;  // Its game has ended meanwhile.
    if (!CallFunctionByIndex) {
        Caller->invoke(MethodToCall, 0);
        return;
    }

    if (scrollViewAssigned) {
        scrollViewAssigned->LastHittedScrollElement = &sceneObject();
        scrollViewAssigned->LastHittedRenderer = transform().child(0).sceneObject().getComponent<Renderer>();
    }
    const IndexedMethod method(MethodToCall);
    Caller->sceneObject().sendMessage(method.name, method.index, Receiver::Optional);
}

void ButtonX::forgetPress() {
    Caller = nullptr;
    MethodToCall.clear();
}

void ButtonReposition::describe(TypeBuilder<ButtonReposition>& type) {
    type.field("horizontalAnchor", &ButtonReposition::horizontalAnchor)
        .field("verticalAnchor", &ButtonReposition::verticalAnchor)
        .field("DoScaleAccToScreen", &ButtonReposition::DoScaleAccToScreen);
}

void ButtonReposition::onFirstFrame() {
    if (DoScaleAccToScreen) shrinkForNarrowScreen(transform());
    transform().translate(shiftToSide(horizontalAnchor), engine::Space::World);
}

}  // namespace vantu
