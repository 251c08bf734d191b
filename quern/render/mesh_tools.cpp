/*
 * Builds simple meshes from outlines and sizes, and edits the lists of existing ones. The builders
 * fill plain vertex and index vectors and pass them to createMesh, which also works out the
 * normals, so the order of the indexes decides which way a face looks. The editors copy a list out
 * of the mesh, change it and set it again, because the mesh takes whole lists.
 */
#include "quern/render/mesh_tools.h"

#include <algorithm>

#include "quern/core/mathr.h"
#include "quern/geometry/triangulator2.h"
#include "quern/geometry/vector_extensions.h"
#include "quern/geometry/vmath_curves.h"

namespace quern::meshTools {

namespace {

void append(std::vector<int>& triangles, std::initializer_list<int> indexes) {
    triangles.insert(triangles.end(), indexes);
}

Vector3 scaled(Vector2 point, Vector2 scale, float z) {
    return {point.x * scale.x, point.y * scale.y, z};
}

}  // namespace

void flip(Mesh& mesh, meshFlags options) {
    if (getFlags(options, meshFlags::triangles)) {
        // Reading the whole list backwards reverses each triangle's winding as well as their
        // order: 0 1 2, 2 1 3 becomes 3 1 2, 2 1 0.
        mesh.setTriangles(std::vector(mesh.triangles().rbegin(), mesh.triangles().rend()));
    }
    if (getFlags(options, meshFlags::normals)) {
        std::vector<Vector3> normals = mesh.normals();
        VectorExtensions::scale(normals, -1.0f);
        mesh.setNormals(normals);
    }
}

void copy(Mesh& target, const Mesh& source, meshFlags transferOptions) {
    const auto picked = [&](meshFlags flag, const auto& list) {
        return getFlags(transferOptions, flag) ? list : std::decay_t<decltype(list)>();
    };
    // Copying a mesh onto itself drops the lists that were not picked. Clearing it first would
    // lose the picked ones too, before they are read.
    if (&target != &source) target.clear();

    target.setVertices(picked(meshFlags::vertices, source.vertices()));
    target.setNormals(picked(meshFlags::normals, source.normals()));
    target.setTangents(picked(meshFlags::tangents, source.tangents()));
    target.setColors(picked(meshFlags::colors, source.colors()));
    target.setUv(picked(meshFlags::uvs, source.uv()));
    target.setUv(picked(meshFlags::uvs2, source.uv(1)), 1);
    target.setTriangles(picked(meshFlags::triangles, source.triangles()));
    target.setBindPoses(picked(meshFlags::bindPoses, source.bindPoses()));
    target.setBoneWeights(picked(meshFlags::boneWeights, source.boneWeights()));
    if (getFlags(transferOptions, meshFlags::subMeshCount)) target.setSubMeshCount(source.subMeshCount());
}

// Writes back the vertices alone; normals and tangents keep their values.
void scaleVertices(Mesh& mesh, Vector3 scale) {
    std::vector<Vector3> vertices = mesh.vertices();
    VectorExtensions::scale(vertices, scale);
    mesh.setVertices(vertices);
}

Vector3 getCenter(const Mesh& mesh, bool useBounds) {
    return VectorExtensions::getCenter(mesh.vertices(), useBounds);
}

Vector3 centerVertices(Mesh& mesh, bool useBounds) {
    std::vector<Vector3> vertices = mesh.vertices();
    const Vector3 center = VectorExtensions::centerVertices(vertices, useBounds);
    mesh.setVertices(vertices);
    return center;
}

Handle<Mesh> createMesh(engine::ListOf<Vector3> verts, engine::ListOf<int> tris) {
    auto mesh = engine::create<Mesh>();
    // The vertices go in first, since the triangles refer to them, and the normals need both.
    mesh->setVertices(verts);
    mesh->setTriangles(tris);
    mesh->recalculateNormals();
    return mesh;
}

Handle<Mesh> create2DShape(outline shape) {
    return createMesh(VectorExtensions::fromArray2ToArray3(shape), triangulator2(shape).Triangulate());
}

Handle<Mesh> create2DShapeSimple(outline shape, int centerVertexIndex, Vector2 scale) {
    const int count = static_cast<int>(shape.size());
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (int i = 0; i < count; ++i) {
        vertices.push_back(scaled(shape[i], scale, 0));
        // Of 4 points with the hub at 0 this makes 0 0 1, 0 1 2, 0 2 3 and 0 3 0. The first and
        // last have no area and do no harm. The hub must see the whole outline, or triangles will
        // reach outside it.
        append(triangles, {centerVertexIndex, i, wrapIndex(i + 1, count)});
    }
    return createMesh(vertices, triangles);
}

Handle<Mesh> create2DElipse(Vector2 radius, int segments) {
    segments = std::max(segments, 3);
    std::vector<Vector2> points(segments + 1);
    vmath::calculateElipsePoints2(radius, segments, 0, std::span(points));
    points[segments - 1] = {};  // The rim has closed before it.

    std::vector<int> triangles;
    for (int i = 0; i < segments; ++i) append(triangles, {segments, i, i + 1});
    append(triangles, {segments, segments - 1, 0});
    return createMesh(VectorExtensions::fromArray2ToArray3(points), triangles);
}

Handle<Mesh> create2DElipseStrip(Vector2 radius, int segments, float rotationOffset, float thickness, float size) {
    segments = std::max(segments, 1);
    const auto points = vmath::calculateElipsePoints2(radius, segments + 1, rotationOffset, thickness, size);

    std::vector<int> triangles;
    // The points come in pairs across the band, and each step joins one pair to the next. Two
    // segments have points 0 to 5 and give 0 1 2, 2 1 3, then 2 3 4, 4 3 5.
    for (int k = 1; k < 2 * segments; k += 2) append(triangles, {k - 1, k, k + 1, k + 1, k, k + 2});
    append(triangles, {0, 0, 0, 0, 0, 0});
    return createMesh(VectorExtensions::fromArray2ToArray3(points), triangles);
}

Handle<Mesh> createPlane(Vector2 offset, Vector2 size, int widthSegments, int heightSegments, bool yAxis,
                         float axisOffset) {
    const int columns = std::max(widthSegments, 1);
    const int rows = std::max(heightSegments, 1);

    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vector2 uv{mathr::divF(column, columns), mathr::divF(row, rows)};
            // The offset is taken away: a width of 2 with an offset of 1 runs from -2 to 0.
            const Vector2 point = Vector2{uv.x * size.x, uv.y * size.y} - size / 2 - offset;
            vertices.push_back(yAxis ? Vector3{point.x, point.y, axisOffset} : Vector3{point.x, axisOffset, point.y});
            uvs.push_back(uv);

            const int here = row * (columns + 1) + column;
            const int above = here + columns + 1;
            // The last row and column only close the cells before them and start none. In a grid
            // of 2 by 1 cells a row has 3 vertices, so the cell at column 1 has here 1 and above
            // 4, which gives 1 4 2 and 4 5 2.
            if (row < rows && column < columns) append(triangles, {here, above, here + 1, above, above + 1, here + 1});
        }
    }

    auto mesh = createMesh(vertices, triangles);
    mesh->setUv(uvs);
    return mesh;
}

