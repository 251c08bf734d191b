#include "engine/platform/open_display.h"

#include <SDL.h>

#include <cstdlib>

namespace engine {
namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

/// The drivers that show something where they are tried: left to itself, SDL falls back on one that shows nothing,
/// and the app would run unseen.
const char* visibleDrivers() {
    if (isSet("DISPLAY")) return isSet("WAYLAND_DISPLAY") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
    return isSet("WAYLAND_DISPLAY") ? "wayland,kmsdrm" : "kmsdrm";
}

}  // namespace

bool openDisplay() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, visibleDrivers());

    // The engine itself makes the mouse a finger and the first finger the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");

    return SDL_Init(SDL_INIT_VIDEO) == 0;
}

}  // namespace engine
