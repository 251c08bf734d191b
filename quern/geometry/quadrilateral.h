#pragma once

#include "engine/math/matrix.h"
#include "quern/geometry/aabb2.h"

namespace quern {

/// The bilinear map that takes (0, 0), (1, 0), (1, 1) and (0, 1) to four corners q1..q4.
struct quadrilateral {
    /// Sets up the matrices; create() gives the corners.
    quadrilateral();
    /// Reuses the matrices of another quadrilateral.
    quadrilateral(const engine::Matrix4& A, const engine::Matrix4& Ainv) : A(A), Ainv(Ainv) {}
    quadrilateral(const engine::Matrix4& A, const engine::Matrix4& Ainv, Vector2 q1, Vector2 q2, Vector2 q3,
                  Vector2 q4);

    /// Sets the corners.
    void create(Vector2 q1, Vector2 q2, Vector2 q3, Vector2 q4);
    void create(Vector4 xCoordinates, Vector4 yCoordinates);

    /// The point of the shape for a point of the unit square.
    Vector2 interpolate(Vector2 point) const;
    /// The reverse: the coordinates (l, m) in the unit square of a point of the plane.
    void xToL(Vector2 p, float& l, float& m) const;
    /// Whether a point is inside or on the outline.
    bool isInsideQuad(Vector2 point) const;

    engine::Matrix4 A;  ///< Each row holds the terms (1, l, m, l * m) of one corner of the unit square.
    engine::Matrix4 Ainv;
    Vector4 a;                   ///< The factors of those terms for x.
    Vector4 b = Vector4::one();  ///< The same for y.
    Vector4 px;                  ///< The corners.
    Vector4 py;
    aabb2 bounds;
};

}  // namespace quern
