#include "quern/geometry/vector_extensions.h"

#include "quern/core/mathr.h"
#include "quern/geometry/vmath.h"

namespace quern::VectorExtensions {
namespace {

template <class Vector>
void addToAll(std::span<Vector> points, Vector amount) {
    if (vmath::isZero(amount)) return;
    for (Vector& point : points) point += amount;
}

template <class Vector>
void scaleAll(std::span<Vector> points, Vector factors) {
    if (vmath::approximately(factors, Vector::one())) return;
    for (Vector& point : points) point = vmath::multiply(point, factors);
}

template <class Vector>
Vector centerOf(std::span<const Vector> points, bool useBounds) {
    if (points.empty()) return {};

    Vector sum;
    Vector low = points.front();
    Vector high = points.front();
    for (const Vector point : points) {
        sum += point;
        low = vmath::min(low, point);
        high = vmath::max(high, point);
    }
    return useBounds ? (low + high) * 0.5f : sum / static_cast<float>(points.size());
}

template <class Vector>
Vector moveCenterToOrigin(std::span<Vector> points, bool useBounds) {
    const Vector center = centerOf<Vector>(points, useBounds);
    if (points.size() > 1) {
        for (Vector& point : points) point -= center;
    }
    return center;
}

template <class Vector>
constexpr int componentCount = sizeof(Vector) / sizeof(float);

template <class Vector>
std::vector<float> flatten(std::span<const Vector> vectors) {
    std::vector<float> values;
    values.reserve(vectors.size() * componentCount<Vector>);
    for (const Vector vector : vectors) {
        for (int axis = 0; axis < componentCount<Vector>; ++axis) values.push_back(vector[axis]);
    }
    return values;
}

template <class Vector>
std::vector<Vector> unflatten(std::span<const float> values) {
    std::vector<Vector> vectors(values.size() / componentCount<Vector>);
    auto next = values.begin();
    for (Vector& vector : vectors) {
        for (int axis = 0; axis < componentCount<Vector>; ++axis) vector[axis] = *next++;
    }
    return vectors;
}

Vector3 vectorPart(Quaternion q) { return {q.x, q.y, q.z}; }

Quaternion fromParts(Vector3 vector, float w) { return {vector.x, vector.y, vector.z, w}; }

}  // namespace

float snap(float val) { return mathr::round(val); }

Quaternion normalized(Quaternion quat) { return quat.normalized(); }

Quaternion fromTo(Vector3 u, Vector3 v) { return Quaternion::fromTo(u, v); }

float magnitude(Quaternion input) { return mathr::sqrt(dot(input, input)); }

Quaternion scalarMultiply(Quaternion input, float scalar) { return fromParts(vectorPart(input) * scalar, input.w * scalar); }

Quaternion exp(Quaternion input) {
    const float length = vmath::mag(vectorPart(input));
    const Quaternion unit = fromParts(vmath::normalized(vectorPart(input)) * mathr::sin(length), mathr::cos(length));
    return scalarMultiply(unit, mathr::exp(input.w));
}

Quaternion pow(Quaternion input, float power) {
    const float size = magnitude(input);
    const float halfTurn = size > 0 ? mathr::acos(input.w / size) : 0;
    const Quaternion unit = exp(fromParts(vectorPart(input).normalized() * (halfTurn * power), 0));
    return scalarMultiply(unit, mathr::pow(size, power));
}

void add(std::span<Vector2> vectors, int count, Vector2 amount) {
    addToAll(vectors.first(mathr::clamp(count, 0, static_cast<int>(vectors.size()))), amount);
}

void add(std::span<Vector3> verts, Vector3 amount) { addToAll(verts, amount); }

void scale(std::span<Vector2> vectors, float scale) { scaleAll(vectors, Vector2::one() * scale); }

void scale(std::span<Vector2> vectors, Vector2 scale) { scaleAll(vectors, scale); }

void scale(std::span<Vector3> verts, float scale) { scaleAll(verts, Vector3::one() * scale); }

void scale(std::span<Vector3> verts, Vector3 scale) { scaleAll(verts, scale); }

Vector2 getCenter(std::span<const Vector2> verts, bool useBounds) { return centerOf(verts, useBounds); }

Vector3 getCenter(std::span<const Vector3> verts, bool useBounds) { return centerOf(verts, useBounds); }

Vector2 centerVertices(std::span<Vector2> verts, bool useBounds) { return moveCenterToOrigin(verts, useBounds); }

Vector3 centerVertices(std::span<Vector3> verts, bool useBounds) { return moveCenterToOrigin(verts, useBounds); }

std::vector<float> toFloatArray(std::span<const Vector2> vectors) { return flatten(vectors); }

std::vector<float> toFloatArray(std::span<const Vector3> vectors) { return flatten(vectors); }

std::vector<float> toFloatArray(std::span<const Vector4> vectors) { return flatten(vectors); }

std::vector<Vector2> fromFloatArray2(std::span<const float> values) { return unflatten<Vector2>(values); }

std::vector<Vector3> fromFloatArray3(std::span<const float> values) { return unflatten<Vector3>(values); }

std::vector<Vector4> fromFloatArray4(std::span<const float> values) { return unflatten<Vector4>(values); }

std::vector<Quaternion> eulerRotationsFromFloatArray(std::span<const float> values) {
    std::vector<Quaternion> rotations;
    for (const Vector3 angles : fromFloatArray3(values)) rotations.push_back(Quaternion::fromEuler(angles));
    return rotations;
}

std::vector<Rect> rectsFromFloatArray(std::span<const float> xywh) {
    std::vector<Rect> rects;
    for (const Vector4 v : fromFloatArray4(xywh)) rects.emplace_back(v.x, v.y, v.z, v.w);
    return rects;
}

std::vector<Vector3> fromArray2ToArray3(std::span<const Vector2> vectors) { return {vectors.begin(), vectors.end()}; }

}  // namespace quern::VectorExtensions
