#include "engine/graphics/renderer.h"

#include "engine/graphics/stage.h"

namespace engine {

void Renderer::describe(TypeBuilder<Renderer>& type) {
    type.field("material", &Renderer::material_)
        .field("color", &Renderer::color_)
        .field("order", &Renderer::sortingOrder_);
}

void Renderer::setSharedMaterial(Handle<Material> material) {
    if (material_ && material == material_) return;
    dropOwnCopy(material_, ownsMaterial_);
    material_ = std::move(material);
}

const Handle<Material>& Renderer::material() {
    if (!ownsMaterial_ || !material_) material_ = material_ ? material_->copy() : create<Material>();
    ownsMaterial_ = true;
    return material_;
}

void Renderer::onEnable() {
    shown_ = true;
    Stage::instance().add(*this);
}

void Renderer::onDisable() {
    shown_ = false;
}

void Renderer::onDestroy() {
    dropOwnCopy(material_, ownsMaterial_);
}

}  // namespace engine
