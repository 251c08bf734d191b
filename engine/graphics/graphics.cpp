#include "engine/graphics/graphics.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/graphics/camera.h"
#include "engine/graphics/debug_draw.h"
#include "engine/graphics/device/driver_time.h"
#include "engine/graphics/device/program.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/stage.h"
#include "engine/graphics/window_surface.h"
#include "engine/platform/heap.h"
#include "engine/platform/workers.h"
#include "engine/scene/redraw.h"
#include "engine/scene/scene.h"

namespace engine::graphics {
namespace {

/// Stands in for the window when there is none, and takes screen captures.
struct HiddenScreen {
    device::GpuTexture pixels;
    device::Framebuffer framebuffer;

    Painter::Pass pass() {
        if (!pixels.exists() || pixels.width() != Screen::width() || pixels.height() != Screen::height()) {
            pixels.allocate(Screen::width(), Screen::height());
        }
        return {.framebuffer = framebuffer.attach(pixels), .viewport = {0, 0, Screen::width(), Screen::height()}};
    }

    Image read() {
        Image picture = framebuffer.read(Screen::width(), Screen::height());
        for (Color32& pixel : picture.pixels) pixel.a = 255;
        return picture;
    }
};

/// What frames draw into without a window, and apart from it what captures draw into, so that the picture that the
/// last frame showed stays to be read.
HiddenScreen shownScreen;
HiddenScreen hiddenScreen;

/// Whether what is being drawn is a frame's picture, which shows what drawing changes by itself, rather than a capture.
bool drawingFrame = false;

/// Told of every frame that was asked for a picture (`watchFrames`).
std::function<void(bool drawn)> frameWatcher;

/// The heap that the first picture's copies on the device are to take (`preparePictures`).
std::optional<heap::Reserve> deviceCopies;

void popPassesDownTo(std::size_t count) {
    while (Painter::instance().passCount() > count) Painter::instance().popPass();
}

/// Whether the camera's object has components whose after-render hooks may change the scene.
bool hasListeners(const Camera& camera) {
    constexpr std::size_t transformAndCamera = 2;
    return camera.sceneObject().components().size() > transformAndCamera;
}

void drawCamera(Camera& camera) {
    Painter& painter = Painter::instance();
    const std::size_t outerPasses = painter.passCount();
    if (camera.target()) painter.pushPass({.texture = camera.target()});
    painter.texturesShown.clear();

    if (camera.clearMode() == ClearMode::Color) painter.clear(camera.background());
    if (camera.clearMode() == ClearMode::Depth) painter.forgetDepth();
    painter.setView(camera.projection() * camera.worldToCamera());
    // What drawing itself changes, such as a text laid out anew, is in a frame's picture; what the hooks below change,
    // or those of an earlier camera, is not.
    const bool changedBefore = redraw::isPending();
    Stage::instance().draw(camera, painter);
    if (drawingFrame && !changedBefore) redraw::take();

    Immediate::setMaterial(nullptr);
    Immediate::setTransform(Matrix4::identity());
    DebugDraw::draw();
    camera.sceneObject().notify(&Component::onAfterRender);
    popPassesDownTo(outerPasses);
    if (camera.target()) {
        std::erase(painter.texturesShown, camera.target()->instanceId());
        camera.texturesShown = painter.texturesShown;
    }
}

/// Draws what the cameras see. True when a camera showed another's texture before that one drew into it, so that a
/// picture drawn again, in the order now known, would differ.
bool drawScene(const Painter::Pass& screen, bool surveyIsStale) {
    Painter& painter = Painter::instance();
    const std::size_t outerPasses = painter.passCount();
    const std::vector<Handle<Camera>> cameras = Camera::drawing();
    painter.statistics = {};
    device::DriverTime::seconds = 0;
    painter.pushPass(screen);
    const auto fillsScreen = [](const Handle<Camera>& camera) {
        return !camera->target() && camera->clearMode() == ClearMode::Color;
    };
    if (std::ranges::none_of(cameras, fillsScreen)) painter.clear(Color::black());

    for (const Handle<Camera>& camera : cameras) {
        if (!camera || !camera->isActiveAndEnabled()) continue;
        if (surveyIsStale) Stage::instance().survey();
        surveyIsStale = hasListeners(*camera);
        drawCamera(*camera);
    }
    popPassesDownTo(outerPasses);
    // A camera that showed another's texture before that one drew into it showed last frame's: the next picture draws
    // them in the order that this one found.
    const auto intoTextures = [](const Handle<Camera>& camera) { return camera && camera->target(); };
    const bool reordered = std::ranges::count_if(cameras, intoTextures) > 1 && Camera::drawing() != cameras;
    if (reordered) redraw::mark();
    painter.statistics.driverSeconds = device::DriverTime::seconds;
    return reordered;
}

void drawBars() {
    if (Screen::areaInWindow() == Screen::window()) return;
    Painter& painter = Painter::instance();
    painter.pushPass({.viewport = Screen::window()});
    painter.clear(Color::black());
    painter.popPass();
}

}  // namespace

void prepareWindow() {
    device::prepareWindow();
}

void attachWindow(SDL_Window* window) {
    device::attachWindow(window);
}

void detachWindow() {
    device::detachWindow();
}

void keepProgramsIn(std::filesystem::path folder) {
    device::Program::keepBuiltIn(std::move(folder));
}

bool runFrame(bool draw) {
    const bool asked = draw;
    deviceCopies.reset();
    popPassesDownTo(0);  // A hook that threw may have left its target pushed.
    Stage::instance().survey();
    const bool hooksRan = Stage::instance().sendViewEvents();

    draw = draw && redraw::take();

    // The frames of the loop spread the loading of a new screen's pictures; captures wait for all of them.
    Painter::instance().spreadsLoading = true;
    Painter::instance().leftOut = false;
    drawingFrame = true;
    if (draw && device::hasWindow()) {
        drawBars();
        drawScene({.viewport = Screen::areaInWindow()}, hooksRan);
    } else if (draw) {
        drawScene(shownScreen.pass(), hooksRan);
    }
    drawingFrame = false;
    Painter::instance().spreadsLoading = false;
    DebugDraw::age(Time::delta());
    Painter::instance().statistics.leftOut = Painter::instance().leftOut;
    if (Painter::instance().leftOut) redraw::mark();
    if (asked && frameWatcher) {
        // What the watcher draws must not change what the next frame decides.
        const bool pending = redraw::isPending();
        frameWatcher(draw);
        if (!pending) redraw::take();
    }
    return draw;
}

void watchFrames(std::function<void(bool drawn)> watcher) {
    frameWatcher = std::move(watcher);
}

void preparePictures() {
    Stage::instance().survey();
    std::size_t bytes = 0;
    for (const Handle<Camera>& camera : Camera::all()) {
        if (!camera || !camera->isActiveAndEnabled() || camera->target()) continue;
        const Painter::Pass screen{.viewport = Screen::areaInWindow(),
                                   .toClip = camera->projection() * camera->worldToCamera()};
        bytes += Stage::instance().preparePictures(*camera, Painter::detailWanted(screen));
    }
    deviceCopies.emplace(bytes);
}

void beginFrame() {
    Painter::instance().frameStart = Painter::threadSeconds();
    Painter::instance().sentLargePicture = false;
    // A helper that sleeps takes about as long to wake as the frame's hooks take to run: woken now, they meet a large
    // survey awake.
    if (Stage::instance().sharesOut()) Workers::instance().wake();
}

void present() {
    device::swapWindow();
}

void finish() {
    device::finish();
}

Image captureScreen() {
    // A capture has no next picture to put right one drawn in the wrong order.
    if (drawScene(hiddenScreen.pass(), true)) drawScene(hiddenScreen.pass(), true);
    return hiddenScreen.read();
}

Image shownPicture() {
    if (!shownScreen.pixels.exists()) return Image(Screen::width(), Screen::height(), Color32(0, 0, 0, 255));
    return shownScreen.read();
}

Image captureCamera(Camera& camera) {
    Painter& painter = Painter::instance();
    painter.pushPass(hiddenScreen.pass());
    painter.clear(Color::black());
    Stage::instance().survey();
    drawCamera(camera);
    painter.popPass();
    return hiddenScreen.read();
}

const Statistics& statistics() {
    return Painter::instance().statistics;
}

void reset() {
    frameWatcher = nullptr;
    popPassesDownTo(0);
    Painter::instance().statistics = {};
    Stage::instance().clear();
    DebugDraw::clear();
    DebugDraw::setShown(false);
    device::Program::keepBuiltIn({});
}

}  // namespace engine::graphics
