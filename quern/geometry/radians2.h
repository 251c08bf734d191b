#pragma once

#include "quern/geometry/value_types.h"

/// The framework's angles: 0 points up and positive angles turn clockwise. Radians unless a name says otherwise.
namespace quern::radians2 {

/// One rounding step below mathr::radToDeg; angles that geometry hands out in degrees use this one.
inline constexpr float degreesPerRadian = 57.295776f;

/// The angle of a direction of any length, in -pi..pi.
float toRadians(Vector2 normal);
float toRadians(float x, float y);
/// The unit direction of an angle.
Vector2 toVector(float radians);
Vector2 toVectorDegrees(float deg);
/// A random unit direction.
Vector2 randomDirection();

/// The unsigned angle between two directions, in 0..pi.
float angle(Vector2 from, Vector2 to);
/// The same for unit directions.
float angleNormals(Vector2 fromNormal, Vector2 toNormal);
/// The angle between two directions, positive when `to` lies counter-clockwise (unlike toRadians).
float angleDifference(Vector2 from, Vector2 to);
/// The same for unit directions.
float angleDifferenceNormals(Vector2 fromNormal, Vector2 toNormal);

/// The vector turned either way by a random amount of up to `angle` full turns.
Vector2 randomDeviant(Vector2 v, float angle);
/// The vector turned clockwise, its length kept.
Vector2 rotated(Vector2 v, float rad);
/// The vector turned clockwise and given a new length.
Vector2 rotated(Vector2 v, float vectorLength, float rad);
/// The unit direction of the vector turned clockwise.
Vector2 rotatedNormal(Vector2 normal, float rad);

/// The same rotation as a unit quaternion.
Quaternion normalize(Quaternion quat);
/// Heading x (about the y axis), attitude y (about z) and bank z (about x).
Quaternion eulerRadians(float x, float y, float z);
/// The same in degrees.
Quaternion euler(float x, float y, float z);
/// Turns an object drawn pointing up so that it points at the angle.
Quaternion eulerRadiansZ(float z);
Quaternion eulerDegreesZ(float z);

}  // namespace quern::radians2
