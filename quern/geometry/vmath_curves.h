#pragma once

#include <span>
#include <vector>

#include "quern/geometry/value_types.h"

namespace quern {

/// An arc of an ellipse around the origin.
struct elipseSlice2 {
    Vector2 radius;
    int segments = 0;          ///< The number of outline points.
    float rotationOffset = 0;  ///< Where the first point lies, in degrees clockwise from the top.
    float size = 0;            ///< The degrees that the points are spread over.
};

}  // namespace quern

namespace quern::vmath {

// Curves. The parameter t is not clamped.

/// The curve from start to end that is pulled towards one point.
Vector2 quadraticBezierCurve(Vector2 start, Vector2 curve, Vector2 end, float t);
Vector3 quadraticBezierCurve(Vector3 start, Vector3 curve, Vector3 end, float t);
Vector4 quadraticBezierCurve(Vector4 start, Vector4 curve, Vector4 end, float t);
/// The same, also giving the heading: 0 is down and a quarter turn is right.
Vector2 quadraticBezierCurve(Vector2 start, Vector2 curve, Vector2 end, float t, float& radians);
/// The curve that is pulled towards two points.
Vector2 cubicBezierCurve(Vector2 start, Vector2 curve1, Vector2 curve2, Vector2 end, float t);
Vector3 cubicBezierCurve(Vector3 start, Vector3 curve1, Vector3 curve2, Vector3 end, float t);
/// The cubic curve too, with the heading as above.
Vector2 quadtraticBezierCurve(Vector2 start, Vector2 curve1, Vector2 curve2, Vector2 end, float t, float& radians);
/// The stretch from start to end of a smooth path through four points.
Vector2 catmullRom(Vector2 previous, Vector2 start, Vector2 end, Vector2 next, float t);
Vector3 catmullRom(Vector3 previous, Vector3 start, Vector3 end, Vector3 next, float t);

// Ellipse outlines. Angles are degrees, clockwise from the top. The forms that write into `points` start at
// `index`, return the index after the last point, and throw std::out_of_range when there is no room.

/// `segments` points, of which the last but one lies at rotationOffset + size and the last a step beyond.
std::vector<Vector2> calculateElipsePoints2(Vector2 radius, int segments, float rotationOffset, float size = 360);
int calculateElipsePoints2(Vector2 radius, int segments, float rotationOffset, std::span<Vector2> points);
int calculateElipsePoints2(Vector2 radius, int segments, float rotationOffset, float size, std::span<Vector2> points,
                           int index = 0);
int calculateElipsePoints2(Vector2 radius, int segments, float rotationOffset, float size, std::span<Vector3> points,
                           int index = 0);

/// A band: `segments` pairs of an inner and an outer point, the last pair at rotationOffset + size.
std::vector<Vector2> calculateElipsePoints2(Vector2 radius, int segments, float rotationOffset, float thickness,
                                            float size);
int calculateElipsePoints2(Vector2 radius, int segments, float rotationOffset, float thickness, float size,
                           std::span<Vector2> points, int index = 0);
int calculateElipsePoints2(Vector2 radius, int segments, float rotationOffset, float thickness, float size,
                           std::span<Vector3> points, int index = 0);

/// The outline of one slice.
std::vector<Vector2> calculateElipsePoints2(const elipseSlice2& slice);
int calculateElipsePoints2(const elipseSlice2& slice, std::span<Vector2> points, int index = 0);

/// The outlines of several slices, one after another.
std::vector<Vector2> calculateElipsePoints2(std::span<const elipseSlice2> slices);
std::vector<Vector2> calculateElipsePoints2(std::span<const elipseSlice2> slices, int arrayLength);
int calculateElipsePoints2(std::span<const elipseSlice2> slices, std::span<Vector2> points, int index);

}  // namespace quern::vmath
