/*
 * Builds a table from layer to camera out of the cameras' culling masks and answers look-ups from
 * it. A file-local pointer owns the one shared instance, and callers reach it through `singleton`.
 */
#include "quern/engine/camera_manager.h"

#include <memory>

namespace quern {

using engine::Camera;
using engine::Handle;

namespace {

std::unique_ptr<cameraManager> instance;

}  // namespace

void cameraManager::initialize() {
    if (singleton) return singleton->setupCameras();
    // The constructor reads the cameras, so a new instance needs no further set-up.
    instance = std::make_unique<cameraManager>();
    singleton = instance.get();
}

void cameraManager::dispose() {
    if (singleton) singleton->disposeInstance();
    instance.reset();
}

Handle<Camera> cameraManager::findBestCamera(const engine::SceneObject& sceneObject) {
    return findBestCamera(sceneObject.layer());
}

Handle<Camera> cameraManager::findBestCamera(int layer) {
    if (!singleton) initialize();
    return singleton->findBest(layer);
}

Handle<Camera> cameraManager::tryFindBestCamera(int layer) {
    // Only a manager checks the layer; without one, a number out of range gives the main camera
    // too.
    return singleton ? singleton->findBest(layer) : Camera::main();
}

void cameraManager::setupCameras() {
    _allCameras = Camera::all();
    for (const auto& camera : _allCameras) {
        for (int layer = 0; layer < engine::Layers::count; ++layer) {
            if (camera->cullingMask().contains(layer)) _cameraLayerLookup[layer] = camera;
        }
    }
}

void cameraManager::disposeInstance() {
    _allCameras.clear();
    _cameraLayerLookup = {};
}

Handle<Camera> cameraManager::findBest(int layer) const {
    // Checked here because the array's index operator does no check of its own.
    if (layer < 0 || layer >= engine::Layers::count) {
        throw std::out_of_range("Layer must be between 0..31 inputed " + std::to_string(layer));
    }
    return _cameraLayerLookup[layer];
}

}  // namespace quern
