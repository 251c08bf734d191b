#pragma once

#include "engine/input/key_code.h"

/// The engine's input behind one switch. While it is off, every answer is false.
namespace vantu::InputX {

/// On at first. It outlives scenes, so a game that switches it off must switch it on again before it ends.
bool enabled();
void setEnabled(bool enabled);

/// A pointer button went down in this frame, is held, went up in this frame. Button 0 is also the first finger.
bool GetMouseButtonDown(int index);
bool GetMouseButton(int index);
bool GetMouseButtonUp(int index);

/// A key went down in this frame, is held.
bool GetKeyDown(engine::KeyCode keyCode);
bool GetKey(engine::KeyCode keyCode);

}  // namespace vantu::InputX
