#pragma once

#include "engine/graphics/image.h"
#include "engine/math/vector.h"

namespace engine {

/// The screen as a scene sees it: pixels from the bottom left, between 4:3 and 16:9. It keeps its size while the
/// scene runs. The window shows it scaled to fit, with bars where the shapes differ.
class Screen {
public:
    static int width();
    static int height();
    static Vector2 size();
    /// Width over height.
    static float aspect();

    /// Tells the size of the window's drawable area, at the start and whenever it changes.
    static void setWindowSize(int width, int height);
    /// Gives the screen the largest allowed size that fits the window. Called only between scenes.
    static void adoptWindowSize();
    /// Whether the screen has the size that `adoptWindowSize` would give it now.
    static bool matchesWindow();

    /// The whole window, bars included.
    static PixelRect window();
    /// The part of the window that shows the screen.
    static PixelRect areaInWindow();
    /// The screen point under a window position, which counts pixels from the top left.
    static Vector2 fromWindow(Vector2 position);
};

}  // namespace engine
