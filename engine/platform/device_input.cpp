/*
 * Translates SDL's events and device states into calls on the engine's input. Events go through
 * `handle` as they come, while gamepad axes and motion sensors are read in `poll`, which also
 * brings the on-screen keyboard in line. The left mouse button is reported as a finger, the other
 * buttons as keys. Gamepads and sensors are remembered by SDL's instance ids, and stay unknown
 * until `open` has run.
 */
#include "engine/platform/device_input.h"

#include <SDL.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/graphics/screen.h"
#include "engine/input/input_feed.h"
#include "engine/input/on_screen_keyboard.h"

namespace engine {
namespace {

// The lowest possible key keeps the mouse apart from the fingers that SDL numbers.
constexpr input::FingerKey mouseFinger = std::numeric_limits<input::FingerKey>::min();

/// The share of the gyroscope's drift that gravity corrects at each reading.
constexpr float driftCorrection = 0.02f;

KeyCode keyCodeOf(SDL_Keycode key) {
    // Up to Delete, SDL's codes are character codes and are taken over unchanged: the A key is 97
    // in both. The unknown key is 0 and falls through to None.
    if (key > 0 && key <= SDLK_DELETE) return static_cast<KeyCode>(key);
    if (key >= SDLK_F1 && key <= SDLK_F12) return KeyCode::F1 + (key - SDLK_F1);
    // SDL puts the keypad's 0 after its 9, so 0 is not part of this run and stands in the table
    // below.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return KeyCode::Keypad1 + (key - SDLK_KP_1);

    using enum KeyCode;
    // clang-format off
    static constexpr std::pair<SDL_Keycode, KeyCode> others[] = {
        {SDLK_UP, UpArrow}, {SDLK_DOWN, DownArrow}, {SDLK_LEFT, LeftArrow}, {SDLK_RIGHT, RightArrow},
        {SDLK_INSERT, Insert}, {SDLK_HOME, Home}, {SDLK_END, End}, {SDLK_PAGEUP, PageUp}, {SDLK_PAGEDOWN, PageDown},
        {SDLK_LSHIFT, LeftShift}, {SDLK_RSHIFT, RightShift}, {SDLK_LCTRL, LeftControl}, {SDLK_RCTRL, RightControl},
        {SDLK_LGUI, LeftCommand}, {SDLK_RGUI, RightCommand},
        {SDLK_LALT, LeftAlt}, {SDLK_RALT, RightAlt}, {SDLK_AC_BACK, Escape},
        {SDLK_KP_0, Keypad0}, {SDLK_KP_PERIOD, KeypadPeriod}, {SDLK_KP_DIVIDE, KeypadDivide},
        {SDLK_KP_MULTIPLY, KeypadMultiply}, {SDLK_KP_MINUS, KeypadMinus}, {SDLK_KP_PLUS, KeypadPlus},
        {SDLK_KP_ENTER, KeypadEnter}, {SDLK_KP_EQUALS, KeypadEquals},
    };
    // clang-format on
    for (const auto& [theirs, ours] : others) {
        if (theirs == key) return ours;
    }
    return None;
}

void setKey(KeyCode key, bool down) {
    (down ? input::keyDown : input::keyUp)(key);
}

void handleKey(const SDL_KeyboardEvent& event) {
    const KeyCode key = keyCodeOf(event.keysym.sym);
    const bool down = event.state == SDL_PRESSED;
    // Only the first press counts as a key going down. The text below ignores this test, so
    // holding Backspace goes on deleting.
    if (!event.repeat) setKey(key, down);

    // SDL reports no text for these.
    if (down && key == KeyCode::Backspace) input::typeText("\b");
    if (down && (key == KeyCode::Return || key == KeyCode::KeypadEnter)) input::typeText("\n");
}

std::optional<int> openSensor(SDL_SensorType type) {
    // An index can change its device when others come or go, so the lasting instance id is
    // returned instead.
    for (int index = 0; index < SDL_NumSensors(); ++index) {
        if (SDL_SensorGetDeviceType(index) == type && SDL_SensorOpen(index))
            return SDL_SensorGetDeviceInstanceID(index);
    }
    return std::nullopt;
}

// The values start at zero, so a failed read gives a zero vector, which `pollSensors` takes as no
// reading from the accelerometer.
Vector3 readSensor(int id) {
    float values[3] = {};
    SDL_SensorGetData(SDL_SensorFromInstanceID(id), values, 3);
    return {values[0], values[1], values[2]};
}

/// Where there are real keys, typing is always on.
void showOrHideKeyboard() {
    if (!SDL_HasScreenKeyboardSupport() || OnScreenKeyboard::isVisible() == bool(SDL_IsTextInputActive())) return;
    (OnScreenKeyboard::isVisible() ? SDL_StartTextInput : SDL_StopTextInput)();
}

}  // namespace

void DeviceInput::open() {
    if (std::exchange(isOpen_, true)) return;
    // The app does without either.
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    // This has to come before the search below, which finds only what the started subsystem lists.
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    accelerometer_ = openSensor(SDL_SENSOR_ACCEL);
    gyroscope_ = openSensor(SDL_SENSOR_GYRO);
}

void DeviceInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event); break;

        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleMouseButton(event); break;
        case SDL_MOUSEWHEEL: input::scroll(event.wheel.preciseY); break;
        case SDL_MOUSEMOTION:
            input::moveMouse(screenPointOfMouse(event.motion.x, event.motion.y));
            input::fingerMove(mouseFinger, screenPointOfMouse(event.motion.x, event.motion.y));
            break;

        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_TEXTINPUT: input::typeText(event.text.text); break;

        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED:
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP: handleGamepad(event); break;

        case SDL_WINDOWEVENT:
            // A release that happens while another window has the focus may never arrive here, and
            // its key or finger would stay down.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input::cancelAll();
            break;
    }
}

