#pragma once

#include "engine/input/key_code.h"

namespace quern {

using engine::KeyCode;

enum class inputType { key, axis, dualKey };

/// `released` and `pressed` last for the one frame of the change.
enum class buttonState { up, released, pressed, down };

// clang-format off
enum class controllerId {
    none = -1, keyboard_mouse, gamepad1, gamepad2, gamepad3, gamepad4, gamepad5, gamepad6, gamepad7, gamepad8, gamepad9,
    gamepad10, gamepad11, numGamePads = gamepad11,
};
// clang-format on

/// Translates between key codes, mouse buttons and gamepad buttons.
namespace inputExtensions {

/// Whether the state is one of being held.
constexpr bool toBool(buttonState state) {
    return state == buttonState::pressed || state == buttonState::down;
}
constexpr bool toBoolInverted(buttonState state) {
    return !toBool(state);
}

buttonState getButtonState(KeyCode code);

/// The key of that name; throws `std::invalid_argument` when there is none.
KeyCode parseKey(std::string_view name);

/// Splits a button of gamepad 1 to 4 into its numbers. Any other code gives false and two zeros.
bool getControllerButtonIndex(KeyCode code, int& controller, int& key);
/// None for a key outside 0..19; throws `std::out_of_range` for a joystick outside 1..4.
KeyCode getJoystickKey(int joystick, int key);
bool isJoystickButton(KeyCode code);

bool isMouseButton(KeyCode code);
/// None for an index outside 0..6.
KeyCode getMouseButton(int index);

/// The gamepad of that number, or else the keyboard.
controllerId indexToController(int index);

}  // namespace inputExtensions
}  // namespace quern
