/*
 * Builds the keys and axes of one controller and searches them. The controller's number steers the
 * set-up: 0 takes the keyboard path, while 1 to 11 take the gamepad path, where the number also
 * picks the device name and the key codes. Set-up replaces both lists, and the queries then filter
 * or search them. Descriptions are attached to the inputs that exist at that moment, so they have
 * to be set after the inputs are built. The keyboard's key list can still grow later, when a
 * caller asks for a key that it lacks.
 */
#include "quern/input/input_device.h"

#include <fmt/format.h>

#include <algorithm>

#include "quern/core/not_implemented.h"
#include "quern/core/string_tools.h"
#include "quern/engine/component_extended.h"

namespace quern {

namespace {

// Both bounds are allowed values. The number comes back unchanged so that the check can sit inside
// a format call. Gamepad 12 gives "gamepadIndex 12 out of range 1->11".
int checked(std::string_view what, int number, int min, int max) {
    if (number < min || number > max)
        throw std::out_of_range(fmt::format("{} {} out of range {}->{}", what, number, min, max));
    return number;
}

std::string gamepadName(int gamepadIndex) {
    return fmt::format("Gamepad{}", checked("gamepadIndex", gamepadIndex, 1, inputDevice::supportedGamepads));
}

// The test gets a reference, so the list must hold no null pointers. An empty list gives null.
template <class Input, class Test>
std::shared_ptr<Input> first(const std::vector<std::shared_ptr<Input>>& inputs, Test test) {
    const auto found = std::ranges::find_if(inputs, [&](const auto& input) { return test(*input); });
    return found == inputs.end() ? nullptr : *found;
}

// Keys are searched before axes, so a key wins when both match. The test runs on both lists and
// must accept either type.
template <class Test>
inputPtr firstKeyOrAxis(const inputDevice& device, Test test) {
    if (auto key = first(device.keys(), test)) return key;
    return first(device.axes(), test);
}

}  // namespace

std::string inputDevice::getAxisName(int gamepadIndex, int axisIndex) {
    // A separate statement makes sure that the gamepad is checked first: when both numbers are
    // wrong, the error names the gamepad. Within a single + the order of the two calls would be
    // open.
    const std::string gamepad = gamepadName(gamepadIndex);
    return gamepad + getAxisName(axisIndex);
}

std::string inputDevice::getAxisName(int axisIndex) {
    return fmt::format("Axis{}", checked("axisIndex", axisIndex, 0, maxGamepadAxes));
}

std::string inputDevice::getButtonName(int gamepadIndex, int buttonIndex) {
    const std::string gamepad = gamepadName(gamepadIndex);
    return gamepad + getButtonName(buttonIndex);
}

std::string inputDevice::getButtonName(int buttonIndex) {
    return fmt::format("Button{}", checked("buttonIndex", buttonIndex, 0, maxGamepadButtons));
}

inputDevice::inputDevice(controllerId controller, const std::vector<std::string>& deviceNames) {
    reInitialize(controller, deviceNames);
}

void inputDevice::reInitialize(controllerId controller, const std::vector<std::string>& deviceNames) {
    _controller = controller;
    if (controller == controllerId::none) throw std::invalid_argument("controller == none");

    if (controller == controllerId::keyboard_mouse) {
        _connected = true;
        _deviceName = keyboardMouseName;
        return setupKeyboardMouseInputs();
    }

    updateDeviceName(deviceNames);
    if (gamepadIndex() > supportedGamepads) throw notImplementedError();

    setupGamepadAxes();
    // Gamepads 5 to 11 skip setupGamepadKeycodes, which does its own clearing. Without this line a
    // device that changes from the keyboard to gamepad 5 would keep W, A and the rest.
    _keys.clear();
    if (gamepadIndex() <= keycodebindableGamepads) setupGamepadKeycodes();
}

void inputDevice::setupKeyboardMouseInputs() {
    using enum KeyCode;
    _keys.clear();
    for (const KeyCode code :
         {W,          A,     S,      D,         Q,           E,   F,      R,      UpArrow, DownArrow, LeftArrow,
          RightArrow, Space, Return, LeftShift, LeftControl, Tab, Escape, Mouse0, Mouse1,  Mouse2,    Mouse3}) {
        _keys.push_back(std::make_shared<inputKey>(code));
    }

    _axes.clear();
    for (const std::string_view axis : {mouseXAxis, mouseYAxis, mouseZAxis}) {
        const std::string name(axis);
        // The list's size before the push serves as the axis index, so MouseX, MouseY and MouseZ
        // get 0, 1 and 2.
        _axes.push_back(std::make_shared<inputAxis>(controllerId::keyboard_mouse, std::ssize(_axes), name, name));
    }
}

void inputDevice::setupGamepadAxes() {
    _axes.clear();
    for (int i = 0; i < maxGamepadAxes; ++i) {
        // The index counts from 0 but the names from 1: for gamepad 2, i = 0 gives "Gamepad2Axis1"
        // and "Axis1".
        _axes.push_back(
            std::make_shared<inputAxis>(_controller, i, getAxisName(gamepadIndex(), i + 1), getAxisName(i + 1)));
    }
}

void inputDevice::setupGamepadKeycodes() {
    _keys.clear();
    if (gamepadIndex() > keycodebindableGamepads) throw notSupportedError();

    for (int i = 0; i < maxGamepadButtons; ++i) {
        // Codes count from 0 and names from 1 here too, so i = 3 takes the gamepad's button 3 and
        // calls it "Button4".
        _keys.push_back(
            std::make_shared<inputKey>(inputExtensions::getJoystickKey(gamepadIndex(), i), getButtonName(i + 1)));
    }
}

void inputDevice::updateDeviceName(const std::vector<std::string>& names) {
    // Gamepad 1 is at place 0. With two names, gamepad 2 reads names[1] and gamepad 3 is not
    // connected. The lower bound keeps index 0 from reading place -1.
    _connected = gamepadIndex() >= 1 && gamepadIndex() <= std::ssize(names);
    _deviceName = _connected ? names[gamepadIndex() - 1] : "Unknown device";
}

void inputDevice::updateDeviceName() {
    // The keyboard has index 0, which the other overload would mark as disconnected.
    if (_controller != controllerId::keyboard_mouse) updateDeviceName(engine::Input::gamepadNames());
}

void inputDevice::setInfo(std::shared_ptr<inputDeviceInfo> newInfo) {
    info = std::move(newInfo);
    if (!info) return clearInfo();

    // Inputs share the description objects with the info, so a change to one of them shows in both
    // places.
    info->mapTo(_keys);
    info->mapTo(_axes);
}

void inputDevice::clearInfo() {
    info = nullptr;
    for (const axisPtr& axis : _axes) axis->info = nullptr;
    for (const keyPtr& key : _keys) key->info = nullptr;
}

int inputDevice::allInputs(inputList& collection) const {
    collection.insert(collection.end(), _keys.begin(), _keys.end());
    collection.insert(collection.end(), _axes.begin(), _axes.end());
    return static_cast<int>(_keys.size() + _axes.size());
}

void inputDevice::allReceivingAxes(inputList& collection) const {
    std::ranges::copy_if(_axes, std::back_inserter(collection), &inputAxis::isReceiving);
}

void inputDevice::allReceivingKeys(inputList& collection) const {
    std::ranges::copy_if(_keys, std::back_inserter(collection), &inputKey::isReceiving);
}

// Counts only what this call added: a collection that grows from 3 entries to 6 gives 3. Axes go
// in before keys, the reverse of allInputs, and firstReceivingInput depends on that order.
int inputDevice::allReceivingInputs(inputList& collection) const {
    const auto before = collection.size();
    allReceivingAxes(collection);
    allReceivingKeys(collection);
    return static_cast<int>(collection.size() - before);
}

// An axis in use is preferred to a key in use, because the axes are collected first.
inputPtr inputDevice::firstReceivingInput() const {
    inputList receiving;
    return allReceivingInputs(receiving) > 0 ? receiving.front() : nullptr;
}

inputDevice::keyPtr inputDevice::getKey(KeyCode code) {
    if (keyPtr key = tryFind(code)) return key;

    // Only the outcome matters here, not the two numbers. A gamepad's own buttons were already
    // found above, so a numbered gamepad button that gets this far belongs to some other device or
    // to a gamepad without keys.
    if (int gamepad = 0, button = 0; inputExtensions::getControllerButtonIndex(code, gamepad, button)) {
        throw std::invalid_argument(fmt::format("Looking for key {} in controller {}!?", engine::keyName(code),
                                                enumExtensions::toString(_controller)));
    }
    // For a gamepad a plain keyboard code is no error, just absent. Only the keyboard goes on to
    // add the key, which can invalidate iterators into keys().
    if (_controller != controllerId::keyboard_mouse) return nullptr;
    return _keys.emplace_back(std::make_shared<inputKey>(code));
}

inputDevice::keyPtr inputDevice::tryFind(KeyCode code) const {
    return first(_keys, [&](const inputKey& key) { return key.Code() == code; });
}

inputPtr inputDevice::tryFind(std::string_view name) const {
    return firstKeyOrAxis(*this, [&](const inputBase& input) { return input.name == name; });
}

inputPtr inputDevice::tryFindById(std::string_view id) const {
    return firstKeyOrAxis(*this, [&](const inputBase& input) { return stringTools::equalsAnyCase(input.id(), id); });
}

inputDevice::axisPtr inputDevice::tryFindAxisByIndex(int index) const {
    return first(_axes, [&](const inputAxis& axis) { return axis.AxisIndex() == index; });
}

// Gamepads above 4 hold no keys, so the answer for them is null.
inputDevice::keyPtr inputDevice::tryFindKeyByJoyIndex(int index) const {
    return first(_keys, [&](const inputKey& key) { return key.JoyIndex() == index; });
}

}  // namespace quern
