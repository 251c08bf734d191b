/*
 * Holds a mesh's lists together with the values worked out from them. A setter compares the new
 * list with the old, returns if nothing differs, and otherwise marks a redraw before replacing it.
 * Setters of lists the stamp covers also take a new stamp. The box and the validity are worked out
 * when first asked for and kept until a change they depend on resets them. Writes that go round
 * the setters must end in onFieldsSet, which resets all of these.
 */
#include "engine/graphics/mesh.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "engine/graphics/built_in.h"
#include "engine/scene/redraw.h"

namespace engine {
namespace {

template <class T>
void replace(std::vector<T>& list, ListOf<T> values) {
    // The values may be a view of this very list, which vector's assign must not be given. A list
    // of 10 set to its own first 6 is just cut to 6.
    if (values.data() == list.data()) return list.resize(values.size());
    list.assign(values.begin(), values.end());
}

/// Whether the list holds exactly these values, bit for bit: a list set again as it stands changes nothing drawn.
template <class T>
bool holds(const std::vector<T>& list, ListOf<T> values) {
    static_assert(std::is_trivially_copyable_v<T>);
    // Bitwise also means that 0.0 and -0.0 count as different. The test for empty keeps null
    // pointers away from memcmp.
    return list.size() == values.size() &&
           (values.empty() || std::memcmp(list.data(), values.data(), values.size() * sizeof(T)) == 0);
}

int checkedSet(int set) {
    if (set < 0 || set >= Mesh::uvSetCount) throw std::out_of_range("A mesh has the texture coordinate sets 0 to 3");
    return set;
}

}  // namespace

// One counter serves all meshes and is raised before it is returned, so the first stamp is 1 and 0
// is never given out.
std::uint64_t Mesh::nextStamp() {
    static std::uint64_t last = 0;
    return ++last;
}

void Mesh::describe(TypeBuilder<Mesh>& type) {
    type.field("vertices", &Mesh::vertices_)
        .field("triangles", &Mesh::triangles_)
        .field("uv", &Mesh::uv_)
        .field("colors", &Mesh::colors_)
        .field("normals", &Mesh::normals_)
        .loader(makeBuiltInMesh);
}

// The lists have been written without the setters, so nothing worked out from the old ones can be
// kept.
void Mesh::onFieldsSet() {
    restamp();
    bounds_.reset();
    valid_.reset();
}

void Mesh::setVertices(ListOf<Vector3> vertices) {
    if (holds(vertices_, vertices)) return;
    redraw::mark();
    restamp();
    // Validity depends on how many vertices there are, not where they lie, so moving them keeps
    // the answer. The sizes must be compared before the list is replaced.
    if (vertices.size() != vertices_.size()) valid_.reset();
    bounds_.reset();
    replace(vertices_, vertices);
}

void Mesh::setTriangles(ListOf<int> triangles) {
    if (holds(triangles_, triangles)) return;
    redraw::mark();
    restamp();
    valid_.reset();
    replace(triangles_, triangles);
}

const std::vector<Vector2>& Mesh::uv(int set) const {
    return checkedSet(set) == 0 ? uv_ : moreUv_[set - 1];
}

void Mesh::setUv(ListOf<Vector2> uv, int set) {
    // Set 0 has a member of its own, so set 3 is moreUv_[2], the last of the others.
    std::vector<Vector2>& list = checkedSet(set) == 0 ? uv_ : moreUv_[set - 1];
    if (holds(list, uv)) return;
    redraw::mark();
    restamp();
    replace(list, uv);
}

void Mesh::setColors(ListOf<Color32> colors) {
    if (holds(colors_, colors)) return;
    redraw::mark();
    restamp();
    replace(colors_, colors);
}

// Takes no new stamp, because the stamp does not cover normals.
void Mesh::setNormals(ListOf<Vector3> normals) {
    if (holds(normals_, normals)) return;
    redraw::mark();
    replace(normals_, normals);
}

void Mesh::setTangents(ListOf<Vector4> tangents) {
    if (holds(tangents_, tangents)) return;
    redraw::mark();
    replace(tangents_, tangents);
}

void Mesh::setBindPoses(ListOf<Matrix4> poses) {
    if (holds(bindPoses_, poses)) return;
    redraw::mark();
    replace(bindPoses_, poses);
}

void Mesh::setBoneWeights(ListOf<BoneWeight> weights) {
    if (holds(boneWeights_, weights)) return;
    redraw::mark();
    replace(boneWeights_, weights);
}

// The reference leads into the cached value, which the next change of the vertices resets.
const Bounds& Mesh::bounds() const {
    if (!bounds_) bounds_ = boundsAround(vertices_);
    return *bounds_;
}

bool Mesh::isValid() const {
    if (!valid_) {
        // No triangles at all is valid; 7 indexes are not, nor is index 4 among 4 vertices.
        const auto exists = [this](int index) { return index >= 0 && index < vertexCount(); };
        valid_ = triangles_.size() % 3 == 0 && std::ranges::all_of(triangles_, exists);
    }
    return *valid_;
}

void Mesh::recalculateNormals() {
    redraw::mark();
    if (!isValid()) throw std::out_of_range("The mesh's triangles do not match its vertices");

    normals_.assign(vertices_.size(), {});
    for (std::size_t i = 0; i < triangles_.size(); i += 3) {
        const int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // The cross product is as long as twice the triangle's area, so larger triangles weigh
        // more in the sum. Corners (0,0,0), (0,1,0), (1,0,0) give (0,0,-1), towards the side from
        // which they run clockwise.
        const Vector3 facing = cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        for (const int corner : {a, b, c}) normals_[corner] += facing;
    }
    for (Vector3& normal : normals_) normal = normal.normalized();
}

void Mesh::clear() {
    redraw::mark();
    assign(Mesh());
}

Handle<Mesh> Mesh::copy() const {
    const auto twin = create<Mesh>();
    twin->setName(name());
    twin->assign(*this);
    return twin;
}

// The stamp is not taken over: onFieldsSet gives a new one, so two meshes with equal lists still
// have different stamps.
void Mesh::assign(const Mesh& other) {
    vertices_ = other.vertices_;
    triangles_ = other.triangles_;
    uv_ = other.uv_;
    std::ranges::copy(other.moreUv_, moreUv_);
    colors_ = other.colors_;
    normals_ = other.normals_;
    tangents_ = other.tangents_;
    bindPoses_ = other.bindPoses_;
    boneWeights_ = other.boneWeights_;
    subMeshCount_ = other.subMeshCount_;
    onFieldsSet();
}

Bounds boundsAround(std::span<const Vector3> points) {
    if (points.empty()) return {};

    // Starting from a point of the list, not from zero, keeps the origin out of the box unless the
    // points reach it.
    Vector3 low = points[0];
    Vector3 high = points[0];
    for (const Vector3& point : points) {
        low = min(low, point);
        high = max(high, point);
    }
    return Bounds::fromMinMax(low, high);
}

}  // namespace engine
