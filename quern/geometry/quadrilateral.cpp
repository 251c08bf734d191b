#include "quern/geometry/quadrilateral.h"

#include <cmath>

#include "quern/core/mathr.h"
#include "quern/geometry/vmath.h"

namespace quern {
namespace {

constexpr engine::Matrix4 cornerTerms{{1, 1, 1, 1, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 1, 0}};

/// The root of qa * m^2 + qb * m + qc at which its slope has the sign of `side`.
/// Written so that it stays accurate as qa goes to 0, where it becomes -qc / qb.
float rootWithSlope(float qa, float qb, float qc, float side) {
    if (qa == 0) return -qc / qb;
    const float slope = mathr::sign(side) * mathr::sqrt(qb * qb - 4 * qa * qc);
    return slope * qb > 0 ? -2 * qc / (qb + slope) : (slope - qb) / (2 * qa);
}

}  // namespace

quadrilateral::quadrilateral() : quadrilateral(cornerTerms, cornerTerms.inverse()) {}

quadrilateral::quadrilateral(const engine::Matrix4& A, const engine::Matrix4& Ainv, Vector2 q1, Vector2 q2, Vector2 q3,
                             Vector2 q4)
    : quadrilateral(A, Ainv) {
    create(q1, q2, q3, q4);
}

void quadrilateral::create(Vector2 q1, Vector2 q2, Vector2 q3, Vector2 q4) {
    create({q1.x, q2.x, q3.x, q4.x}, {q1.y, q2.y, q3.y, q4.y});
}

void quadrilateral::create(Vector4 xCoordinates, Vector4 yCoordinates) {
    px = xCoordinates;
    py = yCoordinates;
    a = Ainv * px;
    b = Ainv * py;
    bounds = aabb2::expandReadyValue;
    for (int corner = 0; corner < 4; ++corner) bounds.cover(Vector2{px[corner], py[corner]});
}

Vector2 quadrilateral::interpolate(Vector2 point) const {
    const Vector4 terms{1, point.x, point.y, point.x * point.y};
    return {dot(a, terms), dot(b, terms)};
}

void quadrilateral::xToL(Vector2 p, float& l, float& m) const {
    // The map is offset = alongL * l + alongM * m + twist * l * m.
    const Vector2 offset = p - Vector2{a.x, b.x};
    const Vector2 alongL{a.y, b.y};
    const Vector2 alongM{a.z, b.z};
    const Vector2 twist{a.w, b.w};

    // Clockwise corners mirror the map, and then the other root is the one inside the shape.
    const float winding = vmath::cross(alongL + twist * 0.5f, alongM + twist * 0.5f);
    m = rootWithSlope(vmath::cross(twist, alongM), vmath::cross(alongL, alongM) + vmath::cross(offset, twist),
                      vmath::cross(offset, alongL), winding);

    // Either axis gives l; the one that l moves most cannot divide by zero.
    const Vector2 row = alongL + twist * m;
    const int axis = std::abs(row.x) >= std::abs(row.y) ? 0 : 1;
    l = (offset[axis] - alongM[axis] * m) / row[axis];
}

bool quadrilateral::isInsideQuad(Vector2 point) const {
    Vector2 unit;
    xToL(point, unit.x, unit.y);
    return vmath::pointInsideRect2(unit, Vector2::zero(), Vector2::one());
}

}  // namespace quern
