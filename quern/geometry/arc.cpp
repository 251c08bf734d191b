/*
 * Stores a range of directions as a wrapped centre and a half-width, and derives ends, shares and
 * limits from them. Wrapped ends can be out of numeric order, so `GetRadians` and `Clamp` ask
 * `crossesSeam` first and then work with offsets from the centre.
 */
#include "quern/geometry/arc.h"

#include <functional>

#include "quern/core/mathr.h"

namespace quern {

arc::arc(float angle_, float extent_) : angle(radians::wrap(angle_)), extent(extent_) {}

void arc::setAngle(float val) {
    angle = radians::wrap(val);
}

void arc::SetAngles(float start, float end) {
    // The extent must be known before the centre, which lies that far past `start`.
    extent = radians::wrap(radians::differenceAbs(end, start)) * 0.5f;
    setAngle(start + extent);
}

float arc::StartAngle() const {
    return radians::wrap(angle - extent);
}

float arc::EndAngle() const {
    return radians::wrap(angle + extent);
}

float arc::GetRadians(float percent) const {
    // With centre 3 and extent 0.5 the ends wrap to 2.5 and about -2.78. Blending those halfway
    // would give about -0.14, nearly opposite, while the offset gives 3.
    if (crossesSeam()) return radians::wrap(angle + mathr::lerp_(percent, -extent, extent));
    return mathr::lerp_(percent, StartAngle(), EndAngle());
}

float arc::GetAngleRadians(Vector2 normal) const {
    return radians::wrap(angle - radians2::toRadians(normal));
}

float arc::CenterDistance(float angle_) const {
    return radians::difference(angle, radians::wrap(angle_));
}

float arc::Clamp(float angle_) const {
    if (crossesSeam()) return radians::wrap(angle + mathr::clamp(CenterDistance(angle_), -extent, extent));
    return mathr::clamp(radians::wrap(angle_), angle - extent, angle + extent);
}

float arc::ClampRelative(float angle_) const {
    const float turn = radians::wrap(angle_);
    return turn >= extent ? extent : mathr::max(turn, -extent);
}

bool arc::InRange(float angle_) const {
    return radians::differenceAbs(angle, radians::wrap(angle_)) <= extent;
}

bool arc::Equals(const arc& other) const {
    return mathr::approximately(angle, other.angle) && mathr::approximately(extent, other.extent);
}

std::size_t arc::GetHashCode() const {
    return std::hash<float>{}(angle) + std::hash<float>{}(extent);
}

bool arc::crossesSeam() const {
    return mathr::abs(angle) + mathr::abs(extent) > mathr::pi;
}

}  // namespace quern
