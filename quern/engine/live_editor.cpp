/*
 * Polls the engine's keyboard state for held modifiers and for shortcut keys that have just gone
 * down, and stores nothing between calls.
 */
#include "quern/engine/live_editor.h"

#include "engine/input/input.h"

namespace quern {

using engine::Input;
using engine::KeyCode;

bool liveEditor::isCommandPressed() {
    return Input::isKeyHeld(KeyCode::LeftCommand) || Input::isKeyHeld(KeyCode::RightCommand);
}

bool liveEditor::isControlPressed() {
    return Input::isKeyHeld(KeyCode::LeftControl) || Input::isKeyHeld(KeyCode::RightControl);
}

bool liveEditor::isShiftPressed() {
    return Input::isKeyHeld(KeyCode::LeftShift) || Input::isKeyHeld(KeyCode::RightShift);
}

bool liveEditor::isAltPressed() {
    return Input::isKeyHeld(KeyCode::LeftAlt) || Input::isKeyHeld(KeyCode::RightAlt);
}

bool liveEditor::deletePressed() const {
    // Delete works alone; Backspace counts only with Command held.
    return (isCommandPressed() && Input::wasKeyPressed(KeyCode::Backspace)) || Input::wasKeyPressed(KeyCode::Delete);
}

bool liveEditor::copyPressed() const {
    // Shift must be down when C is pressed, so adding Shift to a C already held does nothing.
    return isShiftPressed() && Input::wasKeyPressed(KeyCode::C);
}

bool liveEditor::pastePressed() const {
    return isShiftPressed() && Input::wasKeyPressed(KeyCode::V);
}

bool liveEditor::cancelPressed() const {
    return Input::wasKeyPressed(KeyCode::Escape);
}

}  // namespace quern
