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
        redraw::mark();
        sprite_ = std::move(sprite);
    }

    /// The size that it is drawn at, in the object's units.
    Vector2 size() const;
    /// A side of 0 keeps the sprite's shape; with both 0 the sprite has its own size.
    void setSize(Vector2 size);
    /// The sprite's pivot, unless one was set here.
    Vector2 pivot() const;
    void setPivot(Vector2 pivot) {
        redraw::mark();
        pivot_ = pivot;
    }

    /// Mirrors the sprite about its pivot.
    bool flipX() const { return flipX_; }
    void setFlipX(bool flip) {
        redraw::mark();
        flipX_ = flip;
    }
    bool flipY() const { return flipY_; }
    void setFlipY(bool flip) {
        redraw::mark();
        flipY_ = flip;
    }

    /// The box that it fills in its object's space.
    Bounds localBounds() const;
    Bounds bounds() const override;

protected:
    void draw(Painter& painter) override;

private:
    /// From the sprite's bottom left corner to its top right; a flipped side is negative.
    Rect area() const;

    Handle<Sprite> sprite_;
    Vector2 size_;
    float width_ = 0;  ///< Lets a scene file give one side alone.
    float height_ = 0;
    std::optional<Vector2> pivot_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
