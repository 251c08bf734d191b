#pragma once

// Everything that a player can press or tilt. Each input reads the engine at most once a frame.

#include <any>
#include <limits>
#include <memory>
#include <string>

#include "quern/input/input_extensions.h"

namespace quern {

struct inputInfo;
class xmlNode;

class inputBase {
public:
    /// The time of a press that has not happened.
    static constexpr double never = std::numeric_limits<double>::lowest();

    explicit inputBase(std::string name) : name(std::move(name)) {}
    virtual ~inputBase() = default;

    virtual std::string typeName() const = 0;
    /// What the input manager finds it by.
    virtual std::string id() const = 0;
    virtual inputType type() const = 0;
    virtual bool inverted() const { return false; }
    /// Throws `notSupportedError` unless it is an axis.
    virtual void setInverted(bool inverted);
    /// Whether the player is using it now.
    virtual bool isReceiving() { return inputExtensions::toBool(getButtonState()); }
    /// Reads the state afresh; use `getButtonState`.
    virtual buttonState sampleState() = 0;
    virtual float getValue() { return inputExtensions::toBool(getButtonState()) ? 1 : 0; }
    virtual xmlNode toXml() const = 0;

    /// The state in this frame.
    buttonState getButtonState();
    /// By the input manager's clock. Only presses in frames in which somebody asked for the state count.
    double lastTimePressed();
    double timeSincePressed();

    std::string name;
    std::shared_ptr<inputInfo> info;
    std::any tag;  ///< Free for its owner.
    controllerId controller = controllerId::none;

protected:
    /// True once a frame for each record.
    static bool startsFrame(int& recordedFrame);

private:
    int _sampledFrame = -1;
    double _lastTimePressed = never;
    buttonState _state = buttonState::up;
};

/// A key, a mouse button or a gamepad button.
class inputKey : public inputBase {
public:
    /// Without a name it takes the key's.
    explicit inputKey(KeyCode code, std::string name = {});

    KeyCode Code() const { return _keyCode; }
    /// Its number on gamepad 1 to 4, or -1.
    int JoyIndex() const { return _joyIndex; }

    std::string typeName() const override { return "key"; }
    std::string id() const override { return engine::keyName(_keyCode); }
    inputType type() const override { return inputType::key; }
    buttonState sampleState() override { return inputExtensions::getButtonState(_keyCode); }
    xmlNode toXml() const override;

private:
    KeyCode _keyCode;
    int _joyIndex = -1;
};

/// One of the engine's named axes.
class inputAxis : public inputBase {
public:
    static inline float minimumRecievingDelta = 0.15f;  ///< Beyond this it is in use.
    static inline float minimumButtonDelta = 0.5f;      ///< Beyond this it is held.

    inputAxis(controllerId controllerId, int axisIndex, std::string axisId, std::string name);

    /// Two readings judged as a button that is held in either direction, or in one.
    static buttonState GetButtonState(float input, float lastinput);
    static buttonState GetButtonState(float input, float lastinput, bool asNegative);
    /// Bends a mouse reading so that fast moves count for more.
    static float MouseAxisCurve(float axis, float accelleration, float sensitivity);
    static float MouseAxisCurve(float axis, float sensitivity);

    int AxisIndex() const { return _axisIndex; }
    float LastValue() const { return _lastValue; }
    float DeltaValue();
    /// The engine's readings, without offset and inversion.
    float GetRawValue() const;
    float GetRawValueFiltered() const;
    /// Sets `Offset` so that it cancels the present reading, which snaps to -1, 0 or 1 within the margin.
    void Recalibrate(float margin = 0.2f);

    std::string typeName() const override { return "axis"; }
    std::string id() const override { return _id; }
    inputType type() const override { return inputType::axis; }
    bool inverted() const override { return _inverted; }
    void setInverted(bool inverted) override { _inverted = inverted; }
    bool isReceiving() override;
    buttonState sampleState() override;
    float getValue() override;
    xmlNode toXml() const override;

    float Offset = 0;

private:
    std::string _id;
    int _axisIndex;
    float _value = 0;
    float _lastValue = 0;
    bool _inverted = false;
    int _valueFrame = -1;
};

/// Two keys that act as one axis. Its state is that of the positive key.
class inputButtonAxis : public inputBase {
public:
    explicit inputButtonAxis(std::string name, KeyCode positiveButton = KeyCode::None,
                             KeyCode negativeButton = KeyCode::None)
        : inputBase(std::move(name)), PositiveButton(positiveButton), NegativeButton(negativeButton) {}

    std::string typeName() const override { return "axis"; }
    std::string id() const override { return name; }
    inputType type() const override { return inputType::dualKey; }
    bool isReceiving() override;
    buttonState sampleState() override { return inputExtensions::getButtonState(PositiveButton); }
    float getValue() override;
    xmlNode toXml() const override;

    KeyCode PositiveButton;
    KeyCode NegativeButton;

private:
    float _value = 0;
    int _valueFrame = -1;
};

}  // namespace quern
