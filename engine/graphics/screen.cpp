#include "engine/graphics/screen.h"
#include "engine/scene/redraw.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float narrowestAspect = 4.0f / 3;
constexpr float widestAspect = 16.0f / 9;

PixelRect windowRect{0, 0, 1024, 768};
PixelRect screenRect = windowRect;

/// The largest rectangle of a shape in the middle of the window.
PixelRect fitInWindow(float aspect) {
    const int width = std::clamp(roundToInt(windowRect.height * aspect), 1, windowRect.width);
    const int height = std::clamp(roundToInt(windowRect.width / aspect), 1, windowRect.height);
    // A bar of a single pixel only shows that a size such as 1366x768 is rounded.
    if (windowRect.width - width <= 1 && windowRect.height - height <= 1) return windowRect;
    return {(windowRect.width - width) / 2, (windowRect.height - height) / 2, width, height};
}

/// The part of the window that the screen would take in the next scene.
PixelRect adoptedRect() {
    return fitInWindow(clamp(static_cast<float>(windowRect.width) / windowRect.height, narrowestAspect, widestAspect));
}

}  // namespace

int Screen::width() {
    return screenRect.width;
}

int Screen::height() {
    return screenRect.height;
}

Vector2 Screen::size() {
    return {width(), height()};
}

float Screen::aspect() {
    return size().x / size().y;
}

void Screen::setWindowSize(int width, int height) {
    redraw::mark();
    windowRect = {0, 0, std::max(width, 1), std::max(height, 1)};
}

void Screen::adoptWindowSize() {
    redraw::mark();
    screenRect = adoptedRect();
}

bool Screen::matchesWindow() {
    const PixelRect adopted = adoptedRect();
    return adopted.width == screenRect.width && adopted.height == screenRect.height;
}

PixelRect Screen::window() {
    return windowRect;
}

PixelRect Screen::areaInWindow() {
    return fitInWindow(aspect());
}

Vector2 Screen::fromWindow(Vector2 position) {
    const PixelRect area = areaInWindow();
    const Vector2 inArea{position.x - area.x, windowRect.height - position.y - area.y};
    return {inArea.x * (size().x / area.width), inArea.y * (size().y / area.height)};
}

}  // namespace engine
