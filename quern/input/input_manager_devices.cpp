// The input manager's list of devices, and the lookups across them.

#include <fmt/format.h>

#include "engine/platform/log.h"
#include "quern/core/not_implemented.h"
#include "quern/core/string_tools.h"
#include "quern/input/input_device.h"
#include "quern/input/input_manager.h"

namespace quern {

using stringTools::equalsAnyCase;
using stringTools::startsWithAnyCase;

namespace {

// Ids that begin with this, in any letter case, are read by getMouseInput, which cuts off exactly
// this many characters before it looks at the rest.
constexpr std::string_view mousePrefix = "mouse";

[[noreturn]] void throwInvalidId(std::string_view id) {
    throw std::invalid_argument(fmt::format("Input id \"{}\" is invalid!", id));
}

}  // namespace

// Reserving changes the capacity but not the size, so the list still counts as empty afterwards
// and a repeated call does no harm to devices already in it.
void inputManager::allocateDeviceList() {
    _devices.reserve(inputDevice::supportedDevices);
}

// Slot 0 belongs to the keyboard and mouse, and slot n to gamepad n, so a controllerId doubles as
// an index into the list. The resize happens just for an empty list, which keeps gamepads that
// were set up earlier.
void inputManager::initializeKeyboardMouse() {
    allocateDeviceList();
    if (_devices.empty()) _devices.resize(1);

    devicePtr& device = _devices.front();
    // A device of the right kind that already has keys is kept, so pointers to it held elsewhere
    // still match the one in the list.
    if (device && device->controller() == controllerId::keyboard_mouse && !device->keys().empty()) return;
    device = std::make_shared<inputDevice>(controllerId::keyboard_mouse);
}

// Fills slots 1 to count and grows the list when needed, but does not shrink it: a call with 2
// after one with 4 leaves slots 3 and 4 as they were. Slot 0 may still be null afterwards, which
// is why the loops over the list test each pointer.
void inputManager::initializeGamePads(int count) {
    if (count <= 0) throw std::invalid_argument("Number of gamepads must be > 0");
    if (count > inputDevice::supportedGamepads) {
        throw std::invalid_argument(fmt::format("Max supported gamepads are {}.", inputDevice::supportedGamepads));
    }

    allocateDeviceList();
    // One slot more than the gamepads, because of slot 0: for a count of 4 the list must hold 5.
    if (std::ssize(_devices) <= count) _devices.resize(count + 1);

    const auto names = engine::Input::gamepadNames();
    for (int number = 1; number <= count; ++number) {
        const auto controller = static_cast<controllerId>(number);
        devicePtr& device = _devices[number];
        if (!device) device = std::make_shared<inputDevice>(controller, names);
        // A device with another id is set up again in place rather than replaced, so those who
        // share the pointer go on seeing the device in this slot.
        if (device->controller() != controller) device->reInitialize(controller, names);
    }
}

// Null slots are left out, so callers can use each result without a test. The position in the
// result is not the controller number, as gaps close up.
std::vector<devicePtr> inputManager::gamepads() const {
    std::vector<devicePtr> found;
    for (const devicePtr& device : _devices) {
        if (device && device->controller() != controllerId::keyboard_mouse) found.push_back(device);
    }
    return found;
}

// Null stands both for an index outside the list and for a slot that has no device yet.
devicePtr inputManager::getDevice(int controller) const {
    return controller >= 0 && controller < std::ssize(_devices) ? _devices[controller] : nullptr;
}

bool inputManager::isConnected(controllerId controller) const {
    const devicePtr device = getDevice(controller);
    return device && device->connected();
}

bool inputManager::isConnectedAndValid(controllerId controller) const {
    // The connection test has to come first, as it also proves that the pointer used after it is
    // not null.
    return isConnected(controller) && !getDevice(controller)->deviceName().empty();
}

// Slot 0 counts as one as soon as the list has entries, without being asked; gamepads must be
// connected and have a name. With valid gamepads in slots 1 and 3 the result is 3.
int inputManager::numberOfConnectedAndValidDevices() const {
    int count = _devices.empty() ? 0 : 1;
    for (int i = 1; i < std::ssize(_devices); ++i) count += isConnectedAndValid(static_cast<controllerId>(i));
    return count;
}

std::optional<std::string> inputManager::getName(controllerId controller) const {
    // Answered before the connection test, so this name is available even when slot 0 is not set
    // up.
    if (controller == controllerId::keyboard_mouse) return std::string(inputDevice::keyboardMouseName);
    if (!isConnected(controller)) return std::nullopt;
    return getDevice(controller)->deviceName();
}

// Steps through the slots whether or not they are connected. A step past either end lands on the
// opposite end, however far it overshoots: with 5 slots, 4 plus 1 gives 0, 0 minus 1 gives 4, and
// 3 plus 4 gives 0 too.
controllerId inputManager::getNextDevice(controllerId current, int direction) const {
    if (_devices.empty()) return current;

    const auto last = std::ssize(_devices) - 1;
    const auto next = static_cast<std::ptrdiff_t>(current) + direction;
    return static_cast<controllerId>(next < 0 ? last : (next > last ? 0 : next));
}

// Goes one slot at a time for at most one full round, so it ends even when nothing is connected.
// It then returns the id it was given, which therefore does not prove a connection.
controllerId inputManager::getNextConnectedDevice(controllerId current, int direction) const {
    controllerId candidate = current;
    for (std::size_t tried = 0; tried < _devices.size(); ++tried) {
        // The direction is cut down to a single step so that no slot is jumped over; 0 counts as
        // forward.
        candidate = getNextDevice(candidate, direction < 0 ? -1 : 1);
        if (isConnected(candidate)) return candidate;
    }
    return current;
}

void inputManager::updateDeviceNames() {
    const auto names = engine::Input::gamepadNames();
    for (const devicePtr& gamepad : gamepads()) gamepad->updateDeviceName(names);
}

void inputManager::calibrateAllAxes() {
    if (_devices.empty()) return engine::logInfo("No devices to calibrate.");

    // The mouse has axes as well, but gamepads() leaves its device out, so those are not
    // recalibrated.
    for (const devicePtr& gamepad : gamepads()) {
        for (const auto& axis : gamepad->axes()) axis->Recalibrate();
    }
}

// Joystick codes are searched for on all devices and give null when none has them. Other codes go
// straight to the keyboard's device, which must exist.
inputPtr inputManager::getInput(KeyCode code) const {
    if (inputExtensions::isJoystickButton(code)) return findInput(code);

    const devicePtr keyboard = getDevice(controllerId::keyboard_mouse);
    if (!keyboard) throw std::logic_error("Keyboard Mouse is not setup.");
    return keyboard->getKey(code);
}

// Resolves from the most specific to the most general: an exact id of a device or custom input,
// then the known prefixes, then a key name. A custom input can therefore have an id that starts
// with "mouse" and still be found.
inputPtr inputManager::getInput(std::string_view id) const {
    if (inputPtr known = tryFindInput(id)) return known;

    if (startsWithAnyCase(id, "joystick") || startsWithAnyCase(id, "gamepad")) throw notImplementedError();
    if (startsWithAnyCase(id, "axis")) throw std::invalid_argument(fmt::format("Axis on which device? id \"{}\".", id));
    if (startsWithAnyCase(id, mousePrefix)) return getMouseInput(id);

    const KeyCode code = engine::parseKeyName(id).value_or(KeyCode::None);
    // A name that cannot be parsed and one that means no key end up here alike.
    if (code == KeyCode::None) throwInvalidId(id);
    return getInput(code);
}

// Accepts a digit or axis letter right after the prefix, as in "mouse0" or "mouseX", or a word
// after one separating character, as in "mouse_left".
inputPtr inputManager::getMouseInput(std::string_view id) const {
    const devicePtr mouse = getDevice(controllerId::keyboard_mouse);
    if (!mouse) throw std::logic_error(fmt::format("Keyboard Mouse is not setup. Can't read input id \"{}\".", id));

    const std::string_view rest = id.substr(mousePrefix.size());
    if (rest.empty()) throwInvalidId(id);

    if (rest.size() == 1) {
        const int button = stringTools::toDigit(rest.front());
        if (button >= engine::mouseButtonCount) {
            throw std::invalid_argument(fmt::format("Mouse button {} is not supported (from 0-6)", button));
        }
        // A negative result from toDigit means that the character was no digit, and the axis
        // letters are tried next.
        if (button >= 0) return getInput(KeyCode::Mouse0 + button);
        if (equalsAnyCase(rest, "x")) return mouse->axes().at(0);
        if (equalsAnyCase(rest, "y")) return mouse->axes().at(1);
        if (equalsAnyCase(rest, "z")) return mouse->axes().at(2);
    }

    // Drops one character whatever it is, so "mouse left" and "mouse_left" both give "left". The
    // rest is not empty here, which keeps substr in range; an unknown single letter leaves an
    // empty word and ends in the throw below.
    const std::string_view word = rest.substr(1);
    if (equalsAnyCase(word, "left")) return getInput(KeyCode::Mouse0);
    if (equalsAnyCase(word, "right")) return getInput(KeyCode::Mouse1);
    if (equalsAnyCase(word, "middle")) return getInput(KeyCode::Mouse2);
    if (equalsAnyCase(word, "scroll")) return mouse->axes().at(2);
    throwInvalidId(id);
}

// The first device in slot order wins. Unlike the overload for ids, this one reports a miss with
// null.
inputPtr inputManager::findInput(KeyCode code) const {
    for (const devicePtr& device : _devices) {
        if (auto key = device ? device->tryFind(code) : nullptr) return key;
    }
    return nullptr;
}

inputPtr inputManager::findInput(std::string_view id) const {
    if (inputPtr known = tryFindInput(id)) return known;
    throw std::invalid_argument(fmt::format("Couldn't find input \"{}\"!", id));
}

// Devices are asked before the custom inputs, so a custom input with the same id as a device's
// input is hidden by it.
inputPtr inputManager::tryFindInput(std::string_view id) const {
    for (const devicePtr& device : _devices) {
        if (auto input = device ? device->tryFindById(id) : nullptr) return input;
    }
    for (const inputPtr& input : _customInputs) {
        if (input && input->id() == id) return input;
    }
    return nullptr;
}

// Without a type, inputs of each type are taken. The collection is added to and not cleared, and
// the three callers run this first, so custom inputs come ahead of those from devices.
void inputManager::addReceivingCustomInputs(inputList& collection, std::optional<inputType> type) const {
    for (const inputPtr& input : _customInputs) {
        if (input && (!type || input->type() == type) && input->isReceiving()) collection.push_back(input);
    }
}

void inputManager::allReceivingAxes(inputList& collection) const {
    addReceivingCustomInputs(collection, inputType::axis);
    for (const devicePtr& device : _devices) {
        if (device) device->allReceivingAxes(collection);
    }
}

void inputManager::allReceivingKeys(inputList& collection) const {
    addReceivingCustomInputs(collection, inputType::key);
    for (const devicePtr& device : _devices) {
        if (device) device->allReceivingKeys(collection);
    }
}

int inputManager::allReceivingInputs(inputList& collection) const {
    const auto before = collection.size();
    addReceivingCustomInputs(collection, std::nullopt);
    for (const devicePtr& device : _devices) {
        if (device) device->allReceivingInputs(collection);
    }
    // The difference leaves out what the caller's collection already held: 2 entries before and 5
    // after give 3.
    return static_cast<int>(collection.size() - before);
}

}  // namespace quern
