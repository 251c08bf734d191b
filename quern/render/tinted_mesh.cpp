/*
 * Keeps the vertex colours of the renderer's mesh equal to one tint, and builds that mesh on first
 * use.
 */
#include "quern/render/tinted_mesh.h"

namespace quern {

void tintedMesh::setTint(engine::Color32 tint) {
    _tint = tint;
    updateTint();
}

void tintedMesh::updateTint() {
    // This comes first because it may run setup, which fills the vertices that the next line
    // counts.
    engine::Mesh& target = mesh();
    _colors.assign(_vertices.size(), _tint);
    target.setColors(_colors);
}

void tintedMesh::setup() {
    if (!_renderer) cacheComponents();

    engine::Mesh& target = *_renderer->mesh();
    _vertices = target.vertexCount() == startVertexCount ? target.vertices() : std::vector<Vector3>(startVertexCount);
    _colors.assign(startVertexCount, _tint);
    target.setVertices(_vertices);
    target.setColors(_colors);
    // Nothing is drawn until a derived class supplies triangles.
    target.setTriangles({});
    if (target.normals().size() != _vertices.size())
        target.setNormals(std::vector<Vector3>(startVertexCount, {0, 0, -1}));
}

void tintedMesh::cacheComponents() {
    componentExtended::cacheComponents();
    _renderer = getOrAddComponent<engine::MeshRenderer>();
}

engine::Mesh& tintedMesh::mesh() {
    if (!_renderer || _vertices.empty()) setup();
    return *_renderer->mesh();
}

}  // namespace quern
