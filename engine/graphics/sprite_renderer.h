#pragma once

#include <optional>

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/redraw.h"

namespace engine {

/// Draws a sprite: `SpriteRenderer: {sprite: toys/star, height: 120}`. A material is only needed for another shader.
class SpriteRenderer : public Renderer {
public:
    static void describe(TypeBuilder<SpriteRenderer>& type);

    const Handle<Sprite>& sprite() const { return sprite_; }
    void setSprite(Handle<Sprite> sprite) {
        if (sprite_ == sprite) return;
        sprite_ = std::move(sprite);
        markChange();
    }

    /// The size that it is drawn at, in the object's units. Inline, as the pivot, since drawing asks every frame.
    [[gnu::always_inline]] Vector2 size() const {
        const Vector2 wanted = sizeWanted();
        if (!sprite_ || (wanted.x != 0 && wanted.y != 0)) return wanted;
        return fitted(wanted, sprite_->size());
    }
    /// A side of 0 keeps the sprite's shape; with both 0 the sprite has its own size.
    void setSize(Vector2 size);
    /// The sprite's pivot, unless one was set here.
    Vector2 pivot() const {
        if (pivot_) return *pivot_;
        return sprite_ ? sprite_->pivot() : Vector2(0.5f, 0.5f);
    }
    void setPivot(Vector2 pivot) { redraw::assign(pivot_, pivot); }

    /// Mirrors the sprite about its pivot.
    bool flipX() const { return flipX_; }
    void setFlipX(bool flip) {
        if (std::exchange(flipX_, flip) != flip) markChange();
    }
    bool flipY() const { return flipY_; }
    void setFlipY(bool flip) {
        if (std::exchange(flipY_, flip) != flip) markChange();
    }

    /// From the sprite's bottom left corner to its top right, where a flipped side is negative, for its sprite and
    /// that sprite's texture, both known to be there: what drawing asks of every sprite renderer each frame.
    [[gnu::always_inline]] Rect areaOf(const Sprite& sprite, const Texture& texture) const {
        Vector2 sides = sizeWanted();
        if (sides.x == 0 || sides.y == 0) sides = fitted(sides, sprite.sizeOn(texture));
        sides = scale(sides, {flipX_ ? -1 : 1, flipY_ ? -1 : 1});
        return {-scale(pivot_ ? *pivot_ : sprite.pivot(), sides), sides};
    }

    /// The box that it fills in its object's space.
    Bounds localBounds() const;
    Bounds bounds() const override;

protected:
    void draw(Painter& painter) override;

private:
    /// From the sprite's bottom left corner to its top right; a flipped side is negative.
    Rect area() const;
    /// The sides that were set, 0 where one was not.
    Vector2 sizeWanted() const { return {width_ != 0 ? width_ : size_.x, height_ != 0 ? height_ : size_.y}; }
    /// The sides wanted, where a side of 0 keeps the shape of the sprite's own size.
    static Vector2 fitted(Vector2 wanted, Vector2 own) {
        if (wanted.x != 0 && wanted.y != 0) return wanted;
        if (wanted.x != 0 && own.x != 0) return {wanted.x, own.y * wanted.x / own.x};
        if (wanted.y != 0 && own.y != 0) return {own.x * wanted.y / own.y, wanted.y};
        return own;
    }

    Handle<Sprite> sprite_;
    Vector2 size_;
    float width_ = 0;  ///< Lets a scene file give one side alone.
    float height_ = 0;
    std::optional<Vector2> pivot_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
