#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/math/rect.h"
#include "engine/scene/object.h"

namespace engine {

class Material;
class RenderTexture;
class Texture;

/// How the vertices of a batch are grouped. Any other number draws nothing.
enum class Primitive { Lines = 1, Triangles = 4, Quads = 7 };

/// One corner of something drawn.
struct Vertex {
    Vector3 position;
    Vector2 uv;
    Color32 color;
};

/// Drawing vertex by vertex. It shows in a camera's after-render hook, where points are in world space, and between
/// `pushTarget` and `popTarget`. At any other time it draws nothing.
class Immediate {
public:
    /// The material of the following batches; none draws plain and blended.
    static void setMaterial(const Handle<Material>& material);
    /// A transform for the following vertices. Each camera and target begins with the identity.
    static void setTransform(const Matrix4& transform);
    /// From now on, for this camera or target, these coordinates lie at its edges. `bottom` may be the greater.
    static void setEdges(float left, float right, float bottom, float top);

    /// Opens a batch, with the colour white.
    static void begin(Primitive primitive);
    /// The colour and texture coordinate of the following vertices.
    static void color(Color color);
    static void texCoord(Vector2 uv);
    static void vertex(Vector3 position);
    /// Draws the batch. Vertices left over after the last whole shape are dropped.
    static void end();

    /// Draws a picture, upright, into a rectangle, through a material or else plain and blended.
    static void drawTexture(const Rect& area, const Handle<Texture>& texture, const Handle<Material>& material = {});
    /// The same for a part of the picture, given in texture coordinates.
    static void drawTexturePart(const Rect& area, const Handle<Texture>& texture, const Rect& part,
                                const Handle<Material>& material = {});
    /// Replaces all pixels of what is being drawn into.
    static void clear(Color color);

    /// Draws into a texture from now on, in its pixels from the bottom left.
    static void pushTarget(const Handle<RenderTexture>& target);
    /// Goes back to the target, coordinates and material from before the push.
    static void popTarget();
};

/// While one exists it gets a copy of every immediate batch, drawn or not. For tests of drawing code.
class ImmediateRecorder {
public:
    struct Batch {
        Primitive primitive;
        std::vector<Vertex> vertices;
    };

    ImmediateRecorder();
    ImmediateRecorder(const ImmediateRecorder&) = delete;
    ~ImmediateRecorder();

    std::vector<Batch> batches;

private:
    ImmediateRecorder* outer_;
};

}  // namespace engine