void DeviceInput::poll(float seconds) {
    pollGamepads();
    pollSensors(seconds);
    showOrHideKeyboard();
}

void DeviceInput::serve(int frames) {
    input::shareSample(frames);
}

void DeviceInput::handleFinger(const SDL_Event& event) const {
    // A laptop's touch pad reports fingers too, but they only steer the mouse.
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL orders the types as invalid, direct, then the two indirect ones. A device of unknown
    // type therefore still counts as a touch screen.
    if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;

    const Vector2 point = screenPointOfShare({finger.x, finger.y});
    (event.type == SDL_FINGERDOWN ? input::fingerDown : input::fingerMove)(finger.fingerId, point);
    // The lift was sent as a move first, so the finger ends at the place where it left the screen.
    if (event.type == SDL_FINGERUP) input::fingerUp(finger.fingerId);
}

void DeviceInput::handleMouseButton(const SDL_Event& event) const {
    const SDL_MouseButtonEvent& mouse = event.button;
    const bool down = mouse.state == SDL_PRESSED;
    // SDL also makes mouse events out of touches. `handleFinger` has reported those already, so
    // they would count twice.
    if (mouse.which == SDL_TOUCH_MOUSEID || mouse.button > mouseButtonCount) return;

    // SDL counts left, middle, right, but the key codes put right before middle, so these two
    // cannot be computed from the button's number.
    if (mouse.button == SDL_BUTTON_RIGHT) {
        setKey(KeyCode::Mouse1, down);
    } else if (mouse.button == SDL_BUTTON_MIDDLE) {
        setKey(KeyCode::Mouse2, down);
    } else if (mouse.button != SDL_BUTTON_LEFT) {
        // The first extra button is Mouse3 and the next one follows it: SDL's button 5 gives
        // Mouse3 + 1.
        setKey(KeyCode::Mouse3 + (mouse.button - SDL_BUTTON_X1), down);
    } else if (down) {
        input::fingerDown(mouseFinger, screenPointOfMouse(mouse.x, mouse.y));
    } else {
        input::fingerUp(mouseFinger);
    }
}

