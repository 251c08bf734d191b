/*
 * Holds what a surface is drawn with: a main texture and colour in fields of their own, and
 * further textures, colours and numbers by name. Reading a name that was never set gives a
 * fallback, and setting one goes through `redraw`, so that a change leads to a new picture. A
 * material can also be made straight from a picture file.
 */
#include "engine/graphics/material.h"

#include "engine/assets/resources.h"
#include "engine/scene/redraw.h"

namespace engine {
namespace {

// The material gets no shader, so `renderQueue` gives it the blended queue. When the picture
// cannot be loaded there is no material either.
Handle<Object> loadFromPicture(std::string_view path) {
    const Handle<Texture> picture = Resources::load<Texture>(path);
    return picture ? create<Material>(nullptr, picture) : nullptr;
}

template <class T>
T lookUp(const NamedValues<T>& values, std::string_view name, T fallback) {
    const auto entry = values.byName.find(name);
    return entry == values.byName.end() ? fallback : entry->second;
}

/// A value new to the material is marked even when it is the fallback, since what drawing fell back to may differ.
template <class T, class U>
void assignNamed(NamedValues<T>& values, std::string_view name, U&& value) {
    const auto entry = values.byName.find(name);
    if (entry != values.byName.end()) return redraw::assign(entry->second, std::forward<U>(value));
    redraw::mark();
    values.byName.emplace(std::string(name), std::forward<U>(value));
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

// The name is carried over separately; the rest is left to the copying that the type provides.
Handle<Material> Material::copy() const {
    const auto twin = create<Material>();
    twin->setName(name());
    typeOf<Material>().copy(twin.get(), this);
    return twin;
}

int Material::renderQueue() const {
    // A negative number means that the material has no queue of its own. A 0 is a real choice and
    // goes before the shader's.
    if (queue_ >= 0) return queue_;
    return shader_ ? shader_->renderQueue() : Shader::blendedQueue;
}

Handle<Texture> Material::texture(std::string_view property) const {
    // `setTexture` sends the main name to the same field, so a texture set by name is found by
    // name and by the main accessor alike.
    return property == mainTextureName ? texture_ : lookUp(textures_, property, {});
}

void Material::setTexture(std::string_view property, Handle<Texture> texture) {
    if (property == mainTextureName) return setMainTexture(std::move(texture));
    assignNamed(textures_, property, std::move(texture));
}

Color Material::color(std::string_view property) const {
    // An unset colour is clear, while an unset number is 0 and an unset texture is an empty
    // handle.
    return property == colorName ? color_ : lookUp(colors_, property, Color::clear());
}

void Material::setColor(std::string_view property, Color color) {
    if (property == colorName) return setColor(color);
    assignNamed(colors_, property, color);
}

float Material::number(std::string_view property) const {
    return lookUp(numbers_, property, 0.0f);
}

void Material::setNumber(std::string_view property, float number) {
    assignNamed(numbers_, property, number);
}

}  // namespace engine
