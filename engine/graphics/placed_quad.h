#pragma once

#include <array>
#include <cstdint>

#include "engine/graphics/immediate.h"
#include "engine/graphics/painter.h"
#include "engine/math/bounds.h"

namespace engine {

class Material;
class Mesh;
class MeshRenderer;
class Painter;
class SpriteRenderer;
class Texture;
class Transform;

/// How a quad looks, apart from its shape: many quads share one, and a run of them is drawn without asking the painter
/// again. For the engine's own use.
struct QuadLook {
    const Material* material = nullptr;
    Texture* texture = nullptr;  ///< In place of the material's.
    Color color;

    /// Exactly, where colours alone compare but for rounding.
    bool operator==(const QuadLook& other) const {
        return material == other.material && texture == other.texture && color.r == other.color.r &&
               color.g == other.color.g && color.b == other.color.b && color.a == other.color.a;
    }
    /// Makes it the painter's; false when there is nothing to see.
    bool use(Painter& painter) const;
};

/// The lists of a quad's mesh, kept where the survey reads them in turn, so that an unchanged mesh need not be
/// fetched from all over memory. For the engine's own use.
struct QuadShape {
    /// Copies the mesh unless it is the one copied and unchanged. False when it is not a sound quad.
    bool update(const Mesh& mesh);

    const Mesh* mesh = nullptr;
    std::uint64_t stamp = 0;
    bool isQuad = false;
    std::array<std::uint8_t, 6> triangles{};
    std::array<Vector3, 4> vertices;
    std::array<Vector2, 4> uv;
    std::array<Color32, 4> colors;
};

/// All that it takes to draw a mesh of four vertices, in world space and in one place. The drawing order jumps about,
/// and a list of these is far quicker to jump about in than the scene is; each takes two whole cache lines. For the
/// engine's own use.
class alignas(64) PlacedQuad {
public:
    /// Copies the renderer as it is now, placed by its transform (`place`), and gives how it looks in `seen`. False
    /// when its mesh is not a sound quad.
    bool take(const MeshRenderer& renderer, const Transform& place, QuadLook& seen, QuadShape& shape);
    /// The box around its corners.
    Bounds bounds() const {
        const auto& [a, b, c, d] = corners_;
        return Bounds::fromMinMax(min(min(a.position, b.position), min(c.position, d.position)),
                                  max(max(a.position, b.position), max(c.position, d.position)));
    }
    /// Draws what the renderer would, in the look that the painter uses. No game code may have run since `take`.
    void draw(Painter& painter) const;
    /// The same into room that the painter gave (`Painter::addQuads`), whose corners count from `first`. Inline, since
    /// a large scene writes thousands in a loop.
    [[gnu::always_inline]] void write(Painter::Ink ink, Vertex* corners, std::uint32_t* indexes,
                                      std::uint32_t first) const {
        for (std::size_t i = 0; i < triangles_.size(); ++i) indexes[i] = first + triangles_[i];
        if (mirrored_) {
            for (std::size_t i = 0; i < triangles_.size(); i += 3) std::swap(indexes[i], indexes[i + 1]);
        }
        // Two loops, so that an untinted quad does not pay for the tint: given one loop with the choice in it, the
        // compiler works out the tinted colour of every corner and then picks.
        if (ink.isTinted()) {
            for (const Vertex& corner : corners_)
                *corners++ = {corner.position, ink.mapped(corner.uv), ink.tinted(corner.color)};
        } else {
            for (const Vertex& corner : corners_) *corners++ = {corner.position, ink.mapped(corner.uv), corner.color};
        }
    }

    std::uint32_t look = 0;  ///< Its place in the stage's list of looks.

private:
    std::array<Vertex, 4> corners_;
    std::array<std::uint8_t, 6> triangles_{};
    bool mirrored_ = false;
};

/// The same for a sprite, which is a parallelogram of one colour: it fits a cache line, so that the jumps cost less.
class alignas(64) PlacedSprite {
public:
    /// The same, where it is false when there is no picture.
    bool take(const SpriteRenderer& renderer, const Transform& place, QuadLook& seen);
    /// The box around it: from its middle, half of each side's reach along every axis.
    Bounds bounds() const { return {corner_ + (across_ + up_) / 2, (max(across_, -across_) + max(up_, -up_)) / 2}; }
    void draw(Painter& painter) const;
    [[gnu::always_inline]] void write(Painter::Ink ink, Vertex* corners, std::uint32_t* indexes,
                                      std::uint32_t first) const {
        static constexpr std::array<std::uint32_t, 6> fan{0, 1, 2, 0, 2, 3};
        for (std::size_t i = 0; i < fan.size(); ++i) indexes[i] = first + fan[i];
        const Color32 color = ink.isTinted() ? ink.tinted(Color32::white()) : Color32::white();
        corners[0] = {corner_, ink.mapped(uvMin_), color};
        corners[1] = {corner_ + up_, ink.mapped({uvMin_.x, uvMax_.y}), color};
        corners[2] = {corner_ + up_ + across_, ink.mapped(uvMax_), color};
        corners[3] = {corner_ + across_, ink.mapped({uvMax_.x, uvMin_.y}), color};
    }

    std::uint32_t look = 0;

private:
    Vector3 corner_;
    Vector3 across_;
    Vector3 up_;
    Vector2 uvMin_;
    Vector2 uvMax_;
};

static_assert(sizeof(PlacedQuad) == 128, "A quad fills two cache lines.");
static_assert(sizeof(PlacedSprite) == 64, "A sprite fills one cache line.");

}  // namespace engine
