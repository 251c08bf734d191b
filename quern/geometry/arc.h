#pragma once

#include <compare>
#include <cstddef>

#include "quern/core/mathr.h"
#include "quern/geometry/radians2.h"

namespace quern {

/// A range of directions: a centre and a half-width to each side, in the angles of radians2.
struct arc {
    float angle = 0;   ///< The centre. The constructor and the setters wrap it into -pi..pi.
    float extent = 0;  ///< The half-width.

    constexpr arc() = default;
    arc(float angle_, float extent_);

    void setAngle(float val);
    void setAngleDegrees(float val) { setAngle(val * mathr::degToRad); }
    float getAngleDegrees() const { return angle * toDegrees; }
    float ExtentDegrees() const { return extent * toDegrees; }
    void setExtentDegrees(float value) { extent = value * mathr::degToRad; }

    /// Runs clockwise from start for the smaller angle between the two, on whichever side the end lies.
    void SetAngles(float start, float end);
    void SetAnglesDegrees(float start, float end) { SetAngles(start * mathr::degToRad, end * mathr::degToRad); }

    /// The two ends, wrapped.
    float StartAngle() const;
    float EndAngle() const;
    float StartAngleDegrees() const { return StartAngle() * toDegrees; }
    float EndAngleDegrees() const { return EndAngle() * toDegrees; }
    Vector2 CenterNormal() const { return radians2::toVector(angle); }
    Vector2 StartNormal() const { return radians2::toVector(StartAngle()); }
    Vector2 EndNormal() const { return radians2::toVector(EndAngle()); }

    /// The angle a share of the way from start (0) to end (1), not clamped.
    float GetRadians(float percent) const;
    Vector2 GetNormal(float percent) const { return radians2::toVector(GetRadians(percent)); }
    /// How far counter-clockwise of the centre a direction lies.
    float GetAngleRadians(Vector2 normal) const;
    float GetAngleDegrees(Vector2 normal) const { return GetAngleRadians(normal) * toDegrees; }
    /// How far clockwise of the centre an angle lies.
    float CenterDistance(float angle_) const;
    float CenterDistanceDegrees(float angle_) const { return CenterDistance(angle_ * mathr::degToRad) * toDegrees; }

    /// Limits an angle to the arc.
    float Clamp(float angle_) const;
    float ClampDegrees(float angle_) const { return Clamp(angle_ * mathr::degToRad) * toDegrees; }
    /// Limits an angle that is measured from the centre.
    float ClampRelative(float angle_) const;
    float ClampRelativeDegrees(float angle_) const { return ClampRelative(angle_ * mathr::degToRad) * toDegrees; }
    /// Whether an angle lies in the arc, ends included.
    bool InRange(float angle_) const;
    bool InRangeDegrees(float angle_) const { return InRange(angle_ * mathr::degToRad); }

    /// Equality has a tolerance while the hash is exact, so arcs make poor keys.
    bool Equals(const arc& other) const;
    std::size_t GetHashCode() const;
    /// Sorts the widest first: the reverse of the operators.
    int CompareTo(const arc& other) const { return (*this < other) - (*this > other); }
    bool operator==(const arc& other) const { return Equals(other); }
    std::partial_ordering operator<=>(const arc& other) const { return extent <=> other.extent; }

private:
    static constexpr float toDegrees = radians2::degreesPerRadian;

    /// Whether the arc passes straight down, where wrapped angles jump by a full turn.
    bool crossesSeam() const;
};

}  // namespace quern
