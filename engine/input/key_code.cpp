/*
 * Translates between key codes and their names through one map, built on first use and only read
 * after that. Keys with names of their own are listed by hand, while runs of neighbouring codes
 * are filled in by counting. One direction looks a key up by code, the other walks through the
 * names.
 */
#include "engine/input/key_code.h"

#include <fmt/format.h>
#include <strings.h>

#include <map>

namespace engine {
namespace {

std::map<KeyCode, std::string> makeKeyNames() {
    using enum KeyCode;
    // clang-format off
    std::map<KeyCode, std::string> names = {
        {None, "None"}, {Backspace, "Backspace"}, {Tab, "Tab"}, {Return, "Return"}, {Escape, "Escape"},
        {Space, "Space"}, {Quote, "Quote"}, {Plus, "Plus"}, {Comma, "Comma"}, {Minus, "Minus"}, {Period, "Period"},
        {Slash, "Slash"}, {Semicolon, "Semicolon"}, {Equals, "Equals"}, {LeftBracket, "LeftBracket"},
        {Backslash, "Backslash"}, {RightBracket, "RightBracket"}, {BackQuote, "BackQuote"}, {Delete, "Delete"},
        {KeypadPeriod, "KeypadPeriod"}, {KeypadDivide, "KeypadDivide"}, {KeypadMultiply, "KeypadMultiply"},
        {KeypadMinus, "KeypadMinus"}, {KeypadPlus, "KeypadPlus"}, {KeypadEnter, "KeypadEnter"},
        {KeypadEquals, "KeypadEquals"}, {UpArrow, "UpArrow"}, {DownArrow, "DownArrow"}, {RightArrow, "RightArrow"},
        {LeftArrow, "LeftArrow"}, {Insert, "Insert"}, {Home, "Home"}, {End, "End"}, {PageUp, "PageUp"},
        {PageDown, "PageDown"}, {RightShift, "RightShift"}, {LeftShift, "LeftShift"}, {RightControl, "RightControl"},
        {LeftControl, "LeftControl"}, {RightAlt, "RightAlt"}, {LeftAlt, "LeftAlt"},
        {RightCommand, "RightCommand"}, {LeftCommand, "LeftCommand"},
    };
    // clang-format on

    const auto addNumbered = [&](KeyCode first, std::string_view prefix, int count, int firstNumber = 0) {
        // Counts codes and numbers together: F1 with 12 names from 1 gives "F1" for i = 0 and
        // "F12" for i = 11.
        for (int i = 0; i < count; ++i) names[first + i] = fmt::format("{}{}", prefix, firstNumber + i);
    };
    addNumbered(Alpha0, "Alpha", 10);
    addNumbered(Keypad0, "Keypad", 10);
    addNumbered(F1, "F", 12, 1);
    addNumbered(Mouse0, "Mouse", mouseButtonCount);
    addNumbered(JoystickButton0, "JoystickButton", gamepadButtonCount);
    for (int pad = 1; pad <= gamepadsWithButtons; ++pad) {
        // Pad 2 starts at 330 + 2 * 20 = 370, which is Joystick2Button0, so "Joystick2Button7" is
        // 377.
        addNumbered(JoystickButton0 + pad * gamepadButtonCount, fmt::format("Joystick{}Button", pad),
                    gamepadButtonCount);
    }
    // The names are capitals although the codes are those of small letters: 'C' is 2 places after
    // A, at 99.
    for (char letter = 'A'; letter <= 'Z'; ++letter) names[A + (letter - 'A')] = letter;
    return names;
}

const std::map<KeyCode, std::string>& keyNames() {
    static const auto names = makeKeyNames();
    return names;
}

}  // namespace

std::string keyName(KeyCode key) {
    const auto entry = keyNames().find(key);
    return entry == keyNames().end() ? std::to_string(static_cast<int>(key)) : entry->second;
}

std::optional<KeyCode> parseKeyName(std::string_view name) {
    for (const auto& [key, known] : keyNames()) {
        // The sizes must agree first, or "F1" would also match the first two characters of "F10".
        // Passing the length also matters because a string_view need not end in a null.
        if (known.size() == name.size() && strncasecmp(known.data(), name.data(), name.size()) == 0) return key;
    }
    return std::nullopt;
}

}  // namespace engine
