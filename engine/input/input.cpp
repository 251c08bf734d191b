/*
 * Gathers what the devices report and holds it still for a frame at a time. Most of the `input::`
 * feed functions only add to the finger queue or to `state.waiting`; gamepad axes and sensor
 * readings take effect at once. `input::beginFrame` turns what waits into the frame's touches,
 * held keys, mouse, scroll and text, and the `Input` queries read those. Presses and releases are
 * not stored but found by comparing the held keys of this frame with those of the frame before.
 */
#include "engine/input/input.h"

#include <fmt/format.h>

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "engine/input/finger_tracker.h"
#include "engine/input/input_feed.h"
#include "engine/input/on_screen_keyboard.h"

namespace engine {
namespace {

constexpr float mouseAxisPerPixel = 0.1f;
constexpr float gamepadDeadZone = 0.1f;
constexpr int maxGamepads = 11;
constexpr int maxGamepadAxes = 10;

using KeySet = std::bitset<keyCodeCount>;

struct KeyEvent {
    KeyCode key;
    bool down;
};

/// What has come in since the last frame began.
struct Waiting {
    // May begin with events that `applyKeyEvents` put off in the last frame; new ones are added
    // behind them.
    std::vector<KeyEvent> keys;
    std::string text;
    // Empty when the mouse has not been moved since the last frame.
    std::optional<Vector2> mousePosition;
    float scroll = 0;
};

struct State {
    FingerTracker fingers;
    Waiting waiting;

    KeySet keys;  ///< From key events alone.
    KeySet held;  ///< With the first finger and the buttons of any gamepad added.
    KeySet heldBefore;
    std::string text;
    Vector2 mousePosition;
    Vector2 mouseDelta;
    float scroll = 0;

