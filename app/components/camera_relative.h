#pragma once

#include "quern/engine/component_extended.h"

namespace tovemark {

/// Keeps its object at a place on the screen: `cameraRelative: [[0, 1], [72, -72]]` is 72 units in from the top left.
class cameraRelative : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<cameraRelative>& type);

    /// Moves the object there; its z stays. It does so by itself each time it is shown.
    void updatePosition();

    engine::Vector2 ViewportPosition{0.5f, 0.5f};  ///< (0, 0) is the bottom left, (1, 1) the top right.
    engine::Vector2 WorldOffset;
    engine::Vector2 PixelOffset;
    engine::Handle<engine::Camera> TargetCamera;  ///< The camera of its layer when none.
    bool UpdateEveryFrame = false;                ///< For a camera that moves.

private:
    void onEnable() override { updatePosition(); }
    /// Its camera may have woken after it.
    void onFirstFrame() override { updatePosition(); }
    void onLateFrame() override;
};

}  // namespace tovemark
