#pragma once

#include "engine/graphics/camera.h"
#include "quern/input/input_manager.h"

namespace quern {

struct inputDeviceInfo;

/// An input manager that also follows the wheel and the mouse's place in the world, and describes gamepads from files.
class inputManagerExtended : public inputManager {
public:
    static inline Handle<inputManagerExtended> singletonExtended;

    explicit inputManagerExtended(bool keyboardMouse = true, int gamepads = 4, bool touch = false);

    /// The mouse as `MainCamera` sees it, and its move in this frame.
    static Vector3 mouseWorld3() { return _mouseWorld; }
    static Vector2 mouseWorld2() { return _mouseWorld.xy(); }
    static Vector3 mouseDelta3() { return _mouseDelta; }
    static Vector2 mouseDelta2() { return _mouseDelta.xy(); }

    /// The notches that the wheel has turned in all.
    static float mouseScroll() { return _scroll; }
    static float mouseOldScroll() { return _oldScroll; }
    static float mouseScrollDelta() { return _scroll - _oldScroll; }
    /// This frame's turn, and its sign; 0 while the game cannot scroll.
    static float mouseScrollDeltaGame();
    static int mouseScrollStepGame();
    /// -1 or 1 when the wheel is more than a step from `lastStep`, which then catches up; else 0.
    static int mouseScrollStep(float& lastStep);

    void update() override;
    /// While `guiInteracting`, no handler gets a pointer.
    bool assignPointer(inputPointer2* pointer) override;
    virtual bool canScroll() const { return isMouseOnScreen() && !guiInteracting(); }
    virtual bool guiInteracting() const { return false; }

    /// This platform's list of device kinds, and the folder of their files.
    virtual std::string deviceListPath() const;
    virtual std::string devicesPath() const;
    /// The description of that kind which a gamepad already has, or null.
    std::shared_ptr<inputDeviceInfo> findDeviceInfo(std::string_view id) const;
    /// Describes each connected gamepad from its kind's file.
    void reloadDevices();

    Handle<engine::Camera> MainCamera;
    std::string mouseScrollAxisName = "MouseScroll";

private:
    static constexpr float _scrollStep = 1;
    static inline float _scroll = 0;
    static inline float _oldScroll = 0;
    static inline Vector3 _mouseWorld;
    static inline Vector3 _mouseDelta;

    std::shared_ptr<inputDeviceInfo> loadDeviceInfo(const std::string& id, const std::string& deviceName) const;
};

}  // namespace quern
