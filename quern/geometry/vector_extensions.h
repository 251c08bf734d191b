#pragma once

#include <span>
#include <vector>

#include "quern/core/shared_array.h"
#include "quern/geometry/value_types.h"

/// Quaternion powers, and work on whole lists of vectors.
namespace quern::VectorExtensions {

/// The nearest whole number, halves away from zero.
float snap(float val);

/// The same rotation as a unit quaternion.
Quaternion normalized(Quaternion quat);
/// The shortest turn from one unit vector to another.
Quaternion fromTo(Vector3 u, Vector3 v);
/// The length of the four components.
float magnitude(Quaternion input);
Quaternion scalarMultiply(Quaternion input, float scalar);
/// The quaternion exponential.
Quaternion exp(Quaternion input);
/// For a rotation: `power` times the turn about the same axis.
Quaternion pow(Quaternion input, float power);

/// Moves the first `count` points, or all. An amount next to zero changes nothing.
void add(std::span<Vector2> vectors, int count, Vector2 amount);
void add(std::span<Vector3> verts, Vector3 amount);
/// Scales every point. A factor next to one changes nothing.
void scale(std::span<Vector2> vectors, float scale);
void scale(std::span<Vector2> vectors, Vector2 scale);
void scale(std::span<Vector3> verts, float scale);
void scale(std::span<Vector3> verts, Vector3 scale);
/// The centre of the points' bounds, or their mean; zero for no points.
Vector2 getCenter(std::span<const Vector2> verts, bool useBounds);
Vector3 getCenter(std::span<const Vector3> verts, bool useBounds);
/// Moves that centre to the origin and gives where it was. A single point stays.
Vector2 centerVertices(std::span<Vector2> verts, bool useBounds);
Vector3 centerVertices(std::span<Vector3> verts, bool useBounds);

/// The components in one flat list. Here and below, an array without storage gives one without storage.
sharedArray<float> toFloatArray(const sharedArray<Vector2>& vectors);
sharedArray<float> toFloatArray(const sharedArray<Vector3>& vectors);
sharedArray<float> toFloatArray(const sharedArray<Vector4>& vectors);
/// The reverse. Floats left over at the end are ignored.
sharedArray<Vector2> fromFloatArray2(const sharedArray<float>& values);
sharedArray<Vector3> fromFloatArray3(const sharedArray<float>& values);
sharedArray<Vector4> fromFloatArray4(const sharedArray<float>& values);
/// One rotation for every three of the engine's Euler angles.
sharedArray<Quaternion> eulerRotationsFromFloatArray(const sharedArray<float>& values);
/// One rectangle for every x, y, width and height.
sharedArray<Rect> rectsFromFloatArray(const sharedArray<float>& xywh);

/// The same points at z 0.
std::vector<Vector3> fromArray2ToArray3(std::span<const Vector2> vectors);

}  // namespace quern::VectorExtensions
