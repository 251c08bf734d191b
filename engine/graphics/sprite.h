#pragma once

#include "engine/graphics/texture.h"
#include "engine/math/bounds.h"
#include "engine/math/rect.h"

namespace engine {

/// A picture, or a part of one, with a size in the world. The path of a picture loads as a sprite of all of it.
class Sprite : public Asset {
public:
    static void describe(TypeBuilder<Sprite>& type);

    /// Make one with `create<Sprite>(...)`. An empty `rect` is the whole texture, and a density of 0 the texture's.
    explicit Sprite(Handle<Texture> texture = {}, Rect rect = {}, Vector2 pivot = {0.5f, 0.5f}, float density = 0);

    const Handle<Texture>& texture() const { return texture_; }
    // Inline, since every sprite renderer asks for these every frame.

    /// Its part of the texture, in pixels from the bottom left.
    Rect rect() const { return rect_.width == 0 && texture_ ? Rect(Vector2::zero(), texture_->size()) : rect_; }
    /// The same in texture coordinates.
    Rect uvRect() const {
        const Texture* texture = texture_.get();
        return texture ? uvRectOn(*texture) : Rect(0, 0, 1, 1);
    }
    /// `uvRect` and `size` when its texture is known to be there, which then is not asked for again.
    Rect uvRectOn(const Texture& texture) const {
        if (rect_.width == 0) return {0, 0, 1, 1};
        const Vector2 whole = texture.size();
        return {rect_.x / whole.x, rect_.y / whole.y, rect_.width / whole.x, rect_.height / whole.y};
    }
    Vector2 sizeOn(const Texture& texture) const {
        return (rect_.width == 0 ? texture.size() : rect_.size()) / (density_ > 0 ? density_ : texture.density());
    }
    /// The point that sits on the object, from (0, 0) at the bottom left to (1, 1).
    Vector2 pivot() const { return pivot_; }
    /// Pixels per world unit.
    float density() const {
        if (density_ > 0) return density_;
        return texture_ ? texture_->density() : 1;
    }
    /// Its size in world units.
    Vector2 size() const { return rect().size() / density(); }
    /// The box that it fills around its pivot.
    Bounds bounds() const;

private:
    Handle<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float density_;
};

}  // namespace engine
