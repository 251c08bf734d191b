#pragma once

// The window that drawing goes to. It names SDL's window, so only the engine's own sources include it.

#include <filesystem>

struct SDL_Window;

namespace engine::graphics {

/// Asks SDL for the kind of surface that we draw on. Call it before the window is created.
void prepareWindow();
/// Draws into this window from now on. Throws when it has no OpenGL ES 3.
void attachWindow(SDL_Window* window);
/// Lets go of the window. Later drawing goes to a surface that is never shown.
void detachWindow();
/// Keeps the shaders that the driver builds in this folder, so that the next start takes them from there: a software
/// driver takes longer to build the first of them than to draw the first picture. Until the engine resets.
void keepProgramsIn(std::filesystem::path folder);

}  // namespace engine::graphics

namespace engine::device {

void prepareWindow();
void attachWindow(SDL_Window* window);
void detachWindow();

}  // namespace engine::device
