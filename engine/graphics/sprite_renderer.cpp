#include "engine/graphics/sprite_renderer.h"

#include <cmath>

#include "engine/graphics/painter.h"
#include "engine/scene/redraw.h"
#include "engine/scene/transform.h"

namespace engine {

void SpriteRenderer::describe(TypeBuilder<SpriteRenderer>& type) {
    type.base<Renderer>()
        .field("sprite", &SpriteRenderer::sprite_)
        .field("size", &SpriteRenderer::size_)
        .field("width", &SpriteRenderer::width_)
        .field("height", &SpriteRenderer::height_)
        .field("pivot", &SpriteRenderer::pivot_)
        .field("flipX", &SpriteRenderer::flipX_)
        .field("flipY", &SpriteRenderer::flipY_);
}

Vector2 SpriteRenderer::size() const {
    const Vector2 wanted{width_ != 0 ? width_ : size_.x, height_ != 0 ? height_ : size_.y};
    if (!sprite_ || (wanted.x != 0 && wanted.y != 0)) return wanted;

    const Vector2 own = sprite_->size();
    if (wanted.x != 0 && own.x != 0) return {wanted.x, own.y * wanted.x / own.x};
    if (wanted.y != 0 && own.y != 0) return {own.x * wanted.y / own.y, wanted.y};
    return own;
}

void SpriteRenderer::setSize(Vector2 size) {
    redraw::mark();
    size_ = size;
    width_ = height_ = 0;
}

Vector2 SpriteRenderer::pivot() const {
    if (pivot_) return *pivot_;
    return sprite_ ? sprite_->pivot() : Vector2(0.5f, 0.5f);
}

Rect SpriteRenderer::area() const {
    const Vector2 sides = scale(size(), {flipX_ ? -1 : 1, flipY_ ? -1 : 1});
    return {-scale(pivot(), sides), sides};
}

Bounds SpriteRenderer::localBounds() const {
    const Rect rect = area();
    return Bounds::fromSize(rect.center(), {std::abs(rect.width), std::abs(rect.height), 0});
}

Bounds SpriteRenderer::bounds() const {
    return localBounds().transformed(transform().localToWorld());
}

void SpriteRenderer::draw(Painter& painter) {
    if (!sprite_ || !sprite_->texture()) return;
    if (!painter.use(sharedMaterial().get(), sprite_->texture().get(), color())) return;
    painter.addRect(area(), transform().localToWorld(), sprite_->uvRect(), painter.tint());
}

}  // namespace engine
