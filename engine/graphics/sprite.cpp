/*
 * Makes a sprite from its fields or straight from a picture, and derives its box from pivot and
 * size.
 */
#include "engine/graphics/sprite.h"

#include "engine/assets/resources.h"

namespace engine {
namespace {

Handle<Object> loadFromPicture(std::string_view path) {
    const Handle<Texture> picture = Resources::load<Texture>(path);
    return picture ? create<Sprite>(picture) : nullptr;
}

}  // namespace

void Sprite::describe(TypeBuilder<Sprite>& type) {
    type.field("texture", &Sprite::texture_)
        .field("rect", &Sprite::rect_)
        .field("pivot", &Sprite::pivot_)
        .field("density", &Sprite::density_)
        .loader(loadFromPicture);
}

Sprite::Sprite(Handle<Texture> texture, Rect rect, Vector2 pivot, float density)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), density_(density) {}

Bounds Sprite::bounds() const {
    // The centre lies (0.5 - pivot) times the size away from the pivot: pivot (0, 0) and size (2,
    // 4) put it at (1, 2).
    return Bounds::fromSize(scale(Vector2(0.5f, 0.5f) - pivot_, size()), size());
}

}  // namespace engine
