#pragma once

#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "engine/graphics/graphics.h"
#include "engine/graphics/immediate.h"
#include "engine/graphics/material.h"

namespace engine {

/// Collects triangles in world space and sends them to the device in as few draws as their order allows. Colours and
/// texture offsets go into the vertices, so materials that differ only in those still share a draw.
///
/// What is queued refers to assets by pointer: flush before any game code runs. For the engine's own use.
class Painter {
public:
    /// A stretch of drawing into one target.
    struct Pass {
        Handle<RenderTexture> texture;  ///< Drawn into if set; otherwise `viewport` of `framebuffer` is.
        unsigned framebuffer = 0;
        PixelRect viewport;
        Matrix4 toClip;
        bool depthInUse = false;  ///< Whether anything opaque was drawn since the depth was last forgotten.

        Handle<Material> material;  ///< What immediate drawing has set.
        Matrix4 transform;
        /// Pushed by `Immediate`, not by a camera: what is drawn into it may be on screen already, and marks a change.
        bool marksDrawing = false;
    };

    static Painter& instance();

    void pushPass(Pass pass);
    /// Harmless without a push.
    void popPass();
    /// The number of passes pushed.
    std::size_t passCount() const { return passes_.size() - 1; }
    Pass& pass() { return passes_.back(); }
    /// Whether there is anything to draw into.
    bool hasTarget() const;

    /// Sets the transform from the world to the target.
    void setView(const Matrix4& toClip);
    /// The world's directions that point right and up on the target.
    Vector3 viewRight() const { return passes_.back().toClip.row(0).xyz().normalized(); }
    Vector3 viewUp() const { return passes_.back().toClip.row(1).xyz().normalized(); }
    /// How many pixels of the target a world unit covers at a point.
    float pixelsPerUnitAt(Vector3 point) const { return pixelsPerUnitAt(passes_.back(), point); }
    static float pixelsPerUnitAt(const Pass& pass, Vector3 point);
    /// The pixels per unit that pictures need. Those seen in perspective or drawn into a texture need all they have.
    float detailWanted() const { return detailWanted(passes_.back()); }
    static float detailWanted(const Pass& pass);

    /// Fills the viewport, and forgets the depth.
    void clear(Color color);
    /// Lets what comes next cover all that is drawn so far.
    void forgetDepth();

    /// Chooses how the following shapes look. The material may be null, and `texture` replaces its main texture.
    /// False when there is nothing to see.
    bool use(const Material* material, Texture* texture, Color tint, bool lines = false);
    /// The tint times the material's colour, alone or times a vertex's colour.
    Color32 tint() const { return tint_; }
    Color32 tinted(Color32 color) const {
        const auto times = [](int a, int b) { return (a * b + 127) / 255; };
        return {times(color.r, tint_.r), times(color.g, tint_.g), times(color.b, tint_.b), times(color.a, tint_.a)};
    }
    /// A texture coordinate after the material's scale and offset.
    Vector2 mapped(Vector2 uv) const { return scale(uv, uvScale_) + uvOffset_; }

    /// What the shapes that are queued next take from the look in use, copied out for a run of many: as a value of
    /// its own, it is not read again after every corner written.
    struct Ink {
        Color32 tint;
        Vector2 uvScale;
        Vector2 uvOffset;

        bool isTinted() const { return tint != Color32::white(); }
        Color32 tinted(Color32 color) const {
            const auto times = [](int a, int b) { return (a * b + 127) / 255; };
            return {times(color.r, tint.r), times(color.g, tint.g), times(color.b, tint.b), times(color.a, tint.a)};
        }
        Vector2 mapped(Vector2 uv) const { return scale(uv, uvScale) + uvOffset; }
    };
    Ink ink() const { return {tint_, uvScale_, uvOffset_}; }

