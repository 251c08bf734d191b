/*
 * Runs one keyboard session at a time, turning typed bytes into edits of its text until a return,
 * an escape or the next opening ends it. The shared state holds the session only weakly, so it
 * vanishes when the last holder lets go, and typing then goes nowhere. The area and the hiding
 * flag belong to no session and last until reset.
 */
#include "engine/input/on_screen_keyboard.h"

namespace engine {
namespace {

struct State {
    std::weak_ptr<OnScreenKeyboard> current;
    Rect area;
    bool hidesInput = false;
};

State state;

void eraseLastCharacter(std::string& text) {
    // In UTF-8 the bytes after a character's first look like 10xxxxxx. For "é", stored as C3 A9,
    // the loop drops A9 and the last pop drops C3.
    const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (!text.empty() && isContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

std::shared_ptr<OnScreenKeyboard> OnScreenKeyboard::open(std::string text, KeyboardOptions options) {
    // Must come before the new session replaces the current one. A session that is already done or
    // cancelled keeps that status.
    if (isVisible()) state.current.lock()->status_ = Status::LostFocus;

    auto keyboard = std::make_shared<OnScreenKeyboard>();
    keyboard->text_ = std::move(text);
    keyboard->options_ = std::move(options);
    state.current = keyboard;
    return keyboard;
}

bool OnScreenKeyboard::isVisible() {
    const auto keyboard = state.current.lock();
    return keyboard && keyboard->isActive();
}

Rect OnScreenKeyboard::area() {
    return isVisible() ? state.area : Rect();
}

void OnScreenKeyboard::setArea(Rect area) {
    state.area = area;
}

bool OnScreenKeyboard::hidesInput() {
    return state.hidesInput;
}

void OnScreenKeyboard::setHidesInput(bool hides) {
    state.hidesInput = hides;
}

void OnScreenKeyboard::receive(std::string_view typed, bool escape) {
    const auto keyboard = state.current.lock();
    if (!keyboard) return;

    for (const char byte : typed) {
        // Checked for each byte, since a return can end the session midway: "ab\ncd" on a single
        // line leaves "ab".
        if (keyboard->isActive()) keyboard->type(byte);
    }
    if (escape && keyboard->isActive()) keyboard->status_ = Status::Cancelled;
}

void OnScreenKeyboard::reset() {
    state = {};
}

void OnScreenKeyboard::type(char byte) {
    if (byte == '\b') {
        eraseLastCharacter(text_);
    } else if (byte == '\n' && !options_.multiLine) {
        status_ = Status::Done;
    } else {
        text_ += byte;
    }
}

}  // namespace engine