    std::vector<input::Gamepad> gamepads;
    Vector3 acceleration = Vector3::down();
    std::optional<Quaternion> attitude;
    bool gyroscopeEnabled = false;
    int framesToShare = 0;  ///< Frames left that see the last reading of the devices.
    // Set by `shareSample` and cleared by the first frame that sees the sample.
    bool newSample = false;
    bool fresh = true;
};

State state;

bool isKnown(KeyCode key) {
    return key > KeyCode::None && static_cast<int>(key) < keyCodeCount;
}

// The key must have passed `isKnown`, since indexing a bitset checks no range.
std::size_t slot(KeyCode key) {
    return static_cast<std::size_t>(key);
}

bool contains(const KeySet& keys, KeyCode key) {
    return isKnown(key) && keys[slot(key)];
}

KeyCode mouseKey(int button) {
    // A button out of range becomes `None`, which `contains` answers with false, so asking for it
    // is harmless.
    return button >= 0 && button < mouseButtonCount ? KeyCode::Mouse0 + button : KeyCode::None;
}

/// A key changes at most once a frame. Gives back the events that must wait for that reason.
std::vector<KeyEvent> applyKeyEvents(const std::vector<KeyEvent>& events) {
    std::vector<KeyEvent> later;
    KeySet changed;
    for (const KeyEvent& event : events) {
        // Down, up, down arriving together take three frames, so that neither press is lost. An
        // event that repeats the key's present state is dropped, but one that comes after a change
        // waits with the rest and is judged against the state of the next frame.
        if (changed[slot(event.key)]) {
            later.push_back(event);
        } else if (state.keys[slot(event.key)] != event.down) {
            state.keys[slot(event.key)] = event.down;
            changed.set(slot(event.key));
        }
    }
    return later;
}

void updateHeldKeys() {
    // `held` starts again from the plain keys each frame, so that what a finger or gamepad added
    // last time does not stick.
    state.heldBefore = std::exchange(state.held, state.keys);

    const Touch* first = state.fingers.first();
    // A lifted finger is still listed for one frame, but no longer holds the button; that is the
    // frame in which the release shows.
    if (first && !first->isLifted()) state.held.set(slot(KeyCode::Mouse0));

    for (int button = 0; button < gamepadsWithButtons * gamepadButtonCount; ++button) {
        if (state.keys[slot(KeyCode::Joystick1Button0 + button)]) {
            // Button 2 of the second gamepad has the index `gamepadButtonCount` + 2, and the
            // remainder leads to the shared `JoystickButton0` + 2.
            state.held.set(slot(KeyCode::JoystickButton0 + button % gamepadButtonCount));
        }
    }
}

void updateMouse(std::optional<Vector2> movedTo) {
    // While a first finger is listed, its lift frame included, it decides the position and a
    // waiting mouse move is dropped. The delta is the finger's own, so the jump to where it lands
    // does not count as movement.
    if (const Touch* first = state.fingers.first()) {
        state.mousePosition = first->position;
        state.mouseDelta = first->deltaPosition;
    } else {
        // Without a move the position stays as it was and the delta comes out as zero.
        const Vector2 position = movedTo.value_or(state.mousePosition);
        state.mouseDelta = position - std::exchange(state.mousePosition, position);
    }
}

// Nothing for a name that is no mouse axis, which sends `rawAxis` on to the gamepads.
std::optional<float> mouseAxis(std::string_view name) {
    if (name == "MouseX") return state.mouseDelta.x * mouseAxisPerPixel;
    if (name == "MouseY") return state.mouseDelta.y * mouseAxisPerPixel;
    if (name == "MouseZ" || name == "MouseScroll") return state.scroll;
    return std::nullopt;
}

float gamepadAxis(std::string_view name) {
    unsigned pad = 0;
    unsigned axis = 0;
    char rest = 0;
    // The last `%c` catches anything left over: "Gamepad2Axis3" gives 2 fields and is accepted,
    // while "Gamepad2Axis123" reads axis 12 and a stray 3, gives 3 fields and throws.
    const int found = std::sscanf(std::string(name).c_str(), "Gamepad%2uAxis%2u%c", &pad, &axis, &rest);
    if (found != 2 || pad < 1 || pad > maxGamepads || axis < 1 || axis > maxGamepadAxes) {
        throw std::invalid_argument(fmt::format("There is no input axis named \"{}\"", name));
    }

    // A valid name for a gamepad or axis that is not there reads as 0, so callers need not ask
    // first what is connected.
    if (pad > state.gamepads.size()) return 0;
    const std::vector<float>& axes = state.gamepads[pad - 1].axes;
    return axis <= axes.size() ? axes[axis - 1] : 0;
}

}  // namespace

const std::vector<Touch>& Input::touches() {
    return state.fingers.touches();
}

bool Input::isFresh() {
    return state.fresh;
}

Vector2 Input::mousePosition() {
    return state.mousePosition;
}

bool Input::isMouseHeld(int button) {
    return isKeyHeld(mouseKey(button));
}

bool Input::wasMousePressed(int button) {
    return wasKeyPressed(mouseKey(button));
}

bool Input::wasMouseReleased(int button) {
    return wasKeyReleased(mouseKey(button));
}

bool Input::wasMouseCancelled() {
    const Touch* first = state.fingers.first();
    return first && first->phase == TouchPhase::Cancelled;
}

bool Input::isKeyHeld(KeyCode key) {
    return contains(state.held, key);
}

bool Input::wasKeyPressed(KeyCode key) {
    // True for one frame only, since `heldBefore` catches up in the next.
    return contains(state.held, key) && !contains(state.heldBefore, key);
}

bool Input::wasKeyReleased(KeyCode key) {
    return !contains(state.held, key) && contains(state.heldBefore, key);
}

const std::string& Input::typedText() {
    return state.text;
}

float Input::rawAxis(std::string_view name) {
    const std::optional<float> mouse = mouseAxis(name);
    return mouse ? *mouse : gamepadAxis(name);
}

float Input::axis(std::string_view name) {
    const float value = rawAxis(name);
    // The test is whether the name is a mouse axis, not whether its value is zero, so small mouse
    // movements pass uncut. A gamepad value of 0.08 becomes 0, while 0.12 stays 0.12: nothing is
    // rescaled beyond the dead zone.
    return mouseAxis(name) || std::abs(value) > gamepadDeadZone ? value : 0;
}

std::vector<std::string> Input::gamepadNames() {
    std::vector<std::string> names;
    for (const input::Gamepad& gamepad : state.gamepads) names.push_back(gamepad.name);
    return names;
}

Vector3 Input::acceleration() {
    return state.acceleration;
}

bool Input::hasGyroscope() {
    return state.attitude.has_value();
}

bool Input::isGyroscopeEnabled() {
    return state.gyroscopeEnabled;
}

void Input::setGyroscopeEnabled(bool enabled) {
    state.gyroscopeEnabled = enabled;
}

Quaternion Input::gyroscopeAttitude() {
    return state.gyroscopeEnabled && state.attitude ? *state.attitude : Quaternion::identity();
}

void input::fingerDown(FingerKey finger, Vector2 screenPoint) {
    state.fingers.post(finger, TouchPhase::Began, screenPoint);
}

void input::fingerMove(FingerKey finger, Vector2 screenPoint) {
    state.fingers.post(finger, TouchPhase::Moved, screenPoint);
}

void input::fingerUp(FingerKey finger) {
    state.fingers.post(finger, TouchPhase::Ended);
}

void input::cancelAll() {
    state.fingers.cancelAll();

    // Works out which keys will be down once the waiting events have been applied, and queues a
    // release for just those. The waiting events stay, so a press that came just before still gets
    // its frame.
    KeySet down = state.keys;
    for (const KeyEvent& event : state.waiting.keys) down[slot(event.key)] = event.down;
    for (int key = 0; key < keyCodeCount; ++key) {
        if (contains(down, static_cast<KeyCode>(key))) keyUp(static_cast<KeyCode>(key));
    }
}

void input::keyDown(KeyCode key) {
    // Unknown keys are stopped here, so `applyKeyEvents` can index by key without checking.
    if (isKnown(key)) state.waiting.keys.push_back({key, true});
}

void input::keyUp(KeyCode key) {
    if (isKnown(key)) state.waiting.keys.push_back({key, false});
}

void input::typeText(std::string_view text) {
    state.waiting.text += text;
}

void input::moveMouse(Vector2 screenPoint) {
    // Only the last position in a frame counts, whereas scrolling and text add up.
    state.waiting.mousePosition = screenPoint;
}

void input::scroll(float notches) {
    state.waiting.scroll += notches;
}

void input::setGamepads(std::vector<Gamepad> gamepads) {
    state.gamepads = std::move(gamepads);
}

void input::setSensors(Vector3 acceleration, std::optional<Quaternion> attitude) {
    state.acceleration = acceleration;
    state.attitude = attitude;
}

void input::shareSample(int frames) {
    // With 3 frames, `beginFrame` passes 3, 2 and 1 to the fingers, so the last of them takes the
    // moves that are left.
    state.framesToShare = std::max(frames, 1);
    state.newSample = true;
}

void input::beginFrame() {
    // Emptied before the keys are applied, because those that must wait are put into the new,
    // empty `waiting` below.
    Waiting waiting = std::exchange(state.waiting, {});
    // After `shareSample(3)` the next three frames are fresh, not fresh and not fresh. When no
    // sample is being shared, every frame is fresh.
    state.fresh = state.framesToShare == 0 || std::exchange(state.newSample, false);
    const int framesLeft = std::max(state.framesToShare, 1);
    if (state.framesToShare > 0) --state.framesToShare;

    state.fingers.beginFrame(framesLeft);
    state.waiting.keys = applyKeyEvents(waiting.keys);
    // Needs both the fingers and the keys of this frame, so it comes after them.
    updateHeldKeys();
    updateMouse(waiting.mousePosition);
    state.scroll = waiting.scroll;
    state.text = std::move(waiting.text);
    // Comes last, since `wasKeyPressed` compares the held keys that were just updated.
    OnScreenKeyboard::receive(state.text, Input::wasKeyPressed(KeyCode::Escape));
}

void input::reset() {
    // Drops everything at once, gamepads and the gyroscope setting included. Keys and fingers that
    // were down vanish without a release; `cancelAll` is the way to have one seen.
    state = {};
    OnScreenKeyboard::reset();
}

}  // namespace engine
