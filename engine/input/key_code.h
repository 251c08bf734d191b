#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// clang-format off
/// Keys, mouse buttons and gamepad buttons. A key that types a character has that character's number.
enum class KeyCode {
    None = 0, Backspace = 8, Tab, Return = 13, Escape = 27, Space = 32, Quote = 39, Plus = 43, Comma, Minus, Period,
    Slash, Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9, Semicolon = 59, Equals = 61,
    LeftBracket = 91, Backslash, RightBracket, BackQuote = 96, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S,
    T, U, V, W, X, Y, Z, Delete = 127, Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7,
    Keypad8, Keypad9, KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter, KeypadEquals,
    UpArrow, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown, F1, F2, F3, F4, F5, F6, F7, F8, F9,
    F10, F11, F12, RightShift = 303, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt, RightCommand, LeftCommand,
    Mouse0 = 323, Mouse1,
    Mouse2, Mouse3, Mouse4, Mouse5, Mouse6,

    // Each of these is the first of twenty buttons: of any gamepad, then of gamepads 1 to 4.
    JoystickButton0 = 330,
    Joystick1Button0 = 350, Joystick2Button0 = 370, Joystick3Button0 = 390, Joystick4Button0 = 410,
};
// clang-format on

constexpr int mouseButtonCount = 7;
constexpr int gamepadButtonCount = 20;
constexpr int gamepadsWithButtons = 4;
constexpr int keyCodeCount = 430;

/// The key `offset` places after `first`, as in `KeyCode::Mouse0 + 2`.
constexpr KeyCode operator+(KeyCode first, int offset) {
    return static_cast<KeyCode>(static_cast<int>(first) + offset);
}

/// The key's name, such as "W", "UpArrow" or "Joystick2Button7"; its number if it has none.
std::string keyName(KeyCode key);

/// The key of that name, in any letter case.
std::optional<KeyCode> parseKeyName(std::string_view name);

}  // namespace engine
