/*
 * Converts between screen pixels and world units, separately for each camera. One shared
 * pixelTransformations holds a converter per camera and a table from layer to converter, so
 * callers name a layer and get the scale of the camera that shows it. setup must run again when
 * cameras come, go or change their culling masks, since update only refreshes the scales of the
 * converters it has.
 */
#include "quern/render/pixel_transformations.h"

#include <memory>

#include "engine/graphics/screen.h"
#include "engine/scene/transform.h"

namespace quern {

using engine::Screen;

namespace {

constexpr float clampedAspectGain = 15.000006f;

std::unique_ptr<pixelTransformations> instance;

point2 screenPixels() {
    return {Screen::width(), Screen::height()};
}

}  // namespace

void PixelCameraSettings::setCamera(engine::Handle<engine::Camera> camera) {
    _pixelConvertCamera = std::move(camera);
    UpdateScale(screenPixels());
}

void PixelCameraSettings::UpdateScale(point2 screensize) {
    if (!_pixelConvertCamera) return;

    _height = screensize.y;
    _size = _pixelConvertCamera->orthographicSize();
    // Half the screen's height matches the camera's orthographic size. At 1080 pixels and a size
    // of 5 that is 540 / 5 = 108 pixels to a unit. The whole-number half drops an odd pixel.
    const int halfHeight = _height / 2;
    _worldToPixelsRatio = static_cast<float>(halfHeight) / _size;
    _pixelsToWorldRatio = _size / static_cast<float>(halfHeight);
}

bool PixelCameraSettings::NeedsUpdate() const {
    if (!_pixelConvertCamera) return false;
    // The width is not compared, because the ratios depend on the height alone.
    return !mathr::approximately(_pixelConvertCamera->orthographicSize(), _size) || _height != Screen::height();
}

void PixelCameraSettings::Update() {
    if (NeedsUpdate()) UpdateScale(screenPixels());
}

Vector2 PixelCameraSettings::ScreenToWorld(Vector2 screenPosition) const {
    // Expects pixels counted from the screen's centre. Without a camera the world's origin is the
    // centre.
    const Vector2 center = _pixelConvertCamera ? _pixelConvertCamera->transform().position().xy() : Vector2{};
    return center + PixelsToWorld(screenPosition);
}

Vector2 PixelCameraSettings::PixelSnapWorldVector(Vector2 vector) const {
    // Snaps to an even number of pixels: 5.4 pixels halve to 2.7, round to 3 and end as 6.
    const Vector2 pairs = WorldToPixels(vector) / 2;
    return PixelsToWorld(Vector2{mathr::round(pairs.x), mathr::round(pairs.y)} * 2);
}

void pixelTransformations::initialize() {
    // A repeated call keeps the object but rebuilds its cameras and scales, so references from
    // getConverter do not outlive it.
    if (singleton) return singleton->setup();
    instance = std::make_unique<pixelTransformations>();
    singleton = instance.get();
}

void pixelTransformations::dispose() {
    instance.reset();
}

void pixelTransformations::setup() {
    setupCameras();
    updateScale();
}

void pixelTransformations::setupCameras() {
    _settings.clear();
    for (const auto& camera : engine::Camera::all()) _settings.emplace_back(camera);

    _layerLookup = {};
    // The table points into _settings, so it is filled only after that vector has stopped growing.
    // If two cameras show a layer, the later one gets it.
    for (const PixelCameraSettings& settings : _settings) {
        for (int layer = 0; layer < engine::Layers::count; ++layer) {
            if (settings.Camera()->cullingMask().contains(layer)) _layerLookup[layer] = &settings;
        }
    }
}

void pixelTransformations::updateScale() {
    // calculateScale reads this stored size for its screen modes, and update does not renew it.
    _screenSize = Screen::size();
    updateCameraSizes();
}

void pixelTransformations::updateCameraSizes() {
    if (_settings.empty()) setupCameras();
    for (PixelCameraSettings& settings : _settings) settings.UpdateScale(screenPixels());
}

void pixelTransformations::update() {
    for (PixelCameraSettings& settings : _settings) settings.Update();
}

point2 pixelTransformations::evenScreenSize() const {
    // Whole-number division drops an odd pixel: 1081 becomes 1080.
    return screenPixels() / 2 * 2;
}

float pixelTransformations::aspectRatioClamped() const {
    // A negative extra aspect counts as 0, and AspectClamped then gives its value back unchanged.
    return mathr::max(extraAspect(), 0.0f) * clampedAspectGain;
}

const PixelCameraSettings& pixelTransformations::getConverter(int layer) const {
    static const PixelCameraSettings oneToOne;
    // A layer out of range uses the entry of layer 0. A layer that no camera shows gets the shared
    // converter without a camera.
    const PixelCameraSettings* settings = _layerLookup[layer >= 0 && layer < engine::Layers::count ? layer : 0];
    return settings ? *settings : oneToOne;
}

Vector2 pixelTransformations::ccreenToWorld(Vector2 screenPosition, int layer) const {
    return getConverter(layer).ScreenToWorld(convertToScreenCentric(screenPosition));
}

Vector2 pixelTransformations::pixelSnapWorldVector(Vector2 vector, int layer) const {
    return getConverter(layer).PixelSnapWorldVector(vector);
}

Vector2 pixelTransformations::getScreenPosition(engine::TextAnchor anchor) const {
    // The nine anchors are numbered in reading order.
    const int index = static_cast<int>(anchor);
    if (!mathr::inRange(index, 0, 8)) return {};

    const Vector2 half = screenSizeOver2();
    // The column gives -1, 0 or 1 from left to right and the row 1, 0 or -1 from top to bottom.
    // Index 5 has column 2 and row 1, so it is the middle of the right side.
    return {static_cast<float>(index % 3 - 1) * half.x, static_cast<float>(1 - index / 3) * half.y};
}

Vector2 pixelTransformations::getWorldFromScreenAnchor(engine::TextAnchor anchor, Vector2 pixelOffset,
                                                       int layer) const {
    return pixelsToWorld(getScreenPosition(anchor) + pixelOffset, layer);
}

float pixelTransformations::calculateScale(float s, float orgSize, PixelSizeMode mode, bool x, int layer) const {
    const float side = x ? _screenSize.x : _screenSize.y;
    switch (mode) {
        case PixelSizeMode::ScaleRelative: return objectScale() * s;
        case PixelSizeMode::AspectRelative: return aspectRatioScale() * s;
        case PixelSizeMode::AspectClamped: return aspectRatioClamped() * s + s;
        // Here s is a margin in pixels: on a side of 1920, -20 gives 1900 pixels. ScreenPercent
        // takes a fraction instead, so 0.5 gives 960.
        case PixelSizeMode::ScreenRelative: return pixelsToWorld(side + s, layer);
        case PixelSizeMode::ScreenPercent: return pixelsToWorld(side * s, layer);
        case PixelSizeMode::AbsolutePixels: return pixelsToWorld(s, layer);
        default: return orgSize;
    }
}

Vector2 pixelTransformations::calculatePosition(Vector2 pos, PixelSizeMode xMode, PixelSizeMode yMode,
                                                int layer) const {
    // The position is also passed as the original size, so None returns it as it is.
    return {calculateScale(pos.x, pos.x, xMode, true, layer), calculateScale(pos.y, pos.y, yMode, false, layer)};
}

}  // namespace quern
