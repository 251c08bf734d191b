/*
 * Provides quaternion arithmetic and bulk operations on lists of vectors. The public overloads for
 * two, three and four components are thin wrappers over shared templates, so a change to a
 * template reaches all the sizes that use it. Point operations on spans change the caller's
 * elements in place, while the array conversions build new storage. Conversions to rotations and
 * rectangles first group the floats into vectors and then map each vector to its result.
 */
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
    // Skipped only when the factors on all axes are near one; a factor of (1, 2) still scales.
    if (vmath::approximately(factors, Vector::one())) return;
    for (Vector& point : points) point = vmath::multiply(point, factors);
}

template <class Vector>
Vector centerOf(std::span<const Vector> points, bool useBounds) {
    if (points.empty()) return {};

    Vector sum;
    // The bounds start at a real point, because starting at zero would pull the origin into them.
    Vector low = points.front();
    Vector high = points.front();
    for (const Vector point : points) {
        sum += point;
        low = vmath::min(low, point);
        high = vmath::max(high, point);
    }
    // The two centres differ for uneven points: x values 0, 0 and 3 have a bounds centre of 1.5
    // and a mean of 1.
    return useBounds ? (low + high) * 0.5f : sum / static_cast<float>(points.size());
}

template <class Vector>
Vector moveCenterToOrigin(std::span<Vector> points, bool useBounds) {
    // The type is spelled out because a span of mutable vectors doesn't deduce as a span of const
    // ones.
    const Vector center = centerOf<Vector>(points, useBounds);
    if (points.size() > 1) {
        for (Vector& point : points) point -= center;
    }
    // The centre is returned even for a single point, though nothing was subtracted from it, so
    // adding the result back is only right for two or more points.
    return center;
}

// Holds only for vector types made up of nothing but floats, without padding.
template <class Vector>
constexpr int componentCount = sizeof(Vector) / sizeof(float);

template <class Vector>
sharedArray<float> flatten(const sharedArray<Vector>& vectors) {
    if (!vectors) return {};

    // The size is widened before multiplying, so the product can't overflow an int.
    sharedArray<float> values(std::int64_t{vectors.size()} * componentCount<Vector>);
    auto next = values.begin();
    for (const Vector vector : vectors) {
        for (int axis = 0; axis < componentCount<Vector>; ++axis) *next++ = vector[axis];
    }
    return values;
}

template <class Vector>
sharedArray<Vector> unflatten(const sharedArray<float>& values) {
    if (!values) return {};

    // Whole division drops an incomplete last vector: 7 floats make two Vector3 values, and the
    // loop never reads the seventh.
    sharedArray<Vector> vectors(values.size() / componentCount<Vector>);
    auto next = values.begin();
    for (Vector& vector : vectors) {
        for (int axis = 0; axis < componentCount<Vector>; ++axis) vector[axis] = *next++;
    }
    return vectors;
}

template <class To, class From, class Convert>
sharedArray<To> converted(const sharedArray<From>& items, Convert convert) {
    // Passes a missing array through as missing, so the result of unflatten can be handed straight
    // in.
    if (!items) return {};

    sharedArray<To> results(items.size());
    std::ranges::transform(items, results.begin(), convert);
    return results;
}

Vector3 vectorPart(Quaternion q) {
    return {q.x, q.y, q.z};
}

Quaternion fromParts(Vector3 vector, float w) {
    return {vector.x, vector.y, vector.z, w};
}

}  // namespace

float snap(float val) {
    return mathr::round(val);
}

Quaternion normalized(Quaternion quat) {
    return quat.normalized();
}

Quaternion fromTo(Vector3 u, Vector3 v) {
    return Quaternion::fromTo(u, v);
}

float magnitude(Quaternion input) {
    return mathr::sqrt(dot(input, input));
}

Quaternion scalarMultiply(Quaternion input, float scalar) {
    return fromParts(vectorPart(input) * scalar, input.w * scalar);
}

