/*
 * Connects screens to the GUI controls: it offers them pointers, switches which of them can be
 * hit, and finds the name and transform behind a pressed one. The hit mask is one shared setting,
 * so a call that changes it replaces whatever the previous caller chose.
 */
#include "app/hubs/controls.h"

#include <algorithm>

#include "engine/platform/application.h"
#include "quern/core/utf8.h"
#include "quern/gui/control.h"
#include "quern/gui/gui_interfaces.h"

namespace tovemark {

using quern::control;

bool offerToControls(quern::inputPointer2& pointer) {
    // Topmost camera first: a control is hit where it is seen, also when a camera beneath draws the same layer.
    std::vector<quern::worldPointer> views = quern::worldPointer::forAllCameras(pointer);
    std::ranges::reverse(views);
    if (!control::assignPointer(views, engine::Application::isEditor())) return false;
    pointer.setState(quern::inputPointer2::guiInteraction);
    return true;
}

void allowAllControls() {
    control::hitMask = control::allLayers;
}

void blockAllControls() {
    control::hitMask = 0;
}

void allowOnlyControlsOn(std::string_view layer) {
    control::hitMask = engine::Layers::mask({layer});
}

// Compares with the full mask, so blocking all and allowing one layer both count as restricted.
bool allControlsAllowed() {
    return control::hitMask == control::allLayers;
}

std::string lowerCaseName(const quern::iGuiClickable& control) {
    return quern::utf8::toLower(control.Name());
}

engine::Handle<engine::Transform> transformOf(quern::iGuiClickable& control) {
    // The control must also be a component; the reference cast throws `std::bad_cast` otherwise.
    return &dynamic_cast<engine::Component&>(control).transform();
}

}  // namespace tovemark
