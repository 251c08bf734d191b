#pragma once

#include "quern/geometry/value_types.h"

/// One-line formulas of motion.
namespace quern::trajectory2 {

/// The way covered at a steady velocity.
constexpr float getDistance(float velocity, float time) {
    return velocity * time;
}
constexpr Vector2 getDistance(Vector2 velocity, float time) {
    return velocity * time;
}

/// Despite the name, the velocity that is left after a force has worked against it.
constexpr float getDistance(float velocity, float constantForce, float time) {
    return velocity - constantForce * time;
}
constexpr Vector2 getDistance(Vector2 velocity, Vector2 gravity, float time) {
    return velocity - gravity * time;
}

/// The steady velocity that covers a distance in a time.
constexpr float getVelocity(float distance, float time) {
    return distance / time;
}
constexpr Vector2 getVelocity(Vector2 distance, float time) {
    return distance / time;
}

/// The time that a distance takes at a steady velocity.
constexpr float getTime(float velocity, float distance) {
    return distance / velocity;
}
inline float getTime(Vector2 velocity, float distance) {
    return distance / velocity.length();
}

/// The work against gravity over a distance, per axis.
constexpr float getRequiredForce(float distance, float gravity) {
    return -(distance * gravity);
}
constexpr Vector2 getRequiredForce(Vector2 distance, Vector2 gravity) {
    return engine::scale(distance, -gravity);
}

}  // namespace quern::trajectory2
