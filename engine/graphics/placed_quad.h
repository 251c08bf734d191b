#pragma once

#include <array>

#include "engine/graphics/immediate.h"
#include "engine/math/bounds.h"

namespace engine {

class MeshRenderer;
class Painter;
class SpriteRenderer;
class Texture;

/// All that it takes to draw a sprite or a mesh of four vertices, in world space and in one place. The drawing order
/// jumps about, and a list of these is far quicker to jump about in than the scene is. For the engine's own use.
class PlacedQuad {
public:
    /// Copies the renderer as it is now. False when its mesh is not a sound quad.
    bool take(const MeshRenderer& renderer);
    /// The same for a sprite. False when it has no picture.
    bool take(const SpriteRenderer& renderer);
    /// The box around its corners.
    Bounds bounds() const {
        const auto& [a, b, c, d] = corners_;
        return Bounds::fromMinMax(min(min(a.position, b.position), min(c.position, d.position)),
                                  max(max(a.position, b.position), max(c.position, d.position)));
    }
    /// Draws what the renderer would. No game code may have run since `take`.
    void draw(Painter& painter) const;

private:
    std::array<Vertex, 4> corners_;
    const Material* material_ = nullptr;
    Texture* texture_ = nullptr;  ///< In place of the material's.
    Color color_;
    std::array<std::uint8_t, 6> triangles_{};
    bool mirrored_ = false;
};

}  // namespace engine