// The vector part sets axis and angle: its length goes through sine and cosine to make a unit
// quaternion. The exponential of w then becomes the overall length, so w = 0 gives a result of
// length 1.
Quaternion exp(Quaternion input) {
    const float length = vmath::mag(vectorPart(input));
    const Quaternion unit = fromParts(vmath::normalized(vectorPart(input)) * mathr::sin(length), mathr::cos(length));
    return scalarMultiply(unit, mathr::exp(input.w));
}

// Splits the input into length and half turn, raises the length to the power and multiplies the
// half turn by it. For a quarter turn about z, (0, 0, 0.707, 0.707), and power 2, the half turn
// pi/4 becomes pi/2 and the result is (0, 0, 1, 0), a half turn.
Quaternion pow(Quaternion input, float power) {
    const float size = magnitude(input);
    // w is the cosine of the half turn only after division by the length; a zero quaternion skips
    // that division.
    const float halfTurn = size > 0 ? mathr::acos(input.w / size) : 0;
    const Quaternion unit = exp(fromParts(vectorPart(input).normalized() * (halfTurn * power), 0));
    return scalarMultiply(unit, mathr::pow(size, power));
}

void add(std::span<Vector2> vectors, int count, Vector2 amount) {
    // first() requires a count within the span, so a negative count is turned into none and a
    // large one into all.
    addToAll(vectors.first(mathr::clamp(count, 0, static_cast<int>(vectors.size()))), amount);
}

void add(std::span<Vector3> verts, Vector3 amount) {
    addToAll(verts, amount);
}

void scale(std::span<Vector2> vectors, float scale) {
    // The single factor is spread over both axes so that it shares the skip for factors near one.
    scaleAll(vectors, Vector2::one() * scale);
}

void scale(std::span<Vector2> vectors, Vector2 scale) {
    scaleAll(vectors, scale);
}

void scale(std::span<Vector3> verts, float scale) {
    scaleAll(verts, Vector3::one() * scale);
}

void scale(std::span<Vector3> verts, Vector3 scale) {
    scaleAll(verts, scale);
}

Vector2 getCenter(std::span<const Vector2> verts, bool useBounds) {
    return centerOf(verts, useBounds);
}

Vector3 getCenter(std::span<const Vector3> verts, bool useBounds) {
    return centerOf(verts, useBounds);
}

Vector2 centerVertices(std::span<Vector2> verts, bool useBounds) {
    return moveCenterToOrigin(verts, useBounds);
}

Vector3 centerVertices(std::span<Vector3> verts, bool useBounds) {
    return moveCenterToOrigin(verts, useBounds);
}

sharedArray<float> toFloatArray(const sharedArray<Vector2>& vectors) {
    return flatten(vectors);
}

sharedArray<float> toFloatArray(const sharedArray<Vector3>& vectors) {
    return flatten(vectors);
}

sharedArray<float> toFloatArray(const sharedArray<Vector4>& vectors) {
    return flatten(vectors);
}

sharedArray<Vector2> fromFloatArray2(const sharedArray<float>& values) {
    return unflatten<Vector2>(values);
}

sharedArray<Vector3> fromFloatArray3(const sharedArray<float>& values) {
    return unflatten<Vector3>(values);
}

sharedArray<Vector4> fromFloatArray4(const sharedArray<float>& values) {
    return unflatten<Vector4>(values);
}

sharedArray<Quaternion> eulerRotationsFromFloatArray(const sharedArray<float>& values) {
    // Seven floats give two rotations, since the grouping into threes has already dropped the
    // remainder.
    return converted<Quaternion>(fromFloatArray3(values), [](Vector3 angles) { return Quaternion::fromEuler(angles); });
}

sharedArray<Rect> rectsFromFloatArray(const sharedArray<float>& xywh) {
    return converted<Rect>(fromFloatArray4(xywh), [](Vector4 v) { return Rect{v.x, v.y, v.z, v.w}; });
}

std::vector<Vector3> fromArray2ToArray3(std::span<const Vector2> vectors) {
    return {vectors.begin(), vectors.end()};
}

}  // namespace quern::VectorExtensions
