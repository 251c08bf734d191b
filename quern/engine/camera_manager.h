#pragma once

#include <array>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"

namespace quern {

/// Knows which camera draws each layer. It sees the cameras that were enabled at its last set-up, so call
/// `initialize` after adding or enabling one.
class cameraManager : public engine::Object {
public:
    using cameraTable = std::array<engine::Handle<engine::Camera>, engine::Layers::count>;

    /// None before `initialize` and after `dispose`.
    static inline engine::Handle<cameraManager> singleton;

    /// Creates the manager, or has the existing one read the cameras again.
    static void initialize();
    static void dispose();

    /// The camera of a layer, or none; creates the manager when there is none.
    static engine::Handle<engine::Camera> findBestCamera(const engine::SceneObject& sceneObject);
    static engine::Handle<engine::Camera> findBestCamera(int layer);
    /// The same, but the main camera when there is no manager.
    static engine::Handle<engine::Camera> tryFindBestCamera(int layer);

    cameraManager() { setupCameras(); }

    /// Of several cameras on a layer the last wins. A layer that none draws keeps the camera it had.
    void setupCameras();
    void disposeInstance();
    /// Throws for a layer outside 0..31.
    engine::Handle<engine::Camera> findBest(int layer) const;

    const std::vector<engine::Handle<engine::Camera>>& AllCameras() const { return _allCameras; }
    const cameraTable& CameraLookup() const { return _cameraLayerLookup; }

private:
    std::vector<engine::Handle<engine::Camera>> _allCameras;
    cameraTable _cameraLayerLookup;
};

}  // namespace quern
