#pragma once

#include "engine/graphics/camera.h"

namespace quern {

/// How large sprites are on the layers that a camera draws.
struct spriteCameraSetting {
    static constexpr float defaultPixelsPerUnit = 32;

    static void describe(engine::TypeBuilder<spriteCameraSetting>& type) {
        type.field("PixelsPerUnit", &spriteCameraSetting::PixelsPerUnit)
            .field("ReferenceCamera", &spriteCameraSetting::ReferenceCamera);
    }

    spriteCameraSetting() = default;
    explicit spriteCameraSetting(engine::Handle<engine::Camera> camera) : ReferenceCamera(std::move(camera)) {}
    explicit spriteCameraSetting(float pixelsPerUnit, engine::Handle<engine::Camera> camera = {})
        : PixelsPerUnit(pixelsPerUnit), ReferenceCamera(std::move(camera)) {}

    /// World units for each texture pixel.
    float scale() const { return 1 / PixelsPerUnit; }

    float PixelsPerUnit = defaultPixelsPerUnit;
    engine::Handle<engine::Camera> ReferenceCamera;
};

using SpriteCameraSetting = spriteCameraSetting;

/// Gives the camera on its object a setting, in a scene without a resource collector.
class spriteCameraSettingComponent : public engine::Component {
public:
    static void describe(engine::TypeBuilder<spriteCameraSettingComponent>& type) {
        type.alias("Quern.Sprites.SpriteCameraSettingComponent")
            .field("Settings", &spriteCameraSettingComponent::Settings);
    }

    spriteCameraSetting Settings;
};

}  // namespace quern
