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

bool PlacedQuad::take(const MeshRenderer& renderer, QuadLook& seen) {
    const Mesh* mesh = renderer.sharedMesh().get();
    if (!mesh || mesh->vertices().size() != corners_.size() || mesh->triangles().size() != triangles_.size())
        return false;

    const std::vector<Vector2>& uv = mesh->uv();
    const std::vector<Color32>& colors = mesh->colors();
    if (uv.size() != corners_.size() || !mesh->isValid()) return false;

    const bool hasColors = colors.size() >= corners_.size();
    const Matrix4& toWorld = renderer.transform().localToWorld();
    for (std::size_t i = 0; i < corners_.size(); ++i)
        corners_[i] = {toWorld.transformPoint(mesh->vertices()[i]), uv[i], hasColors ? colors[i] : Color32::white()};
    std::copy_n(mesh->triangles().begin(), triangles_.size(), triangles_.begin());
    seen = {renderer.sharedMaterial().get(), nullptr, renderer.color()};
    mirrored_ = Painter::mirrors(toWorld);
    return true;
}

void PlacedQuad::draw(Painter& painter) const {
    std::array<int, 6> triangles;
    std::ranges::copy(triangles_, triangles.begin());
    Vertex* vertex = painter.addTriangles(corners_.size(), triangles, mirrored_);
    const bool isTinted = painter.tint() != Color32::white();
    for (const Vertex& corner : corners_)
        *vertex++ = {corner.position, painter.mapped(corner.uv),
                     isTinted ? painter.tinted(corner.color) : corner.color};
}

bool PlacedSprite::take(const SpriteRenderer& renderer, QuadLook& seen) {
    const Sprite* sprite = renderer.sprite().get();
    Texture* texture = sprite ? sprite->texture().get() : nullptr;
    if (!texture) return false;

    const Matrix4& toWorld = renderer.transform().localToWorld();
    const Vector2 sides = scale(renderer.size(), {renderer.flipX() ? -1 : 1, renderer.flipY() ? -1 : 1});
    const Rect area(-scale(renderer.pivot(), sides), sides);
    const Rect uv = sprite->uvRect();
    corner_ = toWorld.transformPoint(area.min());
    across_ = toWorld.column(0).xyz() * area.width;
    up_ = toWorld.column(1).xyz() * area.height;
    uvMin_ = uv.min();
    uvMax_ = uv.max();
    seen = {renderer.sharedMaterial().get(), texture, renderer.color()};
    return true;
}

void PlacedSprite::draw(Painter& painter) const {
    Vertex* vertex = painter.addShape(4);
    const Color32 color = painter.tint() != Color32::white() ? painter.tinted(Color32::white()) : Color32::white();
    vertex[0] = {corner_, painter.mapped(uvMin_), color};
    vertex[1] = {corner_ + up_, painter.mapped({uvMin_.x, uvMax_.y}), color};
    vertex[2] = {corner_ + up_ + across_, painter.mapped(uvMax_), color};
    vertex[3] = {corner_ + across_, painter.mapped({uvMax_.x, uvMin_.y}), color};
}

}  // namespace engine
