#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/scene/redraw.h"

namespace engine {

/// A read-only list argument: a vector, an array, a span or values in braces.
template <class T>
struct ListOf : std::span<const T> {
    using std::span<const T>::span;
    ListOf(std::span<const T> values) : std::span<const T>(values) {}
    ListOf(std::initializer_list<T> values) : std::span<const T>(values.begin(), values.size()) {}
};

/// The bones that move a vertex. Files carry four; drawing follows the first alone.
struct BoneWeight {
    int boneIndex0 = 0;
    int boneIndex1 = 0;
    int boneIndex2 = 0;
    int boneIndex3 = 0;
    float weight0 = 0;
    float weight1 = 0;
    float weight2 = 0;
    float weight3 = 0;

    bool operator==(const BoneWeight&) const = default;
};

/// Triangles, clockwise when seen from the front. The lists may be set in any order and as often as every frame; one
/// that is shorter than the vertices is not used. Make one with `create<Mesh>()`.
///
/// Built in, each one unit across: "meshes/quad" and "meshes/disc" (facing -z), "meshes/plane" (facing up),
/// "meshes/cube", "meshes/sphere" and "meshes/cylinder" (along y).
class Mesh : public Asset {
public:
    static constexpr int uvSetCount = 4;

    static void describe(TypeBuilder<Mesh>& type);

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& vertices() const { return vertices_; }
    void setVertices(ListOf<Vector3> vertices);
    /// Three vertex indexes for each triangle. An index without a vertex is an error when the mesh is drawn.
    const std::vector<int>& triangles() const { return triangles_; }
    void setTriangles(ListOf<int> triangles);
    /// Texture coordinates. Drawing uses set 0.
    const std::vector<Vector2>& uv(int set = 0) const;
    void setUv(ListOf<Vector2> uv, int set = 0);
    const std::vector<Color32>& colors() const { return colors_; }
    void setColors(ListOf<Color32> colors);

    /// Kept for files and tools; drawing is unlit.
    const std::vector<Vector3>& normals() const { return normals_; }
    void setNormals(ListOf<Vector3> normals);
    const std::vector<Vector4>& tangents() const { return tangents_; }
    void setTangents(ListOf<Vector4> tangents);
    int subMeshCount() const { return subMeshCount_; }
    void setSubMeshCount(int count) { redraw::assign(subMeshCount_, count); }

    /// For each bone, from the mesh's space to the bone's.
    const std::vector<Matrix4>& bindPoses() const { return bindPoses_; }
    void setBindPoses(ListOf<Matrix4> poses);
    const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
    void setBoneWeights(ListOf<BoneWeight> weights);

    /// Whether its lists may be saved to a file.
    bool isReadable() const { return readable_; }
    void setReadable(bool readable) { readable_ = readable; }

    /// The box around the vertices; always up to date.
    const Bounds& bounds() const;
    /// Whether the triangles are whole and name only vertices that exist.
    bool isValid() const;
    /// A number that changes whenever its vertices, triangles, first texture coordinates or colours do, and that no
    /// other mesh has had, so that a copy of those lists can tell whether it is still one.
    std::uint64_t stamp() const { return stamp_; }

    /// Gives each vertex the mean normal of its triangles.
    void recalculateNormals();
    /// Empties every list.
    void clear();
    /// A new mesh with the same lists.
    Handle<Mesh> copy() const;

    void onFieldsSet() override;

private:
    void assign(const Mesh& other);
    static std::uint64_t nextStamp();
    void restamp() { stamp_ = nextStamp(); }

    std::uint64_t stamp_ = nextStamp();  ///< First, so that it lies among what drawing reads.
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<Vector2> uv_;
    std::vector<Color32> colors_;
    mutable std::optional<Bounds> bounds_;
    mutable std::optional<bool> valid_;
    std::vector<Vector2> moreUv_[uvSetCount - 1];
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Matrix4> bindPoses_;
    std::vector<BoneWeight> boneWeights_;
    int subMeshCount_ = 1;
    bool readable_ = true;
};

/// The box around some points; a point at the origin when there are none.
Bounds boundsAround(std::span<const Vector3> points);

}  // namespace engine
