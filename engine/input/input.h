#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in one frame. Positions are screen points.
struct Touch {
    int fingerId = 0;  ///< The lowest number that was free when the finger went down.
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition;  ///< The movement since the last frame.

    bool isLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// What the player is doing. The answers hold still for a whole frame.
class Input {
public:
    /// Every finger that is down, oldest first; a lifted one stays for one more frame.
    /// The left mouse button counts as a finger.
    static const std::vector<Touch>& touches();
    /// Whether this frame sees the devices anew. In the frames that a long frame runs after its first to catch up,
    /// the finger's moves of that reading are spread out, and a finger that stands still there does so only because
    /// nobody has looked at it since.
    static bool isFresh();
    static int touchCount() { return static_cast<int>(touches().size()); }

    /// Throws for an index outside the list.
    static Touch touch(int index) { return touches().at(static_cast<std::size_t>(index)); }

    static bool isTouchSupported() { return true; }
    static bool isMultiTouchEnabled() { return true; }

    /// Where the first finger, or else the mouse, is or last was.
    static Vector2 mousePosition();

    /// Button 0 is also the first finger.
    static bool isMouseHeld(int button = 0);
    static bool wasMousePressed(int button = 0);
    static bool wasMouseReleased(int button = 0);

    /// Whether the release of button 0 in this frame was the system's doing and not the player's.
    static bool wasMouseCancelled();

    /// Held is true from the frame of the press up to the frame before the release.
    static bool isKeyHeld(KeyCode key);
    static bool wasKeyPressed(KeyCode key);
    static bool wasKeyReleased(KeyCode key);

    /// The text typed in this frame. Backspace is '\b' and return is '\n'.
    static const std::string& typedText();

    /// Reads "MouseX", "MouseY" (tenths of the pixels moved), "MouseZ", "MouseScroll" (wheel notches) or
    /// "Gamepad<1..11>Axis<1..10>" (-1..1). Throws for any other name.
    static float rawAxis(std::string_view name);

    /// The same, with a gamepad's jitter around the centre taken out.
    static float axis(std::string_view name);

    /// The names of the connected gamepads; the first is gamepad 1.
    static std::vector<std::string> gamepadNames();

    /// Gravity in the device's axes, in g; (0, -1, 0) without an accelerometer.
    static Vector3 acceleration();

    static bool hasGyroscope();
    static bool isGyroscopeEnabled();
    static void setGyroscopeEnabled(bool enabled);

    /// The turn from the device's axes to a world whose z is up; the identity unless the gyroscope is enabled.
    static Quaternion gyroscopeAttitude();
};

}  // namespace engine
