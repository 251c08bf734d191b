#pragma once

// What the physics sources ask of Bullet, in the engine's own types. engine/physics/simulation.cpp answers: it is
// the one source that sees Bullet.

#include <vector>

#include "engine/math/quaternion.h"

namespace engine {

struct Shape;

/// The inertia of a unit mass of that shape about its centre, turned by `turn`, along the axes it is turned into.
Vector3 turnedUnitInertia(const Shape& shape, Quaternion turn);

/// The point of a convex hull that lies nearest to `point`; the point itself when it lies inside.
Vector3 closestInHull(Vector3 point, const std::vector<Vector3>& corners);

/// How far an upright capsule gets along `motion` before it runs into one of the shapes. Surfaces that it is leaving
/// do not count.
struct SweepHit {
    float fraction = 1;  ///< Of the motion.
    bool hit = false;
    Vector3 point;
    Vector3 normal;
};
SweepHit sweepCapsule(const Shape& capsule, Vector3 motion, const std::vector<Shape>& obstacles);

}  // namespace engine
