#pragma once

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "quern/input/input_extensions.h"
#include "quern/input/input_pointer2.h"

namespace quern {

class inputBase;
class inputDevice;

using inputPtr = std::shared_ptr<inputBase>;
using inputList = std::vector<inputPtr>;
using devicePtr = std::shared_ptr<inputDevice>;

/// Turns fingers and the mouse into pointers and offers them to the handlers. It also lists the input devices.
/// Its owner calls `update` and `lateUpdate` every frame.
class inputManager : public engine::Object {
public:
    /// The newest manager; none after `dispose`.
    static inline Handle<inputManager> singleton;

    // As of the last `updateTime`.
    static inline int frameCount = 0;
    static inline double realTimeSinceStartup = 0;
    static inline float deltaTime = 0;

    static void dispose() { singleton = nullptr; }

    inputManager(bool keyboardMouse, int gamepads, bool touch);

    virtual void updateTime();
    virtual void update();
    virtual void lateUpdate() { updateTime(); }

    // Pointers

    /// Handlers are asked in the order in which they registered. A destroyed one drops out by itself.
    void registerHandler(const Handle<iPointerHandler2>& handler);
    void unregisterHandler(const Handle<iPointerHandler2>& handler);
    bool hasHandler(const Handle<iPointerHandler2>& handler) const {
        return std::ranges::count(_pointerHandlers, handler) > 0;
    }

    /// Offers the pointer to the handlers; true when one took it.
    virtual bool assignPointer(inputPointer2* pointer);
    /// Tells every handler that the pointer has gone.
    virtual void releasePointer(inputPointer2* pointer);

    /// While locked the pointers stand still. Unlocking releases them all.
    bool lockedUserInput() const { return _inputLocked; }
    void setLockedUserInput(bool locked);

    /// Every pointer made so far, the released ones too.
    const std::vector<Handle<inputPointer2>>& pointers() const { return _pointers; }
    /// How many are down, taken or not.
    int pointersActiveCount() const;
    /// Resets them all without telling the handlers.
    void resetPointers();
    /// Resets one and tells the handlers. Null is ignored.
    void removePointer(inputPointer2* pointer) { releasePointerInternal(pointer); }
    void releasePointerInternal(inputPointer2* pointer);
    /// The pointer that follows the touch's finger, or null.
    inputPointer2* getPointer(const engine::Touch& touch) const;
    /// An unused pointer, which is made when there is none.
    inputPointer2& getFreePointer();

    // The engine's own state

    static bool platformHasKeybardMouse();
    static bool isTouch() { return engine::Input::isTouchSupported(); }
    static bool hasMultiTouch() { return engine::Input::isMultiTouchEnabled(); }
    static bool isMouseOnScreen();
    static Vector2 getMouseScreenPosition2() { return engine::Input::mousePosition(); }
    static Vector3 getMouseScreenPosition3();
    static bool getKey(KeyCode code) { return engine::Input::isKeyHeld(code); }
    static bool getKeyDown(KeyCode code) { return engine::Input::wasKeyPressed(code); }
    static bool getKeyUp(KeyCode code) { return engine::Input::wasKeyReleased(code); }
    static bool getMouseButton(int index) { return engine::Input::isMouseHeld(index); }
    static bool getMouseButtonDown(int index) { return engine::Input::wasMousePressed(index); }
    static bool getMouseButtonUp(int index) { return engine::Input::wasMouseReleased(index); }
    static buttonState getKeyState(KeyCode code) { return inputExtensions::getButtonState(code); }
    static buttonState getMouseState(int index) { return getKeyState(inputExtensions::getMouseButton(index)); }

    // Devices

    /// Indexed by `controllerId`; a device that was not set up is null.
    const std::vector<devicePtr>& devices() const { return _devices; }
    const inputList& customInputs() const { return _customInputs; }

    void allocateDeviceList();
    void initializeKeyboardMouse();
    /// Sets up gamepads 1 to `count`; throws for a count outside 1..11.
    void initializeGamePads(int count);
    void initializeCustomInputs(inputList inputs) { _customInputs = std::move(inputs); }

    devicePtr getDevice(int controller) const;
    devicePtr getDevice(controllerId controller) const { return getDevice(static_cast<int>(controller)); }
    bool isConnected(controllerId controller) const;
    /// Connected, and named.
    bool isConnectedAndValid(controllerId controller) const;
    int numberOfConnectedAndValidDevices() const;
    /// Nothing for a gamepad that is not connected.
    std::optional<std::string> getName(controllerId controller) const;
    /// Steps round the list.
    controllerId getNextDevice(controllerId current, int direction) const;
    /// The same up to a connected device; `current` when there is no other.
    controllerId getNextConnectedDevice(controllerId current, int direction) const;

    /// Asks the engine which gamepads are connected.
    void updateDeviceNames();
    /// Takes the gamepads' present readings as their resting ones.
    void calibrateAllAxes();

    /// The key of that code; the keyboard gains one that it lacks.
    inputPtr getInput(KeyCode code) const;
    /// An input by its id, a key's name or a word such as "mouse_left"; throws for anything else.
    inputPtr getInput(std::string_view id) const;
    /// These search only the inputs that exist. `findInput` throws for an unknown id, the others give null.
    inputPtr findInput(KeyCode code) const;
    inputPtr findInput(std::string_view id) const;
    inputPtr tryFindInput(std::string_view id) const;

    /// Append what the player is using now: custom inputs first, then each device's.
    void allReceivingAxes(inputList& collection) const;
    void allReceivingKeys(inputList& collection) const;
    int allReceivingInputs(inputList& collection) const;

    bool enableTouch;

protected:
    /// The devices other than the keyboard.
    std::vector<devicePtr> gamepads() const;

private:
    void updatePointers();
    void updateTouch(const engine::Touch& touch);
    void updateMouse();
    void offer(inputPointer2& pointer);
    void freeStrayPointers();
    inputPointer2& addPointer();

    inputPtr getMouseInput(std::string_view id) const;
    void addReceivingCustomInputs(inputList& collection, std::optional<inputType> type) const;

    std::chrono::steady_clock::time_point _startupTime = std::chrono::steady_clock::now();
    bool _platformHasKeyboardMouse = platformHasKeybardMouse();
    bool _inputLocked = false;
    std::vector<std::unique_ptr<inputPointer2>> _ownedPointers;
    std::vector<Handle<inputPointer2>> _pointers;
    std::vector<devicePtr> _devices;
    inputList _customInputs;
    std::vector<Handle<iPointerHandler2>> _pointerHandlers;
};

}  // namespace quern
