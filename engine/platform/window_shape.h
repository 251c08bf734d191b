#pragma once

namespace engine {

/// The app opens full screen, as on a tablet. F11 gives grown-ups a window in its place, and the preferences keep
/// their choice.
namespace windowShape {

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// The largest window between 4:3 and 16:9 that fits in an area of that size.
Size windowedSize(int areaWidth, int areaHeight);

/// Whether the app opens full screen; it does until a window has been chosen.
bool prefersFullscreen();
void setPrefersFullscreen(bool fullscreen);

}  // namespace windowShape
}  // namespace engine
