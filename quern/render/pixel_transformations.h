#pragma once

#include <array>
#include <vector>

#include "engine/graphics/camera.h"
#include "quern/core/point2.h"
#include "quern/geometry/value_types.h"

namespace engine {
enum class TextAnchor;
}

namespace quern {

/// How a length is turned into world units.
enum class PixelSizeMode {
    None = 0,            ///< Not at all: the present length stays.
    ScaleRelative = 1,   ///< Shrinks as the screen grows taller than the design.
    AspectRelative = 2,  ///< Grows as the screen grows wider than 4:3.
    AspectClamped = 3,   ///< The same, much faster, and never shrinking.
    ScreenRelative = 4,  ///< Pixels added to the screen's side.
    ScreenPercent = 5,   ///< A share of the screen's side.
    AbsolutePixels = 6,
};

/// The ratio between screen pixels and world units for one orthographic camera.
class PixelCameraSettings {
public:
    /// Without a camera, a pixel is a unit.
    PixelCameraSettings() = default;
    explicit PixelCameraSettings(engine::Handle<engine::Camera> camera) { setCamera(std::move(camera)); }

    const engine::Handle<engine::Camera>& Camera() const { return _pixelConvertCamera; }
    void setCamera(engine::Handle<engine::Camera> camera);

    /// Works the ratios out anew. When the camera is gone they stay as they were.
    void UpdateScale(point2 screensize);
    /// Whether the camera's size or the screen's height has changed since.
    bool NeedsUpdate() const;
    /// Works them out if need be.
    void Update();

    float PixelsToWorld(float pixels) const { return pixels * _pixelsToWorldRatio; }
    Vector2 PixelsToWorld(Vector2 pixels) const { return pixels * _pixelsToWorldRatio; }
    float WorldToPixels(float world) const { return world * _worldToPixelsRatio; }
    Vector2 WorldToPixels(Vector2 world) const { return world * _worldToPixelsRatio; }
    /// The world point at so many pixels from the screen's centre.
    Vector2 ScreenToWorld(Vector2 screenPosition) const;
    /// The nearest point of a grid of two pixels.
    Vector2 PixelSnapWorldVector(Vector2 vector) const;

private:
    engine::Handle<engine::Camera> _pixelConvertCamera;
    int _height = 0;
    float _size = 0;
    float _worldToPixelsRatio = 1;
    float _pixelsToWorldRatio = 1;
};

/// Relates screen pixels to the world units of each layer, and the screen to the design's 1024 by 768.
/// Pixel positions count from the screen's centre unless said otherwise.
class pixelTransformations : public engine::Object {
public:
    /// None before `initialize` and after `dispose`.
    static inline engine::Handle<pixelTransformations> singleton;

    /// Creates the instance, or has the existing one read the cameras and the screen again.
    static void initialize();
    static void dispose();

    pixelTransformations() { setup(); }

    /// Reads the cameras, then the screen.
    void setup();
    /// Of several cameras on a layer the last wins.
    void setupCameras();
    /// Reads the screen and updates every camera's ratios.
    void updateScale();
    void updateCameraSizes();
    /// Each frame: follows the cameras that have zoomed.
    void update();

    Vector2 screenSize() const { return _screenSize; }
    Vector2 screenSizeOver2() const { return _screenSize / 2; }
    /// Each side rounded down to an even number.
    point2 evenScreenSize() const;
    /// The screen's height over the design's.
    float cameraScale() const { return _screenSize.y / designSize.y; }
    /// The design's height, or width, over the screen's.
    float objectScale() const { return designSize.y / _screenSize.y; }
    float objectScaleX() const { return designSize.x / _screenSize.x; }
    /// 1 on a 4:3 screen, and more on wider ones.
    float aspectRatioScale() const { return extraAspect() + 1; }
    /// 0 up to 4:3, then rising steeply.
    float aspectRatioClamped() const;

    /// A layer outside 0..31 counts as 0. On a layer that no camera draws, a pixel is a unit.
    const PixelCameraSettings& getConverter(int layer) const;

    float pixelsToWorld(float pixels, int layer) const { return getConverter(layer).PixelsToWorld(pixels); }
    Vector2 pixelsToWorld(Vector2 pixels, int layer) const { return getConverter(layer).PixelsToWorld(pixels); }
    /// The same for pixels of the design.
    float pixelsToWorldRelative(float pixels, int layer) const { return pixelsToWorld(pixels, layer) * cameraScale(); }
    Vector2 pixelsToWorldRelative(Vector2 pixels, int layer) const {
        return pixelsToWorld(pixels, layer) * cameraScale();
    }
    float worldToPixels(float world, int layer) const { return getConverter(layer).WorldToPixels(world); }
    Vector2 worldToPixels(Vector2 world, int layer) const { return getConverter(layer).WorldToPixels(world); }
    /// These two take pixels from the bottom left corner.
    Vector2 ccreenToWorld(Vector2 screenPosition, int layer) const;
    Vector2 convertToScreenCentric(Vector2 pixelCoordinates) const { return pixelCoordinates - screenSizeOver2(); }
    /// The nearest point of a grid of two pixels.
    Vector2 pixelSnapWorldVector(Vector2 vector, int layer) const;

    /// A corner, the middle of a side or the centre of the screen.
    Vector2 getScreenPosition(engine::TextAnchor anchor) const;
    /// That point in world units from the camera's centre.
    Vector2 getWorldFromScreenAnchor(engine::TextAnchor anchor, Vector2 pixelOffset, int layer) const;

    /// The length `s` in world units; `x` tells whether it is horizontal. The mode `None` gives `orgSize`.
    float calculateScale(float s, float orgSize, PixelSizeMode mode, bool x, int layer) const;
    Vector2 calculatePosition(Vector2 pos, PixelSizeMode xMode, PixelSizeMode yMode, int layer) const;

private:
    static constexpr Vector2 designSize{1024, 768};

    float extraAspect() const { return _screenSize.x / _screenSize.y - designSize.x / designSize.y; }

    Vector2 _screenSize;
    std::vector<PixelCameraSettings> _settings;
    std::array<const PixelCameraSettings*, engine::Layers::count> _layerLookup{};  ///< Into `_settings`.
};

}  // namespace quern
