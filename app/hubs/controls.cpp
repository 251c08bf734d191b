#include "app/hubs/controls.h"

#include "engine/platform/application.h"
#include "quern/core/string_tools.h"
#include "quern/engine/camera_manager.h"
#include "quern/gui/control.h"

namespace tovemark {

using quern::control;

bool offerToControls(quern::inputPointer2& pointer) {
    if (!quern::cameraManager::singleton) quern::cameraManager::initialize();
    std::vector<quern::worldPointer> views;
    for (const auto& camera : quern::cameraManager::singleton->AllCameras()) {
        if (camera) views.emplace_back(&pointer, camera);
    }
    if (views.empty() || !control::assignPointer(views, engine::Application::isEditor())) return false;
    pointer.state = quern::pointerState::guiInteraction;
    return true;
}

void allowAllControls() {
    control::hitMask = -1;
}

void blockAllControls() {
    control::hitMask = 0;
}

void allowOnlyControlsOn(std::string_view layer) {
    control::hitMask = engine::Layers::mask({layer});
}

std::string lowerCaseName(const quern::iGuiClickable& control) {
    return quern::utf8::toLower(control.Name());
}

engine::Handle<engine::Transform> transformOf(quern::iGuiClickable& control) {
    return &dynamic_cast<engine::Component&>(control).transform();
}

}  // namespace tovemark
