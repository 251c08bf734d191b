/*
 * Turns a list of points into a flat band, with one quad for each stretch between two points.
 * setup hands the material to the renderer, and updateMesh rebuilds the mesh's lists from the
 * points, the loop flag and the width. The tint is applied last, when the new vertices are in
 * place.
 */
#include "quern/render/line_mesh_maker2.h"

#include "quern/geometry/vmath_vectors.h"
#include "quern/render/scale9_grid.h"

namespace quern {

namespace {

/// Limits how far a sharp bend sticks out: to twice the half width.
constexpr float sharpestMitre = 0.5f;

/// From a point to the band's left edge, in half widths.
Vector2 mitre(Vector2 before, Vector2 point, Vector2 after) {
    const Vector2 in = (point - before).normalized();
    const Vector2 out = (after - point).normalized();
    const Vector2 along = (in + out).normalized();
    // Dividing by the cosine of half the bend keeps the band's width even: at a right angle that
    // is 0.707, so the corner reaches 1.41 half widths. At an open end one direction has no
    // length, and the dot with the other one counts.
    return vmath::perpendicularLeft(along) / mathr::max(dot(along, in), dot(along, out), sharpestMitre);
}

}  // namespace

void lineMeshMaker2::describe(engine::TypeBuilder<lineMeshMaker2>& type) {
    type.base<componentExtended>()
        .field("points", &lineMeshMaker2::points)
        .field("data", &lineMeshMaker2::data)
        .field("loop", &lineMeshMaker2::loop)
        .field("width", &lineMeshMaker2::width)
        .field("material", &lineMeshMaker2::material)
        .field("tint", &lineMeshMaker2::_tint);
}

void lineMeshMaker2::setup() {
    tintedMesh::setup();
    _renderer->setSharedMaterial(material);
}

void lineMeshMaker2::updateMesh() {
    const std::vector<Vector2>& line = points.empty() && data ? data->continousPoints : points;
    const int count = static_cast<int>(line.size());
    if (count < 2) return;

    const int segments = loop ? count : count - 1;
    // A loop wraps round, so with 4 points index -1 is 3 and 5 is 1; an open line repeats its end
    // points.
    const auto at = [&](int i) { return line[loop ? (i + count) % count : mathr::clamp(i, 0, count - 1)]; };
    const auto toEdge = [&](int i) { return mitre(at(i - 1), at(i), at(i + 1)) * (width / 2); };

    engine::Mesh& target = mesh();
    std::vector<Vector2> uvs;
    _vertices.clear();
    for (int i = 0; i < segments; ++i) {
        const float from = mathr::divF(i, segments);
        const float to = mathr::divF(i + 1, segments);
        // Neighbouring quads work out the same joint, so they meet without a gap.
        _vertices.insert(_vertices.end(),
                         {at(i) - toEdge(i), at(i + 1) - toEdge(i + 1), at(i) + toEdge(i), at(i + 1) + toEdge(i + 1)});
        uvs.insert(uvs.end(), {{from, 0}, {to, 0}, {from, 1}, {to, 1}});
    }

    target.setVertices(_vertices);
    target.setUv(uvs);
    target.setNormals(scale9Grid::createVectors(target.vertexCount(), {0, 0, -1}));
    target.setTriangles(scale9Grid::createQuadTriangles(segments));
    updateTint();
}

}  // namespace quern
