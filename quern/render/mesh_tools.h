#pragma once

#include <span>

#include "engine/graphics/mesh.h"
#include "quern/core/bits.h"
#include "quern/core/enum_extensions.h"
#include "quern/geometry/value_types.h"

namespace quern {

/// Picks some of a mesh's lists.
enum class meshFlags {
    vertices = 2,
    normals = 4,
    triangles = 8,
    tangents = 16,
    uvs = 32,
    uvs2 = 64,
    colors = 128,
    bindPoses = 256,
    boneWeights = 512,
    subMeshCount = 1024,
    basic = vertices | normals | triangles,
    defaultFlags = basic | uvs,
    defaultAndColors = defaultFlags | colors,
    all = 2046,
};

template <>
inline constexpr bool isFlagEnum<meshFlags> = true;

/// Builds and edits small meshes. Too few segments count as the fewest that make a shape.
namespace meshTools {

using engine::Handle;
using engine::Mesh;
using outline = std::span<const Vector2>;

/// An index that has run past the end once, brought back.
constexpr int wrapIndex(int index, int max) {
    return index < max ? index : index - max;
}
/// Whether all of `flags` are in the mask.
constexpr bool getFlags(meshFlags mask, meshFlags flags) {
    return bitMasking::hasFlags(mask, flags);
}

/// Turns the triangles, the normals or both the other way.
void flip(Mesh& mesh, meshFlags options);
/// Leaves the target with just these lists of the source.
void copy(Mesh& target, const Mesh& source, meshFlags transferOptions = meshFlags::defaultAndColors);
void scaleVertices(Mesh& mesh, Vector3 scale);
/// The centre of the bounds, or the mean of the vertices.
Vector3 getCenter(const Mesh& mesh, bool useBounds);
/// Moves that centre to the origin and gives where it was.
Vector3 centerVertices(Mesh& mesh, bool useBounds);

/// A mesh with normals worked out from its triangles.
Handle<Mesh> createMesh(engine::ListOf<Vector3> verts, engine::ListOf<int> tris);
/// A filled outline that does not cross itself.
Handle<Mesh> create2DShape(outline shape);
/// An outline filled as a fan from one of its points.
Handle<Mesh> create2DShapeSimple(outline shape, int centerVertexIndex, Vector2 scale);
Handle<Mesh> create2DElipse(Vector2 radius, int segments);
/// A band over `size` degrees of an ellipse, from `rotationOffset` degrees clockwise of the top.
Handle<Mesh> create2DElipseStrip(Vector2 radius, int segments, float rotationOffset, float thickness, float size);
/// A textured grid centred on -offset: upright at the depth `axisOffset`, or else lying at that height.
Handle<Mesh> createPlane(Vector2 offset, Vector2 size, int widthSegments, int heightSegments, bool yAxis = true,
                         float axisOffset = 0);
/// A box of eight shared corners.
Handle<Mesh> createCube(Vector3 size);
/// The walls of a prism, without its ends.
Handle<Mesh> createHollow3DShapeFrom2DConvex(outline shape, Vector2 scale, float depth);

}  // namespace meshTools
}  // namespace quern
