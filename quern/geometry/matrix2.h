#pragma once

#include "quern/geometry/value_types.h"

namespace quern {

/// A 2x2 matrix whose rows are the images of the x and y axes.
struct matrix2x2 {
    Vector2 row0;
    Vector2 row1;

    static const matrix2x2 identity;

    constexpr matrix2x2() = default;
    constexpr matrix2x2(Vector2 r0, Vector2 r1) : row0(r0), row1(r1) {}
    /// The rotation that takes the x axis to a direction, or to an angle of radians2.
    explicit matrix2x2(Vector2 direction);
    explicit matrix2x2(float radians);

    void setRotation(float radians) { *this = matrix2x2(radians); }
    void setDirection(Vector2 direction) { *this = matrix2x2(direction); }
    /// Becomes the matrix that takes a vector's x and y to the two terms of its cross product with r.
    void skew(Vector2 r) { *this = {{-r.y, 0}, {r.x, 0}}; }

    constexpr Vector2 mulVector(Vector2 v) const { return row0 * v.x + row1 * v.y; }
    /// A direction expressed in the matrix's axes; for a rotation, the reverse of mulVector.
    constexpr Vector2 rotateIntoWorldSpace(Vector2 direction) const {
        return {dot(direction, row0), dot(direction, row1)};
    }

    constexpr matrix2x2 transposed() const { return {{row0.x, row1.x}, {row0.y, row1.y}}; }
    void transpose() { *this = transposed(); }
    /// Throws std::domain_error when the determinant is next to 0.
    matrix2x2 inverse() const;
    void invert() { *this = inverse(); }

    constexpr matrix2x2 operator+(const matrix2x2& b) const { return {row0 + b.row0, row1 + b.row1}; }
    constexpr matrix2x2 operator-(const matrix2x2& b) const { return {row0 - b.row0, row1 - b.row1}; }
    /// The transform that applies this one first and then b.
    constexpr matrix2x2 operator*(const matrix2x2& b) const { return {b.mulVector(row0), b.mulVector(row1)}; }
    constexpr matrix2x2 operator*(float scalar) const { return {row0 * scalar, row1 * scalar}; }
    constexpr Vector2 operator*(Vector2 v) const { return mulVector(v); }

    /// The operators in place.
    void add(const matrix2x2& b) { *this = *this + b; }
    void subtract(const matrix2x2& b) { *this = *this - b; }
    void mul(const matrix2x2& b) { *this = *this * b; }
    void mul(float scalar) { *this = *this * scalar; }
};

inline constexpr matrix2x2 matrix2x2::identity{Vector2::right(), Vector2::up()};

/// A frame in the plane: an origin and the images of the x and y axes.
struct matrix2x3 {
    Vector2 position;
    Vector2 vec0;
    Vector2 vec1;

    static const matrix2x3 identity_row;

    /// A frame whose x axis points along a direction, or at an angle of radians2.
    static matrix2x3 create_row(Vector2 pos, Vector2 direction = Vector2::right());
    static matrix2x3 create_row(Vector2 pos, float radians);
    void setDirection_row(Vector2 direction) { *this = create_row(position, direction); }
    void setRotation_row(float radians) { *this = create_row(position, radians); }

    constexpr Vector2 mulVector_row(Vector2 v) const { return matrix2x2(vec0, vec1).mulVector(v); }
    constexpr Vector2 mulPoint_row(Vector2 point) const { return mulVector_row(point) + position; }
    /// A direction expressed in the frame's axes.
    constexpr Vector2 rotateIntoWorldSpace_row(Vector2 direction) const {
        return matrix2x2(vec0, vec1).rotateIntoWorldSpace(direction);
    }
};

inline constexpr matrix2x3 matrix2x3::identity_row{{}, Vector2::right(), Vector2::up()};

}  // namespace quern
