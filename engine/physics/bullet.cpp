/*
 * Turns the engine's shapes into Bullet's collision shapes, and gives a loose collision object
 * such a shape and its placement.
 */
#include "engine/physics/bullet.h"

#include "engine/physics/shape.h"

namespace engine {
namespace {

/// Bullet needs some thickness to work with. It is also the rounding of a hull's edges.
constexpr float thinnest = 0.005f;

// A base rather than a member, so that the triangles exist before Bullet's constructor builds its
// tree from them. Corners left over are dropped: 7 make two triangles.
struct TriangleStore {
    explicit TriangleStore(const std::vector<Vector3>& corners) {
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            triangles.addTriangle(toBullet(corners[i]), toBullet(corners[i + 1]), toBullet(corners[i + 2]));
        }
    }

    btTriangleMesh triangles;
};

/// A triangle shape that owns its triangles.
struct TriangleShape : private TriangleStore, btBvhTriangleMeshShape {
    explicit TriangleShape(const std::vector<Vector3>& corners)
        : TriangleStore(corners), btBvhTriangleMeshShape(&triangles, true) {}
};

// `corners` must not be empty, which the caller has checked.
std::unique_ptr<btCollisionShape> makeHull(const std::vector<Vector3>& corners) {
    auto hull =
        std::make_unique<btConvexHullShape>(&corners.front().x, static_cast<int>(corners.size()), sizeof(Vector3));
    hull->setMargin(thinnest);
    // The cached box includes the margin, so it is worked out again after the margin is set.
    hull->recalcLocalAabb();
    return hull;
}

}  // namespace

std::unique_ptr<btCollisionShape> makeBulletShape(const Shape& shape) {
    if (shape.kind == Shape::Kind::Capsule) {
        if (shape.halfLength == 0) return std::make_unique<btSphereShape>(shape.radius);
        // Bullet measures between the centres of the round ends, without the caps.
        return std::make_unique<btCapsuleShape>(shape.radius, 2 * shape.halfLength);
    }
    // A mesh collider without a mesh has no corners either and ends up here.
    if (shape.corners.empty())
        return std::make_unique<btBoxShape>(toBullet(max(shape.extents, Vector3::one() * thinnest)));
    if (shape.kind == Shape::Kind::Hull) return makeHull(shape.corners);
    return std::make_unique<TriangleShape>(shape.corners);
}

LooseShape::LooseShape(const Shape& shape) : form_(makeBulletShape(shape)) {
    // The object keeps a bare pointer, so `form_` must live as long as it is used.
    object_.setCollisionShape(form_.get());
    object_.setWorldTransform(toBullet(shape.center, shape.rotation));
}

}  // namespace engine