    /// Whether a transform turns triangles to face the other way.
    static bool mirrors(const Matrix4& matrix) {
        return dot(cross(matrix.column(0).xyz(), matrix.column(1).xyz()), matrix.column(2).xyz()) < 0;
    }
    /// Queues triangles, and returns their vertices to be filled in. `mirrored` turns them to face the other way.
    /// Inline, since large scenes queue a quad at a time.
    Vertex* addTriangles(std::size_t vertexCount, std::span<const int> triangles, bool mirrored = false) {
        if (vertexCount_ + vertexCount > vertices_.size() || indexCount_ + triangles.size() > indexes_.size())
            grow(vertexCount, triangles.size());
        std::uint32_t* index = indexes_.data() + std::exchange(indexCount_, indexCount_ + triangles.size());
        for (std::size_t i = 0; i < triangles.size(); ++i)
            index[i] = static_cast<std::uint32_t>(vertexCount_ + triangles[i]);
        if (mirrored) {
            for (std::size_t i = 0; i < triangles.size(); i += 3) std::swap(index[i], index[i + 1]);
        }
        return vertices_.data() + std::exchange(vertexCount_, vertexCount_ + vertexCount);
    }
    /// The same for one line, triangle or quad.
    Vertex* addShape(std::size_t corners) {
        static constexpr int fan[] = {0, 1, 2, 0, 2, 3};
        return addTriangles(corners, std::span(fan).first(corners == 4 ? 6 : corners));
    }
    /// Room for shapes of four corners and two triangles each: shape i's corners are `vertices[4 i]` on, and its six
    /// indexes `indexes[6 i]` on, which count its corners from `firstVertex + 4 i`.
    struct Quads {
        Vertex* vertices;
        std::uint32_t* indexes;
        std::uint32_t firstVertex;
    };
    /// Queues that many such shapes, to be filled in, also on other threads, before anything else is queued.
    Quads addQuads(std::size_t count) {
        if (vertexCount_ + 4 * count > vertices_.size() || indexCount_ + 6 * count > indexes_.size())
            grow(4 * count, 6 * count);
        const Quads quads{vertices_.data() + vertexCount_, indexes_.data() + indexCount_,
                          static_cast<std::uint32_t>(vertexCount_)};
        vertexCount_ += 4 * count;
        indexCount_ += 6 * count;
        return quads;
    }
    /// Queues the parallelogram from a corner along two sides.
    void addQuad(Vector3 corner, Vector3 across, Vector3 up, const Rect& uv, Color32 color);
    /// Queues a rectangle that lies in the xy plane of `toWorld`.
    void addRect(const Rect& area, const Matrix4& toWorld, const Rect& uv, Color32 color);
    /// Draws what is queued.
    void flush();
    /// Draws what is queued, then the first `vertexCount` and `indexCount` of lists that the caller keeps, as if they
    /// had been queued in one piece: their indexes count from 0. A large scene keeps its corners where they were
    /// written, rather than copying them here. The lists are lent while it draws.
    void drawLent(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indexes, std::size_t vertexCount,
                  std::size_t indexCount);

    graphics::Statistics statistics;

    /// While set, a picture that is still being decoded, or that is not yet on the device when this frame has run
    /// for `loadingBudgetSeconds`, is left out of this picture and drawn in a later one, so that a new screen's
    /// pictures load over several frames. Screen captures and drawing into a texture wait for every picture instead.
    bool spreadsLoading = false;
    /// Whether this frame's picture left something out for that reason, so that the next must draw again.
    bool leftOut = false;
    /// The frame thread's own processor time when the frame began, for the budget. On a starved machine the thread
    /// waits long for the processor, and the clock's time would spend the budget before any picture is sent.
    double frameStart = 0;
    /// The processor time that the calling thread has used, in seconds.
    static double threadSeconds();
    /// Whether this frame has sent a large picture whole, after which it leaves other large ones for later frames.
    bool sentLargePicture = false;
    static constexpr double loadingBudgetSeconds = 0.035;
    /// The instance ids of the render textures that drawing has read from, since this was last cleared.
    std::vector<int> texturesShown;

private:
    /// All that forces a new draw when it changes.
    struct State {
        Shader* shader = nullptr;
        Texture* texture = nullptr;
        const Material* properties = nullptr;  ///< Only when the shader has uniforms of its own.
        bool cull = false;
        bool lines = false;

        bool operator==(const State&) const = default;
    };

    /// Makes room for that many more after what is queued.
    void grow(std::size_t vertexCount, std::size_t indexCount);
    void bindTarget();
    void applyBlendAndDepth();
    void applyProperties();
    /// How far the texture coordinates of the first `indexCount` queued indexes move from one pixel to the next, along
    /// x for u and along y for v, at most. Infinite where that does not tell all, as for triangles that turn the
    /// picture, lines, perspective and drawing into a texture.
    Vector2 stepPerPixel(std::size_t indexCount) const;
    void bindTexture(int unit, Texture* texture,
                     Vector2 step = Vector2::one() * std::numeric_limits<float>::infinity());

    std::vector<Pass> passes_{1};  ///< The first has no target.
    State state_;
    Color32 tint_;
    Vector2 uvScale_;
    Vector2 uvOffset_;

    // These only ever grow; the counts tell how much of them is queued.
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indexes_;
    std::size_t vertexCount_ = 0;
    std::size_t indexCount_ = 0;
    device::GpuTexture white_;
};

}  // namespace engine
