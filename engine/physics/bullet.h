#pragma once

// The bridge to Bullet. Only the sources of engine/physics include it.

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/math/quaternion.h"

namespace engine {

struct Shape;

inline btVector3 toBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform toBullet(Vector3 position, Quaternion q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), toBullet(position));
}

inline Vector3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quaternion fromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

/// Bullet's form of a shape, about the origin.
std::unique_ptr<btCollisionShape> makeBulletShape(const Shape& shape);

/// A shape in its place, outside any world, for one test.
class LooseShape {
public:
    explicit LooseShape(const Shape& shape);

    btCollisionObject& object() { return object_; }

private:
    std::unique_ptr<btCollisionShape> form_;
    btCollisionObject object_;
};

}  // namespace engine
