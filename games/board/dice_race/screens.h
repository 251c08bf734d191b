#pragma once

// What the menu and the game share: one camera that slides between screens, and the buttons on them.

#include <initializer_list>
#include <string>

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "vantu/animation2d.h"

namespace tovemark::diceRace {

using engine::Camera;
using engine::Handle;
using engine::SceneObject;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::Transform;
using engine::Vector3;
using vantu::VantuAnimationCurve;

/// From the camera to the screen that it shows.
inline constexpr Vector3 viewDistance{0, 0, 20};
inline constexpr float slideSeconds = 0.6f;
/// A slide is surely over after this long.
inline constexpr float settleSeconds = 0.7f;

/// Takes the camera to a screen, in place of any slide that it is in.
inline void slideTo(const Camera& camera, const Transform& screen, const VantuAnimationCurve& curve = {}) {
    vantu::Animation2D::StopAndRemoveAllAnimations(&camera.transform());
    vantu::Animation2D::DoAnimate(&camera.transform(), screen.position() - viewDistance, vantu::AnimationMode::Position,
                                  false, 0, curve, slideSeconds);
}

/// Declares a button's operation, for a click and for a touch-down alike.
template <class T, class Operation>
void declareButton(engine::TypeBuilder<T>& type, const std::string& button, Operation operation) {
    type.action("Action_" + button, operation).action("Action_" + button + "_TouchDown", operation);
}

/// Declares buttons that belong to the other component. They pass under the finger while the camera slides.
template <class T>
void ignoreButtons(engine::TypeBuilder<T>& type, std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) declareButton(type, button, [](T&) {});
}

}  // namespace tovemark::diceRace
