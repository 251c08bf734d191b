/*
 * Hands the heavier matrix work to GLM, converting on the way in and copying the result back. Both
 * sides hold sixteen floats column by column, so the numbers move across without a transpose.
 */
#include "engine/math/matrix.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

glm::mat4 toGlm(const Matrix4& matrix) {
    return glm::make_mat4(matrix.m);
}

Matrix4 fromGlm(const glm::mat4& matrix) {
    Matrix4 result;
    std::memcpy(result.m, glm::value_ptr(matrix), sizeof result.m);
    return result;
}

}  // namespace

Matrix4 Matrix4::orthographic(float left, float right, float bottom, float top, float near, float far) {
    // Left-handed, with depth running from -1 at near to 1 at far.
    return fromGlm(glm::orthoLH_NO(left, right, bottom, top, near, far));
}

Matrix4 Matrix4::perspective(float fieldOfView, float aspect, float near, float far) {
    return fromGlm(glm::perspectiveLH_NO(fieldOfView * degreesToRadians, aspect, near, far));
}

Vector3 Matrix4::projectPoint(Vector3 p) const {
    const Vector4 projected = *this * Vector4(p, 1);
    // Points in the camera's own plane have w = 0 under a perspective matrix; they give the origin
    // instead of a division by zero.
    return projected.w == 0 ? Vector3{} : projected.xyz() / projected.w;
}

Matrix4 Matrix4::inverse() const {
    const Matrix4 result = fromGlm(glm::inverse(toGlm(*this)));
    // A singular matrix makes GLM divide by a zero determinant. One infinite or not-a-number entry
    // turns the whole result into the zero matrix.
    return std::ranges::all_of(result.m, [](float value) { return std::isfinite(value); }) ? result : zero();
}

Matrix4 Matrix4::transposed() const {
    return fromGlm(glm::transpose(toGlm(*this)));
}

float Matrix4::determinant() const {
    return glm::determinant(toGlm(*this));
}

Matrix4 Matrix4::operator*(const Matrix4& other) const {
    return fromGlm(toGlm(*this) * toGlm(other));
}

}  // namespace engine
