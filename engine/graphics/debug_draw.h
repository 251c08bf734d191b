#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

/// Lines for developers, in world space; gizmos are drawn with them too. Cameras show them only when asked to.
class DebugDraw {
public:
    struct Line {
        Vector3 start;
        Vector3 end;
        Color color;
        float duration = 0;  ///< Scaled seconds left; with 0 it lasts for one frame.
    };

    static void line(Vector3 start, Vector3 end, Color color = Color::white(), float duration = 0);
    static void ray(Vector3 start, Vector3 direction, Color color = Color::white(), float duration = 0);

    /// The lines that are alive, oldest first.
    static const std::vector<Line>& lines();
    static void clear();
    /// Off in the app.
    static void setShown(bool shown);

    /// For the frame loop: draws the lines through the camera that is drawing, if they are shown.
    static void draw();
    /// For the frame loop: drops the lines whose time is up.
    static void age(float seconds);
};

}  // namespace engine
