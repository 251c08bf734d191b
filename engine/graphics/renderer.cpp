/*
 * Manages a renderer's material and its place among the shown, marking a redraw wherever the
 * picture may change. Enabling counts it on its transform and adds it to the stage; disabling
 * takes it off the count.
 */
#include "engine/graphics/renderer.h"

#include <utility>

#include "engine/graphics/stage.h"
#include "engine/scene/redraw.h"
#include "engine/scene/transform.h"

namespace engine {

void Renderer::describe(TypeBuilder<Renderer>& type) {
    type.field("material", &Renderer::material_)
        .field("color", &Renderer::color_)
        .field("order", &Renderer::sortingOrder_);
}

void Renderer::setSharedMaterial(Handle<Material> material) {
    if (material == material_) return;
    redraw::mark();
    // Comes before the assignment, while `material_` and the flag still describe the old material.
    dropOwnCopy(material_, ownsMaterial_);
    material_ = std::move(material);
}

// Reading has an effect: the first call swaps a shared material for a copy, which later calls
// return.
const Handle<Material>& Renderer::material() {
    // A copy draws as the material that it copies, and what is changed through it marks by itself.
    if (!ownsMaterial_ || !material_) {
        redraw::mark();
        material_ = material_ ? material_->copy() : create<Material>();
    }
    ownsMaterial_ = true;
    return material_;
}

void Renderer::markChange() {
    if (visible_) redraw::mark();
}

void Renderer::onEnable() {
    redraw::mark();
    // The exchange keeps a repeated call from counting the renderer twice.
    if (!std::exchange(shown_, true)) ++transform().shownRenderers_;
    Stage::instance().add(*this);
}

void Renderer::onDisable() {
    redraw::mark();
    if (std::exchange(shown_, false)) --transform().shownRenderers_;
}

void Renderer::onDestroy() {
    redraw::mark();
    dropOwnCopy(material_, ownsMaterial_);
}

}  // namespace engine
