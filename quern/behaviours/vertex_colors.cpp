/*
 * Writes one colour per vertex into the renderer's shared mesh, either a single tint or a
 * gradient. The setters store the tint and then rebuild the whole colour list, and the first frame
 * rebuilds it too. Writing startColor, endColor or angle directly shows nothing until
 * UpdateColors() runs.
 */
#include "quern/behaviours/vertex_colors.h"

#include <algorithm>
#include <ranges>

#include "engine/graphics/mesh_renderer.h"
#include "quern/geometry/radians2.h"
#include "quern/render/color_extensions.h"

namespace quern {

engine::Mesh& meshColorer::SharedMesh() const {
    const auto holder = sceneObject().getComponent<engine::MeshRenderer>();
    // The object must have a MeshRenderer. A new mesh is attached to it before use, so the
    // returned reference has an owner.
    if (!holder->sharedMesh()) holder->setMesh(engine::create<engine::Mesh>());
    return *holder->sharedMesh();
}

void vertexColors::describe(engine::TypeBuilder<vertexColors>& type) {
    type.base<componentExtended>().alias("Quern.Plinth.Behaviours.VertexColors").field("tint", &vertexColors::_tint);
}

void vertexColors::setTint(Color32 tint) {
    _tint = tint;
    updateColors();
}

void vertexColors::updateColors() {
    engine::Mesh& mesh = SharedMesh();
    _colors.assign(mesh.vertexCount(), _tint);
    mesh.setColors(_colors);
}

void vertexColorsGradient::describe(engine::TypeBuilder<vertexColorsGradient>& type) {
    type.base<componentExtended>()
        .alias("Quern.Plinth.Behaviours.VertexColorsGradient")
        .field("startColor", &vertexColorsGradient::startColor)
        .field("endColor", &vertexColorsGradient::endColor)
        .field("angle", &vertexColorsGradient::angle);
}

Color32 vertexColorsGradient::getTint(int index) const {
    return index == 0 ? startColor : (index == 1 ? endColor : Color32::white());
}

void vertexColorsGradient::setTint(int index, Color32 tint) {
    if (index == 0) startColor = tint;
    if (index == 1) endColor = tint;
    // An index other than 0 or 1 changes no tint, but the colours are still rebuilt.
    UpdateColors();
}

void vertexColorsGradient::UpdateColors() {
    engine::Mesh& mesh = SharedMesh();
    // minmax below needs at least one element.
    if (mesh.vertexCount() == 0) return;
    if (std::ssize(_vertices) != mesh.vertexCount()) _vertices = mesh.vertices();

    const Quaternion turn = radians2::eulerDegreesZ(angle);
    // Turning the vertices lets the gradient run along y at any angle. The view is lazy: it reads
    // _vertices on each pass and needs no buffer.
    const auto heights = _vertices | std::views::transform([&](Vector3 vertex) { return (turn * vertex).y; });
    const auto [lowest, highest] = std::ranges::minmax(heights);

    _colors.clear();
    for (const float height : heights) {
        // Heights from -1 to 3 put a vertex at 0 at share 0.25. If all heights are equal the share
        // is 0, which avoids dividing by zero.
        const float share = highest > lowest ? (height - lowest) / (highest - lowest) : 0;
        _colors.push_back(colorExtensions::lerp(share, startColor, endColor));
    }
    mesh.setColors(_colors);
}

void vertexColorsGradient::cacheComponents() {
    meshColorer::cacheComponents();
    // SharedMesh() uses the renderer unchecked, so this test must come first; onFirstFrame()
    // colours the mesh later.
    if (getComponent<engine::MeshRenderer>()) UpdateColors();  // A sprite may add its renderer later.
}

}  // namespace quern
