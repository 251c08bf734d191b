#include "engine/graphics/material.h"

#include "engine/assets/resources.h"
#include "engine/scene/redraw.h"

namespace engine {
namespace {

Handle<Object> loadFromPicture(std::string_view path) {
    const Handle<Texture> picture = Resources::load<Texture>(path);
    return picture ? create<Material>(nullptr, picture) : nullptr;
}

template <class T>
T lookUp(const NamedValues<T>& values, std::string_view name, T fallback) {
    const auto entry = values.byName.find(name);
    return entry == values.byName.end() ? fallback : entry->second;
}

}  // namespace

void Material::describe(TypeBuilder<Material>& type) {
    type.field("texture", &Material::texture_)
        .field("shader", &Material::shader_)
        .field("color", &Material::color_)
        .field("offset", &Material::offset_)
        .field("scale", &Material::scale_)
        .field("cull", &Material::cull_)
        .field("queue", &Material::queue_)
        .field("keywords", &Material::keywords_)
        .field("textures", &Material::textures_)
        .field("colors", &Material::colors_)
        .field("numbers", &Material::numbers_)
        .loader(loadFromPicture);
}

Material::Material(Handle<Shader> shader, Handle<Texture> texture)
    : texture_(std::move(texture)), shader_(std::move(shader)) {}

Handle<Material> Material::copy() const {
    const auto twin = create<Material>();
    twin->setName(name());
    typeOf<Material>().copy(twin.get(), this);
    return twin;
}

int Material::renderQueue() const {
    if (queue_ >= 0) return queue_;
    return shader_ ? shader_->renderQueue() : Shader::blendedQueue;
}

Handle<Texture> Material::texture(std::string_view property) const {
    return property == mainTextureName ? texture_ : lookUp(textures_, property, {});
}

void Material::setTexture(std::string_view property, Handle<Texture> texture) {
    redraw::mark();
    (property == mainTextureName ? texture_ : textures_.byName[std::string(property)]) = std::move(texture);
}

Color Material::color(std::string_view property) const {
    return property == colorName ? color_ : lookUp(colors_, property, Color::clear());
}

void Material::setColor(std::string_view property, Color color) {
    redraw::mark();
    (property == colorName ? color_ : colors_.byName[std::string(property)]) = color;
}

float Material::number(std::string_view property) const {
    return lookUp(numbers_, property, 0.0f);
}

void Material::setNumber(std::string_view property, float number) {
    redraw::mark();
    numbers_.byName[std::string(property)] = number;
}

}  // namespace engine
