#pragma once

#include "quern/engine/component_extended.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace tovemark {

/// The back button of a running level, for a game that reads the first finger itself and lends it a camera.
class LabButton : public engine::Component {
public:
    static void describe(engine::TypeBuilder<LabButton>& type);

    engine::Handle<engine::SceneObject> Sender;  ///< The level board's object.
    engine::Handle<engine::Collider> BtnCollider;
    engine::Handle<engine::Camera> MainCam;  ///< Without one it does nothing.

private:
    void onFrame() override;
};

}  // namespace tovemark
