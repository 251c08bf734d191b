/*
 * Turns the engine's key and axis readings into button states, axis values and press times. On the
 * first request in a frame, getButtonState calls the virtual sampleState and caches the result;
 * axis values are cached in the same way, under a frame record of their own. An axis compares its
 * value with the one from the last frame in which it was read, to tell a fresh press from a held
 * one.
 */
#include "quern/input/inputs.h"

#include <cmath>

#include "quern/core/xml_node.h"
#include "quern/engine/component_extended.h"
#include "quern/input/input_manager.h"

namespace quern {

using engine::Input;

namespace {

// With the threshold at 0.5, a reading that goes from 0.2 to 0.7 is pressed, and down if it stays
// there.
buttonState stateOf(bool isHeld, float lastinput) {
    const bool wasHeld = std::abs(lastinput) > inputAxis::minimumButtonDelta;
    if (isHeld) return wasHeld ? buttonState::down : buttonState::pressed;
    return wasHeld ? buttonState::released : buttonState::up;
}

}  // namespace

void inputBase::setInverted(bool) {
    throw notSupportedError();
}

// Marks the record as it tests it, so a second call in the same frame gives false. State and value
// need separate records: with a shared one, getButtonState would mark the frame and the getValue
// inside an axis's sampleState would return the old value.
bool inputBase::startsFrame(int& recordedFrame) {
    return std::exchange(recordedFrame, inputManager::frameCount) != inputManager::frameCount;
}

buttonState inputBase::getButtonState() {
    if (startsFrame(_sampledFrame)) {
        _state = sampleState();
        if (_state == buttonState::pressed) _lastTimePressed = inputManager::realTimeSinceStartup;
    }
    return _state;
}

double inputBase::lastTimePressed() {
    // Samples first, so that a press in this very frame counts.
    getButtonState();
    return _lastTimePressed;
}

// Before the first press the result is about 1.8e308, so a test for a recent press fails without a
// special case.
double inputBase::timeSincePressed() {
    return inputManager::realTimeSinceStartup - lastTimePressed();
}

inputKey::inputKey(KeyCode code, std::string name)
    : inputBase(name.empty() ? engine::keyName(code) : std::move(name)), _keyCode(code) {
    int gamepad = 0;
    int button = 0;
    if (inputExtensions::getControllerButtonIndex(code, gamepad, button)) _joyIndex = button;
    controller = inputExtensions::indexToController(gamepad);
}

xmlNode inputKey::toXml() const {
    return {"Key", xmlAttribute("inputs", id())};
}

inputAxis::inputAxis(controllerId controllerId, int axisIndex, std::string axisId, std::string name)
    : inputBase(std::move(name)), _id(std::move(axisId)), _axisIndex(axisIndex) {
    controller = controllerId;
}

buttonState inputAxis::GetButtonState(float input, float lastinput) {
    return stateOf(std::abs(input) > minimumButtonDelta, lastinput);
}

buttonState inputAxis::GetButtonState(float input, float lastinput, bool asNegative) {
    return stateOf((asNegative ? -input : input) >= minimumButtonDelta, lastinput);
}

float inputAxis::MouseAxisCurve(float axis, float accelleration, float sensitivity) {
    return MouseAxisCurve(axis, accelleration) * sensitivity;
}

// With a sensitivity of 0.5, a reading of 2 becomes (4 - 2) * 0.5 + 2 = 3 and 0.5 becomes 0.375,
// while 0, 1 and -1 stay as they are.
float inputAxis::MouseAxisCurve(float axis, float sensitivity) {
    return (std::abs(axis) * axis - axis) * sensitivity + axis;
}

float inputAxis::DeltaValue() {
    const float value = getValue();
    return value - _lastValue;
}

float inputAxis::GetRawValue() const {
    return Input::rawAxis(_id);
}

float inputAxis::GetRawValueFiltered() const {
    return Input::axis(_id);
}

void inputAxis::Recalibrate(float margin) {
    const float resting = GetRawValue();
    // With a margin of 0.2, a reading of 0.1 gives offset 0, 0.5 gives -0.5 and 0.9 gives -1. A
    // value already cached in this frame keeps the old offset.
    if (std::abs(resting) <= margin) {
        Offset = 0;
    } else {
        Offset = std::abs(resting) > 1 - margin ? -mathr::sign(resting) : -resting;
    }
}

bool inputAxis::isReceiving() {
    return std::abs(getValue()) > minimumRecievingDelta;
}

buttonState inputAxis::sampleState() {
    const float value = getValue();
    return GetButtonState(value, _lastValue);
}

float inputAxis::getValue() {
    if (startsFrame(_valueFrame)) {
        const float reading = GetRawValueFiltered() + Offset;
        _lastValue = std::exchange(_value, _inverted ? -reading : reading);
    }
    return _value;
}

xmlNode inputAxis::toXml() const {
    return {"Axis", xmlAttribute("inputs", name)};
}

bool inputButtonAxis::isReceiving() {
    return Input::isKeyHeld(PositiveButton) || Input::isKeyHeld(NegativeButton);
}

float inputButtonAxis::getValue() {
    // The positive key wins when both are held.
    if (startsFrame(_valueFrame))
        _value = Input::isKeyHeld(PositiveButton) ? 1 : (Input::isKeyHeld(NegativeButton) ? -1 : 0);
    return _value;
}

xmlNode inputButtonAxis::toXml() const {
    return {"ButtonAxis", xmlAttribute("inputs", engine::keyName(NegativeButton), engine::keyName(PositiveButton))};
}

}  // namespace quern