Handle<Mesh> createCube(Vector3 size) {
    static constexpr int triangles[] = {0, 1, 2, 1, 3, 2, 6, 2, 3, 6, 3, 7, 4, 1, 0, 4, 0, 5,
                                        4, 3, 1, 3, 4, 7, 0, 2, 5, 2, 6, 5, 4, 5, 6, 4, 6, 7};
    std::vector<Vector3> corners{{-1, -1, -1}, {1, -1, -1}, {-1, -1, 1}, {1, -1, 1},
                                 {1, 1, -1},   {-1, 1, -1}, {-1, 1, 1},  {1, 1, 1}};
    // The corners lie 1 from the centre on each axis, so half the size is the right factor: a
    // height of 4 runs from -2 to 2.
    VectorExtensions::scale(corners, size / 2);
    // Three sides share each corner, so it has one normal for all of them.
    return createMesh(corners, triangles);
}

Handle<Mesh> createHollow3DShapeFrom2DConvex(outline shape, Vector2 scale, float depth) {
    const int count = static_cast<int>(shape.size());
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (int i = 0; i < count; ++i) {
        vertices.push_back(scaled(shape[i], scale, depth / 2));
        vertices.push_back(scaled(shape[i], scale, -depth / 2));

        const int next = 2 * wrapIndex(i + 1, count);
        // Even indexes lie at +depth / 2 and odd ones at -depth / 2. The last wall wraps to the
        // first pair: with 4 points, i = 3 gives 6 0 7 and 1 7 0.
        append(triangles, {2 * i, next, 2 * i + 1, next + 1, 2 * i + 1, next});
    }
    return createMesh(vertices, triangles);
}

}  // namespace quern::meshTools
