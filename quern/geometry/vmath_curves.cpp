/*
 * Evaluates Bézier and Catmull-Rom curves at a parameter and writes ellipse arcs as lists of
 * points. The curve overloads share one template per formula, so the vector sizes cannot drift
 * apart. The ellipse overloads wrap their arguments in a slice and end in writeOutline or
 * writeBand, which settle the point count, check the room and then let sweep supply the
 * directions. The forms that return a vector size it with the same count helpers, unless the
 * caller passes the length. Nothing is kept between calls; the index that goes in and comes back
 * is what chains several arcs in one buffer.
 */
#include "quern/geometry/vmath_curves.h"

#include <stdexcept>

#include "quern/core/mathr.h"
#include "quern/geometry/radians2.h"

namespace quern::vmath {
namespace {

template <class Vector>
Vector quadratic(Vector start, Vector curve, Vector end, float t) {
    const float s = 1 - t;
    return start * (s * s) + curve * (2 * t * s) + end * (t * t);
}

template <class Vector>
Vector cubic(Vector start, Vector curve1, Vector curve2, Vector end, float t) {
    const float s = 1 - t;
    return start * (s * s * s) + curve1 * (3 * t * s * s) + curve2 * (3 * t * t * s) + end * (t * t * t);
}

// The weights are 0, 1, 0, 0 at t = 0 and 0, 0, 1, 0 at t = 1, so the path passes through start
// and end. The outer points only shape the slope, which is (end - previous) / 2 at the start and
// (next - start) / 2 at the end; stretches that share their points therefore join without a kink.
// At t = 0.5 the weights are -0.0625, 0.5625, 0.5625 and -0.0625.
template <class Vector>
Vector spline(Vector previous, Vector start, Vector end, Vector next, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return previous * (t2 - 0.5f * t3 - 0.5f * t) + start * (1.5f * t3 - 2.5f * t2 + 1) +
           end * (0.5f * t + 2 * t2 - 1.5f * t3) + next * (0.5f * t3 - 0.5f * t2);
}

// -3 and below mean no points at all, while -2 to 2 are raised to 3. Buffer sizes must be worked
// out with this function, not with the raw segment number.
int pointCount(int segments) {
    constexpr int fewest = 3;
    return segments <= -fewest ? 0 : mathr::max(segments, fewest);
}

int pairCount(int segments) {
    return mathr::max(segments, 1);
}

// The sign is tested first because adding `count` turns the index into an unsigned number. Filling
// the buffer to its last element is allowed.
void requireRoom(std::size_t room, int index, std::size_t count) {
    if (index < 0 || index + count > room) throw std::out_of_range("No room for the points of the ellipse");
}

/// Calls `visit` with `count` unit directions, of which the first `steps` + 1 span the slice.
template <class Visit>
void sweep(const elipseSlice2& slice, int count, int steps, Visit visit) {
    // At least one step, so that a band of a single pair does not divide by zero.
    const float step = slice.size / static_cast<float>(mathr::max(steps, 1)) * mathr::degToRad;
    // Subtracting from 90 puts 0 at the top, and counting the angle down goes clockwise. With size
    // 360, offset 0 and 4 steps, the directions are up, right, down, left and up again.
    float angle = (90 - slice.rotationOffset) * mathr::degToRad;
    for (int i = 0; i < count; ++i, angle -= step) visit(Vector2{mathr::cos(angle), mathr::sin(angle)});
}

// Two steps fewer than points make the last point overshoot the slice by one step: 6 points over
// 360 degrees lie at 0, 90, 180, 270, 360 and 450. The room is checked before the first write, so
// a throw leaves this slice's part of the buffer untouched.
template <class Vector>
int writeOutline(const elipseSlice2& slice, std::span<Vector> points, int index) {
    const int count = pointCount(slice.segments);
    requireRoom(points.size(), index, count);
    sweep(slice, count, count - 2, [&](Vector2 direction) { points[index++] = scale(slice.radius, direction); });
    return index;
}

// Half the thickness goes to each side of the radius: radius 10 and thickness 4 give points at 8
// and 12. The inner point comes first in each pair.
template <class Vector>
int writeBand(const elipseSlice2& slice, float thickness, std::span<Vector> points, int index) {
    const int pairs = pairCount(slice.segments);
    const Vector2 half = Vector2::one() * (thickness * 0.5f);
    requireRoom(points.size(), index, 2 * static_cast<std::size_t>(pairs));
    sweep(slice, pairs, pairs - 1, [&](Vector2 direction) {
        points[index++] = scale(slice.radius - half, direction);
        points[index++] = scale(slice.radius + half, direction);
    });
    return index;
}

}  // namespace

Vector2 quadraticBezierCurve(Vector2 start, Vector2 curve, Vector2 end, float t) {
    return quadratic(start, curve, end, t);
}

Vector3 quadraticBezierCurve(Vector3 start, Vector3 curve, Vector3 end, float t) {
    return quadratic(start, curve, end, t);
}

Vector4 quadraticBezierCurve(Vector4 start, Vector4 curve, Vector4 end, float t) {
    return quadratic(start, curve, end, t);
}

// Blends between two points that themselves move along the legs start-curve and curve-end. The
// line joining those two touches the curve at the result, so it also gives the heading without a
// separate derivative. The atan2 arguments are arranged to make (0, -1) give 0 and (1, 0) a
// quarter turn.
Vector2 quadraticBezierCurve(Vector2 start, Vector2 curve, Vector2 end, float t, float& radians) {
    const Vector2 from = lerpUnclamped(start, curve, t);
    const Vector2 tangent = lerpUnclamped(curve, end, t) - from;
    radians = mathr::atan2(tangent.x, -tangent.y);
    return from + tangent * t;
}

Vector2 cubicBezierCurve(Vector2 start, Vector2 curve1, Vector2 curve2, Vector2 end, float t) {
    return cubic(start, curve1, curve2, end, t);
}

Vector3 cubicBezierCurve(Vector3 start, Vector3 curve1, Vector3 curve2, Vector3 end, float t) {
    return cubic(start, curve1, curve2, end, t);
}

// One round of blending turns the four points into three, and the quadratic form finishes the job.
// The position is that of cubicBezierCurve up to rounding.
Vector2 quadtraticBezierCurve(Vector2 start, Vector2 curve1, Vector2 curve2, Vector2 end, float t, float& radians) {
    return quadraticBezierCurve(lerpUnclamped(start, curve1, t), lerpUnclamped(curve1, curve2, t),
                                lerpUnclamped(curve2, end, t), t, radians);
}

Vector2 catmullRom(Vector2 previous, Vector2 start, Vector2 end, Vector2 next, float t) {
    return spline(previous, start, end, next, t);
}

Vector3 catmullRom(Vector3 previous, Vector3 start, Vector3 end, Vector3 next, float t) {
    return spline(previous, start, end, next, t);
}

std::vector<Vector2> calculateElipsePoints2(Vector2 radius, int segments, float rotationOffset, float size) {
    return calculateElipsePoints2(elipseSlice2{radius, segments, rotationOffset, size});
}

int calculateElipsePoints2(Vector2 radius, int segments, float rotationOffset, std::span<Vector2> points) {
    return calculateElipsePoints2(radius, segments, rotationOffset, 360, points);
}

int calculateElipsePoints2(Vector2 radius, int segments, float rotationOffset, float size, std::span<Vector2> points,
                           int index) {
    return writeOutline({radius, segments, rotationOffset, size}, points, index);
}

int calculateElipsePoints2(Vector2 radius, int segments, float rotationOffset, float size, std::span<Vector3> points,
                           int index) {
    return writeOutline({radius, segments, rotationOffset, size}, points, index);
}

// Mind the argument order: with a fifth float the fourth one is the thickness, whereas in the
// four-argument form it is the size.
std::vector<Vector2> calculateElipsePoints2(Vector2 radius, int segments, float rotationOffset, float thickness,
                                            float size) {
    std::vector<Vector2> points(2 * static_cast<std::size_t>(pairCount(segments)));
    writeBand({radius, segments, rotationOffset, size}, thickness, std::span(points), 0);
    return points;
}

int calculateElipsePoints2(Vector2 radius, int segments, float rotationOffset, float thickness, float size,
                           std::span<Vector2> points, int index) {
    return writeBand({radius, segments, rotationOffset, size}, thickness, points, index);
}

int calculateElipsePoints2(Vector2 radius, int segments, float rotationOffset, float thickness, float size,
                           std::span<Vector3> points, int index) {
    return writeBand({radius, segments, rotationOffset, size}, thickness, points, index);
}

std::vector<Vector2> calculateElipsePoints2(const elipseSlice2& slice) {
    return calculateElipsePoints2(std::span(&slice, 1));
}

int calculateElipsePoints2(const elipseSlice2& slice, std::span<Vector2> points, int index) {
    return writeOutline(slice, points, index);
}

// Summing pointCount instead of the raw segments makes the length match what writeOutline writes:
// segments of 0, 8 and -3 need 3 + 8 + 0 = 11 points.
std::vector<Vector2> calculateElipsePoints2(std::span<const elipseSlice2> slices) {
    int total = 0;
    for (const elipseSlice2& slice : slices) total += pointCount(slice.segments);
    return calculateElipsePoints2(slices, total);
}

// A length above the need leaves default vectors at the end; one that is too short throws
// std::out_of_range.
std::vector<Vector2> calculateElipsePoints2(std::span<const elipseSlice2> slices, int arrayLength) {
    std::vector<Vector2> points(arrayLength);
    calculateElipsePoints2(slices, points, 0);
    return points;
}

// Each slice starts where the one before ended. Room is checked slice by slice, so when a later
// one does not fit, the earlier ones have already been written.
int calculateElipsePoints2(std::span<const elipseSlice2> slices, std::span<Vector2> points, int index) {
    for (const elipseSlice2& slice : slices) index = writeOutline(slice, points, index);
    return index;
}

}  // namespace quern::vmath
