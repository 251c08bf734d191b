#include "engine/graphics/placed_quad.h"

#include <algorithm>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/transform.h"

namespace engine {

bool PlacedQuad::take(const MeshRenderer& renderer) {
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
    material_ = renderer.sharedMaterial().get();
    texture_ = nullptr;
    color_ = renderer.color();
    mirrored_ = Painter::mirrors(toWorld);
    return true;
}

bool PlacedQuad::take(const SpriteRenderer& renderer) {
    const Sprite* sprite = renderer.sprite().get();
    texture_ = sprite ? sprite->texture().get() : nullptr;
    if (!texture_) return false;

    const Matrix4& toWorld = renderer.transform().localToWorld();
    const Vector2 sides = scale(renderer.size(), {renderer.flipX() ? -1 : 1, renderer.flipY() ? -1 : 1});
    const Rect area(-scale(renderer.pivot(), sides), sides);
    const Rect uv = sprite->uvRect();
    const Vector3 corner = toWorld.transformPoint(area.min());
    const Vector3 across = toWorld.column(0).xyz() * area.width;
    const Vector3 up = toWorld.column(1).xyz() * area.height;
    corners_[0] = {corner, uv.min(), Color32::white()};
    corners_[1] = {corner + up, {uv.min().x, uv.max().y}, Color32::white()};
    corners_[2] = {corner + up + across, uv.max(), Color32::white()};
    corners_[3] = {corner + across, {uv.max().x, uv.min().y}, Color32::white()};
    triangles_ = {0, 1, 2, 0, 2, 3};
    material_ = renderer.sharedMaterial().get();
    color_ = renderer.color();
    mirrored_ = false;
    return true;
}

void PlacedQuad::draw(Painter& painter) const {
    if (!painter.use(material_, texture_, color_)) return;

    std::array<int, 6> triangles;
    std::ranges::copy(triangles_, triangles.begin());
    Vertex* vertex = painter.addTriangles(corners_.size(), triangles, mirrored_);
    const bool isTinted = painter.tint() != Color32::white();
    for (const Vertex& corner : corners_)
        *vertex++ = {corner.position, painter.mapped(corner.uv),
                     isTinted ? painter.tinted(corner.color) : corner.color};
}

}  // namespace engine