void DeviceInput::handleGamepad(const SDL_Event& event) {
    if (event.type == SDL_JOYDEVICEADDED) {
        // For an added device `which` is an index, but for removal and buttons it is an instance
        // id, so the id is looked up here. SDL also sends this event for pads that were connected
        // at the start.
        if (SDL_Joystick* pad = SDL_JoystickOpen(event.jdevice.which)) gamepads_.push_back(SDL_JoystickInstanceID(pad));
    } else if (event.type == SDL_JOYDEVICEREMOVED) {
        if (std::erase(gamepads_, event.jdevice.which))
            SDL_JoystickClose(SDL_JoystickFromInstanceID(event.jdevice.which));
    } else {
        // A pad's number is its place in the list, so removing one moves those after it down.
        const auto pad = static_cast<int>(std::ranges::find(gamepads_, event.jbutton.which) - gamepads_.begin());
        if (pad >= gamepadsWithButtons || event.jbutton.button >= gamepadButtonCount) return;
        // Each pad has a block of `gamepadButtonCount` codes: button 2 of the second pad lies
        // `gamepadButtonCount` + 2 after the first code.
        setKey(KeyCode::Joystick1Button0 + (pad * gamepadButtonCount + event.jbutton.button),
               event.jbutton.state == SDL_PRESSED);
    }
}

void DeviceInput::pollGamepads() const {
    std::vector<input::Gamepad> states;
    for (const int id : gamepads_) {
        SDL_Joystick* pad = SDL_JoystickFromInstanceID(id);
        const char* name = SDL_JoystickName(pad);
        // SDL may know no name and return null, from which no string can be made.
        input::Gamepad& state = states.emplace_back(input::Gamepad{.name = name ? name : ""});
        for (int axis = 0; axis < SDL_JoystickNumAxes(pad); ++axis) {
            // An axis runs from -32768 to 32767, so the lowest value would come out slightly below
            // -1 without the limit.
            state.axes.push_back(std::max(SDL_JoystickGetAxis(pad, axis) / float{SDL_JOYSTICK_AXIS_MAX}, -1.0f));
        }
    }
    input::setGamepads(std::move(states));
}

void DeviceInput::pollSensors(float seconds) {
    // The gyroscope alone is not used, because its drift could not be corrected without gravity.
    if (!accelerometer_) return;

    // An accelerometer at rest feels the push that holds it up.
    const Vector3 up = readSensor(*accelerometer_) / SDL_STANDARD_GRAVITY;
    if (up == Vector3::zero()) return;

    if (gyroscope_) {
        const Vector3 spin = readSensor(*gyroscope_);
        // The first reading starts from the tilt that gravity shows. The spin is in radians a
        // second around the device's own axes, hence the product on the right: 1 radian a second
        // for 1/60 second turns it by about 0.95 degrees.
        const Quaternion turned = attitude_.value_or(Quaternion::fromTo(up, {0, 0, 1})) *
                                  Quaternion::angleAxis(spin.length() * seconds * radiansToDegrees, spin);
        // `turned * up` should point along z, and 2% of what is missing is made up at each
        // reading: a tilt error of 10 degrees shrinks to 9.8. Turning around the vertical leaves
        // gravity unchanged, so that drift is not corrected.
        attitude_ = (slerp({}, Quaternion::fromTo(turned * up, {0, 0, 1}), driftCorrection) * turned).normalized();
    }
    input::setSensors(-up, attitude_);
}

Vector2 DeviceInput::screenPointOfShare(Vector2 shareOfWindow) const {
    return Screen::fromWindow(scale(shareOfWindow, Vector2(Screen::window().width, Screen::window().height)));
}

/// The mouse counts in the window's points, of which a dense display has fewer than pixels.
Vector2 DeviceInput::screenPointOfMouse(int x, int y) const {
    // With x = 200 in a window 800 points wide the share is 0.25, which is pixel 400 if
    // `Screen::window()` is 1600 wide.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    return screenPointOfShare(
        {static_cast<float>(x) / static_cast<float>(width), static_cast<float>(y) / static_cast<float>(height)});
}

}  // namespace engine
