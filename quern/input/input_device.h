#pragma once

#include "quern/input/input_device_info.h"
#include "quern/input/input_manager.h"
#include "quern/input/inputs.h"

namespace quern {

/// The keyboard with the mouse, or one gamepad. It owns its keys and axes.
class inputDevice {
public:
    using keyPtr = std::shared_ptr<inputKey>;
    using axisPtr = std::shared_ptr<inputAxis>;

    static constexpr int supportedDevices = 12;
    static constexpr int supportedGamepads = 11;
    static constexpr int keycodebindableGamepads = 4;  ///< The others have axes only.
    static constexpr int maxGamepadAxes = 10;
    static constexpr int maxGamepadButtons = 20;
    static constexpr std::string_view keyboardMouseName = "Keyboard Mouse";
    static constexpr std::string_view mouseXAxis = "MouseX";
    static constexpr std::string_view mouseYAxis = "MouseY";
    static constexpr std::string_view mouseZAxis = "MouseZ";

    /// "Gamepad1Axis2", "Axis2" and so on; they throw `std::out_of_range` for a number that no gamepad has.
    static std::string getAxisName(int gamepadIndex, int axisIndex);
    static std::string getAxisName(int axisIndex);
    static std::string getButtonName(int gamepadIndex, int buttonIndex);
    static std::string getButtonName(int buttonIndex);

    explicit inputDevice(controllerId controller,
                         const std::vector<std::string>& deviceNames = engine::Input::gamepadNames());

    /// Becomes that controller, with new inputs.
    void reInitialize(controllerId controller, const std::vector<std::string>& deviceNames);
    void setupKeyboardMouseInputs();
    void setupGamepadAxes();
    void setupGamepadKeycodes();
    /// A gamepad is connected when there is a name at its place.
    void updateDeviceName(const std::vector<std::string>& names);
    void updateDeviceName();

    controllerId controller() const { return _controller; }
    int gamepadIndex() const { return static_cast<int>(_controller); }
    const std::string& deviceName() const { return _deviceName; }
    bool connected() const { return _connected; }
    const std::vector<axisPtr>& axes() const { return _axes; }
    const std::vector<keyPtr>& keys() const { return _keys; }

    /// Describes its inputs; null takes the descriptions away.
    void setInfo(std::shared_ptr<inputDeviceInfo> info);
    void clearInfo();

    /// These append to the collection; a result is how many they added.
    int allInputs(inputList& collection) const;
    void allReceivingAxes(inputList& collection) const;
    void allReceivingKeys(inputList& collection) const;
    int allReceivingInputs(inputList& collection) const;
    inputPtr firstReceivingInput() const;

    /// The keyboard gains a key that it lacks. Throws for another gamepad's button.
    keyPtr getKey(KeyCode code);
    /// Null when there is none. Only ids are compared in any case.
    keyPtr tryFind(KeyCode code) const;
    inputPtr tryFind(std::string_view name) const;
    inputPtr tryFindById(std::string_view id) const;
    axisPtr tryFindAxisByIndex(int index) const;
    keyPtr tryFindKeyByJoyIndex(int index) const;

    std::shared_ptr<inputDeviceInfo> info;

private:
    controllerId _controller = controllerId::none;
    std::string _deviceName;
    bool _connected = false;
    std::vector<axisPtr> _axes;
    std::vector<keyPtr> _keys;
};

}  // namespace quern
