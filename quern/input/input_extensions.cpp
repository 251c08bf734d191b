/*
 * Converts between key codes and the numbers of mouse buttons, gamepad buttons and controllers,
 * and reads a key's state from the engine. The gamepad conversions treat the codes as one unbroken
 * run, with a fixed number of buttons for each gamepad in turn.
 */
#include "quern/input/input_extensions.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/input/input.h"

namespace quern::inputExtensions {

using engine::gamepadButtonCount;

// The order decides when several are true: a key that is both newly pressed and held counts as
// pressed, so the change is not lost.
buttonState getButtonState(KeyCode code) {
    if (engine::Input::wasKeyPressed(code)) return buttonState::pressed;
    if (engine::Input::isKeyHeld(code)) return buttonState::down;
    return engine::Input::wasKeyReleased(code) ? buttonState::released : buttonState::up;
}

KeyCode parseKey(std::string_view name) {
    if (const auto code = engine::parseKeyName(name)) return *code;
    throw std::invalid_argument(fmt::format("Requested value '{}' was not found.", name));
}

bool getControllerButtonIndex(KeyCode code, int& controller, int& key) {
    controller = key = 0;
    // Joystick codes below Joystick1Button0 name no particular gamepad, so they cannot be split.
    if (!isJoystickButton(code) || code < KeyCode::Joystick1Button0) return false;

    const int offset = static_cast<int>(code) - static_cast<int>(KeyCode::Joystick1Button0);
    // With 20 buttons each, an offset of 23 gives controller 1 + 23 / 20 = 2 and key 23 % 20 = 3.
    controller = 1 + offset / gamepadButtonCount;
    key = offset % gamepadButtonCount;
    return true;
}

KeyCode getJoystickKey(int joystick, int key) {
    if (joystick < 1 || joystick > engine::gamepadsWithButtons) {
        throw std::out_of_range(fmt::format("joystick index {} not in range 1->4", joystick));
    }
    if (key < 0 || key >= gamepadButtonCount) return KeyCode::None;
    // Reverses the split above: joystick 2 and key 3 give 20 * 1 + 3 = 23.
    return KeyCode::Joystick1Button0 + (gamepadButtonCount * (joystick - 1) + key);
}

bool isJoystickButton(KeyCode code) {
    return code >= KeyCode::JoystickButton0 && code < KeyCode::Joystick4Button0 + gamepadButtonCount;
}

bool isMouseButton(KeyCode code) {
    return code >= KeyCode::Mouse0 && code <= KeyCode::Mouse6;
}

KeyCode getMouseButton(int index) {
    return index >= 0 && index < engine::mouseButtonCount ? KeyCode::Mouse0 + index : KeyCode::None;
}

controllerId indexToController(int index) {
    // The cast may come before the check, since a scoped enum can hold any int. Both -1 and 12 end
    // up as the keyboard.
    const auto id = static_cast<controllerId>(index);
    return id >= controllerId::gamepad1 && id <= controllerId::gamepad11 ? id : controllerId::keyboard_mouse;
}

}  // namespace quern::inputExtensions
