/*
 * Fits the app's window into a given area by cutting the side that is too long, and keeps the
 * full-screen choice in the preferences as 0 or 1.
 */
#include "engine/platform/window_shape.h"

#include <algorithm>
#include <cmath>

#include "engine/storage/preferences.h"

namespace engine::windowShape {

namespace {

constexpr float narrowest = 4.0f / 3;
constexpr float widest = 16.0f / 9;
constexpr const char* fullscreenKey = "Fullscreen";

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

Size windowedSize(int areaWidth, int areaHeight) {
    // Sides below 1 count as 1, which keeps zero out of the division.
    const Size area{std::max(areaWidth, 1), std::max(areaHeight, 1)};
    const float aspect = static_cast<float>(area.width) / static_cast<float>(area.height);
    // An area of 2560 by 1080 gives 1080 * 16 / 9 = 1920 wide; the minimum keeps rounding from
    // passing the area's edge.
    if (aspect > widest) return {std::min(rounded(static_cast<float>(area.height) * widest), area.width), area.height};
    if (aspect < narrowest) {
        return {area.width, std::min(rounded(static_cast<float>(area.width) / narrowest), area.height)};
    }
    return area;
}

bool prefersFullscreen() {
    return Preferences::getInt(fullscreenKey, 1) != 0;
}

void setPrefersFullscreen(bool fullscreen) {
    Preferences::setInt(fullscreenKey, fullscreen ? 1 : 0);
}

}  // namespace engine::windowShape
