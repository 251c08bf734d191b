#include "engine/graphics/placed_quad.h"

#include <algorithm>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/painter.h"
#include "engine/scene/transform.h"

namespace engine {

bool PlacedQuad::take(const MeshRenderer& renderer) {
    const Mesh* mesh = renderer.sharedMesh().get();
    if (!mesh || mesh->vertices().size() != corners_.size() || mesh->triangles().size() != triangles_.size())
        return false;

    const std::vector<Vector2>& uv = mesh->uv();
    const std::vector<Color32>& colors = mesh->colors();
    if (uv.size() != corners_.size() || colors.size() != corners_.size() || !mesh->isValid()) return false;

    const Matrix4& toWorld = renderer.transform().localToWorld();
    for (std::size_t i = 0; i < corners_.size(); ++i)
        corners_[i] = {toWorld.transformPoint(mesh->vertices()[i]), uv[i], colors[i]};
    std::copy_n(mesh->triangles().begin(), triangles_.size(), triangles_.begin());
    material_ = renderer.sharedMaterial().get();
    color_ = renderer.color();
    mirrored_ = Painter::mirrors(toWorld);
    return true;
}

void PlacedQuad::draw(Painter& painter) const {
    if (!painter.use(material_, nullptr, color_)) return;

    std::array<int, 6> triangles;
    std::ranges::copy(triangles_, triangles.begin());
    Vertex* vertex = painter.addTriangles(corners_.size(), triangles, mirrored_);
    const bool isTinted = painter.tint() != Color32::white();
    for (const Vertex& corner : corners_)
        *vertex++ = {corner.position, painter.mapped(corner.uv),
                     isTinted ? painter.tinted(corner.color) : corner.color};
}

}  // namespace engine
