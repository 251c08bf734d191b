#pragma once

#include <functional>

#include "engine/graphics/image.h"

namespace engine {
class Camera;
}

/// What the frame loop and the tools ask of the drawing side. Nothing touches OpenGL until something is drawn.
namespace engine::graphics {

/// What the last drawing of the scene cost.
struct Statistics {
    int drawCalls = 0;
    int vertices = 0;
    int renderers = 0;         ///< Counted once for each camera that drew them.
    double driverSeconds = 0;  ///< Time spent inside the driver's clear, upload and draw calls.
    int uploads = 0;           ///< Textures that were sent to the device, whole or in part.
    bool leftOut = false;      ///< Pictures still loading were left out or drawn at half size, so the next frame draws.
};

/// Notes when a frame begins, which the loading of pictures keeps within its time.
void beginFrame();
/// Starts decoding the pictures that the first picture shows, so that they are ready when it is drawn, and touches
/// the heap that the device's copies of them will take, until the next frame begins (`heap::Reserve`): a driver that
/// keeps pictures in the heap clears each new one. It touches neither the window nor the device, and may run on
/// another thread while nothing else uses the scene.
void preparePictures();
/// The drawing phase of a frame: sends view events and, if `draw`, draws every camera with its after-render calls.
/// Draws only when something has changed what is drawn since the last picture (`redraw::mark`); true when it drew.
bool runFrame(bool draw);
/// Calls `watcher` in every frame that was asked for a picture, once it has drawn one or decided that nothing changed,
/// for those who check that decision: the scene is then as it was drawn, or would have been. None by default and
/// after `reset`.
void watchFrames(std::function<void(bool drawn)> watcher);
/// Shows what was drawn. Does nothing without a window.
void present();
/// Waits until the driver has finished drawing, for those who measure a whole frame.
void finish();
/// Draws the scene as it is now, at the screen's size, and returns the opaque picture.
Image captureScreen();
/// The same through one camera alone, enabled or not, which must draw to the screen.
Image captureCamera(Camera& camera);
/// Without a window, the picture that the last frame drew and showed, as opaque as a capture; black before the first.
Image shownPicture();

const Statistics& statistics();

/// Forgets the caches and drawing state of an engine that has shut down.
void reset();

}  // namespace engine::graphics
