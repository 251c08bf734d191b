#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

/// The way in for input, whether it comes from a device, a script or a test.
/// Events wait here and show in `Input` from the next frame on.
namespace engine::input {

/// Tells fingers apart while they are down. Any number will do.
using FingerKey = std::int64_t;

void fingerDown(FingerKey finger, Vector2 screenPoint);
void fingerMove(FingerKey finger, Vector2 screenPoint);
void fingerUp(FingerKey finger);

/// Cancels every finger and lets go of every key, as when the window loses focus.
void cancelAll();

/// Keys and buttons. `KeyCode::Mouse0` pressed this way is a bare button, with no finger.
void keyDown(KeyCode key);
void keyUp(KeyCode key);

void typeText(std::string_view text);
void moveMouse(Vector2 screenPoint);
void scroll(float notches);

struct Gamepad {
    std::string name;
    std::vector<float> axes;
};

/// The connected gamepads as they are now. Their buttons come as keys.
void setGamepads(std::vector<Gamepad> gamepads);

/// The motion sensors as they are now; no attitude means no gyroscope.
void setSensors(Vector3 acceleration, std::optional<Quaternion> attitude = std::nullopt);

/// The next `frames` frames see the devices as they are now: a long frame runs the frames that it owes one after
/// another, and the devices are read only before the first. `Input::isFresh` is false in the others. A finger's moves
/// that wait are spread over those frames, as it made them over their time.
void shareSample(int frames);

/// Turns the waiting events into this frame's state.
void beginFrame();

/// Forgets everything.
void reset();

}  // namespace engine::input
