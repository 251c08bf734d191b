/*
 * Places a sprite as a rectangle around its pivot, in the object's space. Drawing and bounds both
 * start from `area`, so flips, pivot and size affect them alike.
 */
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

void SpriteRenderer::setSize(Vector2 size) {
    if (redraw::detail::same(size_, size) && width_ == 0 && height_ == 0) return;
    redraw::mark();
    size_ = size;
    // A single side that is not 0 wins over `size_`, so one left set would hide the new size.
    width_ = height_ = 0;
}

Rect SpriteRenderer::area() const {
    const Vector2 sides = scale(size(), {flipX_ ? -1 : 1, flipY_ ? -1 : 1});
    // Scaling the pivot by signed sides mirrors about it: width 100 with pivot x 0.25 runs from
    // -25 to 75, and flipped from 25 to -75.
    return {-scale(pivot(), sides), sides};
}

Bounds SpriteRenderer::localBounds() const {
    const Rect rect = area();
    // Flipped sides are negative, but a box needs positive ones.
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
