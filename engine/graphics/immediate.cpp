/*
 * Collects vertices into one shared batch and draws it through the `Painter` when the batch ends.
 * `begin` empties the batch and resets the pen, `color` and `texCoord` change the pen, `vertex`
 * stores a copy of it, and `end` hands the result to a recorder and to the current target, if
 * there are any. Material, transform and view belong to the painter's current pass, which
 * `pushTarget` and `popTarget` change. As there is a single batch and pen, batches cannot be
 * nested.
 */
#include "engine/graphics/immediate.h"

#include "engine/graphics/painter.h"
#include "engine/scene/redraw.h"

namespace engine {
namespace {

/// So deep that no 2D drawing is clipped by its z.
constexpr float flatDepth = 1e5f;

ImmediateRecorder* recorder = nullptr;
ImmediateRecorder::Batch batch;
Vertex pen;

std::size_t cornersOf(Primitive primitive) {
    switch (primitive) {
        case Primitive::Lines: return 2;
        case Primitive::Triangles: return 3;
        case Primitive::Quads: return 4;
    }
    return 0;
}

/// A texture that hooks draw into may be on screen already, in a picture that then needs drawing again.
void markTexture(Painter& painter) {
    if (painter.pass().marksDrawing) redraw::mark();
}

void drawBatch(Painter& painter) {
    const std::size_t corners = cornersOf(batch.primitive);
    // An unknown primitive has 0 corners and must stop here, or the loop below would never
    // advance.
    if (corners == 0 || batch.vertices.size() < corners) return;
    if (!painter.use(painter.pass().material.get(), nullptr, Color::white(), corners == 2)) return;
    markTexture(painter);

    // With 7 vertices, triangles start at 0 and 3; one at 6 would need 9, so the last vertex is
    // dropped.
    for (std::size_t first = 0; first + corners <= batch.vertices.size(); first += corners) {
        Vertex* shape = painter.addShape(corners);
        for (std::size_t i = 0; i < corners; ++i) {
            const Vertex& given = batch.vertices[first + i];
            // The transform is read here, when the batch ends, and so applies to all its vertices
            // alike.
            shape[i] = {painter.pass().transform.transformPoint(given.position), painter.mapped(given.uv),
                        painter.tinted(given.color)};
        }
    }
    painter.flush();
}

}  // namespace

void Immediate::setMaterial(const Handle<Material>& material) {
    Painter::instance().pass().material = material;
}

void Immediate::setTransform(const Matrix4& transform) {
    Painter::instance().pass().transform = transform;
}

void Immediate::setEdges(float left, float right, float bottom, float top) {
    Painter::instance().setView(Matrix4::orthographic(left, right, bottom, top, -flatDepth, flatDepth));
}

void Immediate::begin(Primitive primitive) {
    batch.primitive = primitive;
    batch.vertices.clear();
    pen = {.color = Color32::white()};
}

void Immediate::color(Color color) {
    pen.color = color;
}

void Immediate::texCoord(Vector2 uv) {
    pen.uv = uv;
}

void Immediate::vertex(Vector3 position) {
    pen.position = position;
    batch.vertices.push_back(pen);
}

void Immediate::end() {
    // Comes before the check for a target, so that batches which are not drawn are recorded too,
    // leftover vertices included.
    if (recorder) recorder->batches.push_back(batch);
    if (Painter::instance().hasTarget()) drawBatch(Painter::instance());
    batch.vertices.clear();
}

void Immediate::drawTexture(const Rect& area, const Handle<Texture>& texture, const Handle<Material>& material) {
    drawTexturePart(area, texture, {0, 0, 1, 1}, material);
}

void Immediate::drawTexturePart(const Rect& area, const Handle<Texture>& texture, const Rect& part,
                                const Handle<Material>& material) {
    Painter& painter = Painter::instance();
    if (!texture || !painter.hasTarget() || !painter.use(material.get(), texture.get(), Color::white())) return;

    const bool yRunsDown = painter.viewUp().y < 0;
    // With y running down, the lower y of `area` is its upper edge on screen, so the picture's top
    // must go there. A part {0, 0.25, 1, 0.5} becomes {0, 0.75, 1, -0.5}.
    const Rect uvs = yRunsDown ? Rect(part.x, part.yMax(), part.width, -part.height) : part;
    painter.addRect(area, painter.pass().transform, uvs, painter.tint());
    painter.flush();
    markTexture(painter);
}

void Immediate::clear(Color color) {
    Painter& painter = Painter::instance();
    if (!painter.hasTarget()) return;
    painter.clear(color);
    markTexture(painter);
}

void Immediate::pushTarget(const Handle<RenderTexture>& target) {
    const Vector2 size = target->size();
    // The pass goes first, so that the edges set next are those of the new target and not of the
    // one before. `target` must not be empty, since its size is read.
    Painter::instance().pushPass({.texture = target, .marksDrawing = true});
    setEdges(0, size.x, 0, size.y);
}

void Immediate::popTarget() {
    Painter::instance().popPass();
}

// Recorders nest: the innermost gets the batches and the outer one gets none meanwhile. They must
// be destroyed in the reverse order of their making.
ImmediateRecorder::ImmediateRecorder() : outer_(std::exchange(recorder, this)) {}

ImmediateRecorder::~ImmediateRecorder() {
    recorder = outer_;
}

}  // namespace engine
