/*
 * Turns a held mouse button into a picked colour. Each frame, `onFrame` casts a ray from the
 * assigned camera through the pointer, and a hit on a listed source goes on to `pickFrom`, which
 * reads the palette at that point. Only an opaque sample changes the colour; a miss or a source
 * without a picture leaves the last one in place.
 */
#include "vantu/tools/color_picker.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/log.h"
#include "vantu/input_x.h"
#include "vantu/tools/canvas.h"

namespace vantu {
namespace {

constexpr float rayLength = 100;

}  // namespace

void ColorPickerManager::describe(TypeBuilder<ColorPickerManager>& type) {
    type.field("ColorPickerSource", &ColorPickerManager::ColorPickerSource)
        .field("AssignedUICamera", &ColorPickerManager::AssignedUICamera)
        .field("DefaultColor", &ColorPickerManager::DefaultColor)
        .action("SetDefaultColor", &ColorPickerManager::SetDefaultColor);
}

Handle<ColorPickerManager> ColorPickerManager::Instance() {
    static Handle<ColorPickerManager> instance;
    // An empty handle, at first or once the component is gone, leads to a new search.
    if (!instance) instance = engine::Scene::findComponent<ColorPickerManager>();
    if (!instance) engine::logError("ColorPickerManager Prefab not Found!!!");
    return instance;
}

bool ColorPickerManager::isSource(const Handle<Transform>& transf) const {
    return std::ranges::count(ColorPickerSource, transf) > 0;
}

void ColorPickerManager::AddNewPickerSource(const Handle<Transform>& transf) {
    if (!isSource(transf)) ColorPickerSource.push_back(transf);
}

void ColorPickerManager::onFrame() {
    if (!InputX::GetMouseButton(0)) return;
    if (!AssignedUICamera) {
        engine::logError("AssignedUICamera is null in ColorPickerManager!!!");
        return;
    }

    const auto hit = engine::Physics::raycast(AssignedUICamera->screenRay(engine::Input::mousePosition()), rayLength);
    if (hit && isSource(&hit->collider->transform())) pickFrom(hit->collider->transform(), hit->point);
}

void ColorPickerManager::pickFrom(const Transform& source, Vector3 point) {
    const auto renderer = source.sceneObject().getComponent<Renderer>();
    if (!renderer) {
        engine::logInfo("ColorPickerManager:: No Renderer in ColorSource '" + source.name() + "'");
        return;
    }
    const Handle<Texture> palette = pictureOf(*renderer);
    if (!palette) {
        engine::logInfo("ColorPickerManager:: No Texture Assigned in ColorSource Renderer '" + source.name() + "'");
        return;
    }

    const Vector3 local = source.inverseTransformPoint(point);
    // A unit quad spans -0.5 to 0.5 around its centre and a texture 0 to 1, so a local x of 0.25
    // reads at 0.75.
    const Color sample = palette->sampleBilinear(local.x + 0.5f, local.y + 0.5f);
    // Exactly 1 is asked for, so a blend with a see-through neighbour, say 0.9, keeps the former
    // colour.
    if (sample.a == 1) _colorOfLastValidHittedObject = sample;
}

}  // namespace vantu
