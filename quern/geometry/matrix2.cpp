/*
 * Builds rotations and frames from a direction or angle, with the second axis a left turn from the
 * first, and inverts 2x2 matrices; a direction that is not of unit length also scales.
 */
#include "quern/geometry/matrix2.h"

#include <stdexcept>

#include "quern/core/mathr.h"
#include "quern/geometry/radians2.h"
#include "quern/geometry/vmath.h"

namespace quern {

matrix2x2::matrix2x2(Vector2 direction) : row0(direction), row1(vmath::perpendicularLeft(direction)) {}

matrix2x2::matrix2x2(float radians) : matrix2x2(radians2::toVector(radians)) {}

matrix2x2 matrix2x2::inverse() const {
    const float determinant = vmath::cross(row0, row1);
    if (mathr::isZero(determinant)) throw std::domain_error("Matrix22.Inverse: determinant 0!");
    // Rows (2, 0) and (0, 4) have determinant 8 and invert to (0.5, 0) and (0, 0.25).
    return {Vector2{row1.y, -row0.y} / determinant, Vector2{-row1.x, row0.x} / determinant};
}

matrix2x3 matrix2x3::create_row(Vector2 pos, Vector2 direction) {
    return {pos, direction, vmath::perpendicularLeft(direction)};
}

matrix2x3 matrix2x3::create_row(Vector2 pos, float radians) {
    return create_row(pos, radians2::toVector(radians));
}

}  // namespace quern
