#pragma once

#include <optional>
#include <vector>

#include "engine/math/quaternion.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// Feeds the input with what SDL reports of fingers, mouse, keyboard, gamepads and motion sensors.
class DeviceInput {
public:
    explicit DeviceInput(SDL_Window* window) : window_(window) {}

    /// Opens the gamepads and the motion sensors, the first time; what it opens, SDL closes when it quits. Looking for
    /// them takes SDL a few milliseconds, so the frame loop does it once the first picture is shown.
    void open();

    void handle(const SDL_Event& event);

    /// Reads the devices that have a state and no events, `seconds` after the last time.
    void poll(float seconds);
    /// The engine runs that many frames on what the devices told so far, before they are read again.
    static void serve(int frames);

private:
    void handleFinger(const SDL_Event& event) const;
    void handleMouseButton(const SDL_Event& event) const;
    void handleGamepad(const SDL_Event& event);
    void pollGamepads() const;
    void pollSensors(float seconds);
    Vector2 screenPointOfShare(Vector2 shareOfWindow) const;
    Vector2 screenPointOfMouse(int x, int y) const;

    SDL_Window* window_;
    bool isOpen_ = false;

    // SDL's instance ids.
    std::vector<int> gamepads_;
    std::optional<int> accelerometer_;
    std::optional<int> gyroscope_;

    std::optional<Quaternion> attitude_;
};

}  // namespace engine
