/*
 * Flattens a renderer and its transform into a small record, so that drawing it later reads
 * neither the scene nor the mesh. `take()` fills the record and hands out the look separately; the
 * caller makes that look the painter's with `QuadLook::use()` before `draw()`, which takes tint
 * and texture mapping from the painter's ink. A `take()` that returns false leaves the record as
 * it was.
 */
#include "engine/graphics/placed_quad.h"

#include <algorithm>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/transform.h"

namespace engine {

bool QuadLook::use(Painter& painter) const {
    return painter.use(material, texture, color);
}

bool QuadShape::update(const Mesh& from) {
    // A refusal is remembered too, so an unchanged mesh that is no quad is turned down without
    // reading its lists.
    if (&from == mesh && from.stamp() == stamp) return isQuad;
    mesh = &from;
    stamp = from.stamp();
    const std::vector<Vector2>& uvs = from.uv();
    const std::vector<Color32>& colours = from.colors();
    // Checked here rather than by `Mesh::isValid`, which keeps its answer: several threads may read one mesh at once.
    const auto exists = [&](int index) { return index >= 0 && index < static_cast<int>(vertices.size()); };
    // The indexes are checked before they are copied into bytes below: only 0 to 3 get through, so
    // none is cut short or points past the corners.
    isQuad = from.vertices().size() == vertices.size() && from.triangles().size() == triangles.size() &&
             uvs.size() == vertices.size() && std::ranges::all_of(from.triangles(), exists);
    if (!isQuad) return false;

    // A colour list that is too short is ignored whole, and the corners are white.
    const bool hasColors = colours.size() >= colors.size();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = from.vertices()[i];
        uv[i] = uvs[i];
        colors[i] = hasColors ? colours[i] : Color32::white();
    }
    std::copy_n(from.triangles().begin(), triangles.size(), triangles.begin());
    return true;
}

bool PlacedQuad::take(const MeshRenderer& renderer, const Transform& place, QuadLook& seen, QuadShape& shape) {
    const Mesh* mesh = renderer.sharedMesh().get();
    if (!mesh || !shape.update(*mesh)) return false;

    const Matrix4 toWorld = place.currentLocalToWorld();
    for (std::size_t i = 0; i < corners_.size(); ++i)
        corners_[i] = {toWorld.transformPoint(shape.vertices[i]), shape.uv[i], shape.colors[i]};
    triangles_ = shape.triangles;
    seen = {renderer.sharedMaterial().get(), nullptr, renderer.color()};
    mirrored_ = Painter::mirrors(toWorld);
    return true;
}

void PlacedQuad::draw(Painter& painter) const {
    const Painter::Quads room = painter.addQuads(1);
    write(painter.ink(), room.vertices, room.indexes, room.firstVertex);
}

bool PlacedSprite::take(const SpriteRenderer& renderer, const Transform& place, QuadLook& seen) {
    const Sprite* sprite = renderer.sprite().get();
    Texture* texture = sprite ? sprite->texture().get() : nullptr;
    if (!texture) return false;

    const Matrix4 toWorld = place.currentLocalToWorld();
    const Rect area = renderer.areaOf(*sprite, *texture);
    const Rect uv = sprite->uvRectOn(*texture);
    corner_ = toWorld.transformPoint(area.min());
    // The columns are the object's axes in the world, scale included: a width of 2 along (3, 0, 0)
    // gives a side of (6, 0, 0).
    across_ = toWorld.column(0).xyz() * area.width;
    up_ = toWorld.column(1).xyz() * area.height;
    uvMin_ = uv.min();
    uvMax_ = uv.max();
    seen = {renderer.sharedMaterial().get(), texture, renderer.color()};
    return true;
}

void PlacedSprite::draw(Painter& painter) const {
    const Painter::Quads room = painter.addQuads(1);
    write(painter.ink(), room.vertices, room.indexes, room.firstVertex);
}

}  // namespace engine
