/*
 * Combines up to two inputs into one value or button state, worked out from them at each call. The
 * state kept between calls for buffering is a used flag and the frame of the last press seen by
 * getBufferedState(). Reading XML goes through readInput(), which tries the given device before
 * the manager, and remapping goes through transfer(), which replaces gamepad inputs and leaves
 * others alone.
 */
#include "quern/input/input_mapping.h"

#include <fmt/format.h>

#include <cmath>

#include "quern/core/xml_node.h"

namespace quern {

namespace {

// The direction picks one key of a pair or one side of an axis; other inputs ignore it.
buttonState directedState(inputBase& input, bool asNegative) {
    if (const auto* keys = dynamic_cast<inputButtonAxis*>(&input)) {
        return inputExtensions::getButtonState(asNegative ? keys->NegativeButton : keys->PositiveButton);
    }
    if (auto* axis = dynamic_cast<inputAxis*>(&input)) {
        const float value = axis->getValue();
        // The wrong side counts as up: -0.7 is up when the positive side is asked for. Zero passes
        // for both sides, so that the last value is still weighed.
        if (asNegative ? value > 0 : value < 0) return buttonState::up;
        return inputAxis::GetButtonState(value, axis->LastValue(), asNegative);
    }
    return input.getButtonState();
}

inputPtr findNamedInput(const std::string& name, const xmlNode& element, const inputManager& manager,
                        const inputDevice* device) {
    if (name.empty()) return nullptr;
    if (inputPtr input = device ? device->tryFind(name) : nullptr) return input;
    // The manager throws by itself for names it cannot parse. The errors below cover a null
    // result, such as a joystick button that no device has.
    if (inputPtr input = manager.getInput(name)) return input;

    const std::string text = xmlNode(element).ToString();
    if (!device) throw std::runtime_error(fmt::format("Unrecognized input {} in node {}", name, text));
    throw std::runtime_error(
        fmt::format("Input \"{}\" not found in device {} in node {}", name, device->deviceName(), text));
}

}  // namespace

inputMapping::inputMapping(const xmlNode& element, const inputManager& manager, const inputDevice* device) {
    fromXml(element, manager, device);
}

// Axes are matched by axis index and buttons by joystick index. The controller test keeps the
// mouse's axes out, and a null source fails both casts and is returned as null.
inputPtr inputMapping::transfer(const inputPtr& sourceInput, const inputDevice& toDevice) {
    if (const auto* axis = dynamic_cast<inputAxis*>(sourceInput.get());
        axis && axis->controller >= controllerId::gamepad1) {
        return toDevice.tryFindAxisByIndex(axis->AxisIndex());
    }
    if (const auto* key = dynamic_cast<inputKey*>(sourceInput.get());
        key && inputExtensions::isJoystickButton(key->Code())) {
        return toDevice.tryFindKeyByJoyIndex(key->JoyIndex());
    }
    return sourceInput;
}

inputPtr inputMapping::readInput(const xmlNode& element, const inputManager& manager, const inputDevice* fromDevice) {
    if (element.hasAttribute("type")) throw std::runtime_error("Custom input methods are not yet supported.");

    const xmlAttribute& inputs = element.getAttribute("inputs");
    // One value names an input and two make a pair of keys, whose second value is passed ahead of
    // the first, so their order in the file matters. More than two give null.
    switch (inputs.values.size()) {
        case 0: throw std::runtime_error("No inputs found in node " + xmlNode(element).ToString());
        case 1: return findNamedInput(inputs.tryGetValue(0), element, manager, fromDevice);
        case 2:
            return std::make_shared<inputButtonAxis>(inputs.value(), inputExtensions::parseKey(inputs.tryGetValue(1)),
                                                     inputExtensions::parseKey(inputs.tryGetValue(0)));
        default: return nullptr;
    }
}

float inputMapping::value() const {
    const float first = primary ? primary->getValue() : 0;
    const float second = secondary ? secondary->getValue() : 0;
    // Strength ignores the sign, and a tie goes to the primary: 0.3 against -0.8 gives -0.8.
    const float stronger = std::abs(second) > std::abs(first) ? second : first;
    // The zone is a gate and does not rescale: with 0.1, a value of 0.05 gives 0 and 0.3 stays
    // 0.3. If the linked axis is at 0.5, the 0.05 passes unchanged.
    const bool counts =
        std::abs(stronger) > axisDeadZone || (linkedAxis && std::abs(linkedAxis->getValue()) > axisDeadZone);
    return counts ? stronger : 0;
}

buttonState inputMapping::stateOf(bool primaryAsNegative, bool secondaryAsNegative) const {
    const buttonState first = primary ? directedState(*primary, primaryAsNegative) : buttonState::up;
    // The secondary is asked when the primary is not down, and its state then replaces the
    // primary's entirely.
    return inputExtensions::toBool(first) || !secondary ? first : directedState(*secondary, secondaryAsNegative);
}

// Say a press comes while canUse is false and the threshold is 0.2. A call 0.15 seconds later with
// canUse true returns pressed and sets the flag, and the next call returns the plain state. It
// should also be called in the frame of the press, since that is where the flag of the previous
// press is cleared.
buttonState inputMapping::getBufferedState(bool canUse, float timeThreshold) {
    const buttonState now = state();
    const bool isPress = now == buttonState::pressed;
    // The exchange gives back the frame stored before, so the flag is cleared once per frame of a
    // press; a second call in that frame does not undo the first one's use.
    if (isPress && std::exchange(_lastFrameBuffered, inputManager::frameCount) != inputManager::frameCount)
        _usedFlag = false;

    if (!canUse || !(isPress || (!_usedFlag && timeSincePressed() <= timeThreshold))) return now;
    _usedFlag = true;
    return buttonState::pressed;
}

double inputMapping::lastTimePressed() const {
    return std::max(primary ? primary->lastTimePressed() : inputBase::never,
                    secondary ? secondary->lastTimePressed() : inputBase::never);
}

double inputMapping::timeSincePressed() const {
    // A missing primary counts as pressed immensely long ago, so the minimum picks the secondary,
    // and a mapping without inputs fails any ordinary time limit.
    const double first = primary ? primary->timeSincePressed() : std::numeric_limits<float>::max();
    return secondary ? std::min(first, secondary->timeSincePressed()) : first;
}

// An input without a counterpart becomes null, so moving back to the first device does not bring
// it back. The inversions and the dead zone stay.
void inputMapping::remapToDevice(const inputDevice& toDevice) {
    primary = transfer(primary, toDevice);
    secondary = transfer(secondary, toDevice);
}

void inputMapping::clear() {
    primary = secondary = nullptr;
    invertPrimary = invertSecondary = false;
}

void inputMapping::fromXml(const xmlNode& element, const inputManager& manager, const inputDevice* fromDevice) {
    // Assigned at once, so if the secondary then throws, the new primary is already in place
    // beside the old inversions.
    primary = readInput(element.findChild("primary"), manager, fromDevice);
    if (const xmlNode* second = element.tryFindChild("secondary")) secondary = readInput(*second, manager, fromDevice);
    invertPrimary = element.tryGetAttributeBool("invertPrimary", false);
    invertSecondary = element.tryGetAttributeBool("invertSecondary", false);
    // A missing attribute keeps the current dead zone, which is 0.1 for a mapping just constructed
    // from XML, whereas missing inversions are reset to false.
    axisDeadZone = element.tryGetAttributeFloat("deadZone", axisDeadZone);
}

xmlNode inputMapping::toXml() const {
    xmlNode element("action");
    if (invertPrimary) element.createAttribute("invertPrimary", true);
    if (invertSecondary) element.createAttribute("invertSecondary", true);
    if (primary && primary->type() == inputType::axis && !mathr::approximately(axisDeadZone, defaultDeadZone)) {
        element.createAttribute("deadZone", axisDeadZone);
    }
    // The input's own node is renamed after it is added, because fromXml finds the two children by
    // these names.
    if (primary) element.add(primary->toXml()).name = "primary";
    if (secondary) element.add(secondary->toXml()).name = "secondary";
    return element;
}

}  // namespace quern
