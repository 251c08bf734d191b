#pragma once

#include "quern/input/input_device.h"

namespace quern {

/// The inputs of one action.
class inputMapping {
public:
    static constexpr float defaultDeadZone = 0.1f;

    explicit inputMapping(inputPtr primary = nullptr, inputPtr secondary = nullptr)
        : primary(std::move(primary)), secondary(std::move(secondary)) {}
    /// The device's inputs of those names.
    inputMapping(std::string_view primary, std::string_view secondary, const inputDevice& device)
        : inputMapping(device.tryFind(primary), device.tryFind(secondary)) {}
    inputMapping(const xmlNode& element, const inputManager& manager, const inputDevice* device = nullptr);

    /// A gamepad's input as the same one on another device, or null when that has none. Other inputs stay.
    static inputPtr transfer(const inputPtr& sourceInput, const inputDevice& toDevice);
    /// The input that an element names, looked up in the device first. Throws for one that is unknown.
    static inputPtr readInput(const xmlNode& element, const inputManager& manager, const inputDevice* fromDevice);

    /// The stronger input's value; 0 in the dead zone.
    float value() const;
    /// The primary's state while that is held, else the secondary's.
    buttonState state() const { return stateOf(invertPrimary, invertSecondary); }
    buttonState statePositive() const { return stateOf(false, false); }
    buttonState stateNegative() const { return stateOf(true, true); }
    /// Delivers, once, a press of at most `timeThreshold` seconds ago that the caller could not use then.
    buttonState getBufferedState(bool canUse, float timeThreshold);
    double lastTimePressed() const;
    double timeSincePressed() const;
    /// Whether the last press has been delivered.
    bool used() const { return _usedFlag; }
    void setUsed(bool used) { _usedFlag = used; }

    void remapToDevice(const inputDevice& toDevice);
    void clear();
    void fromXml(const xmlNode& element, const inputManager& manager, const inputDevice* fromDevice);
    xmlNode toXml() const;

    std::any tag;  ///< Free for its owner.
    inputPtr primary;
    inputPtr secondary;
    bool invertPrimary = false;  ///< Held means pushed the negative way.
    bool invertSecondary = false;
    inputDevice::axisPtr linkedAxis;  ///< Its movement opens the dead zone too.
    float axisDeadZone = defaultDeadZone;

private:
    buttonState stateOf(bool primaryAsNegative, bool secondaryAsNegative) const;

    int _lastFrameBuffered = -1;
    bool _usedFlag = false;
};

}  // namespace quern
