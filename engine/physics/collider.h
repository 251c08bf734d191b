#pragma once

#include <optional>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;
class Mesh;
class PhysicMaterial;
class Rigidbody;
struct Shape;

/// Where a ray met a collider.
struct RaycastHit {
    Handle<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

struct ContactPoint {
    Vector3 point;
    Vector3 normal;  ///< Points away from the other collider.
};

/// What the collision hooks are told. An exit has no contacts.
struct Collision {
    Handle<Collider> collider;  ///< The other one.
    Vector3 relativeVelocity;   ///< The other's velocity less one's own, just before the step.
    std::vector<ContactPoint> contacts;
};

/// A solid that rays, fingers and bodies meet. It follows its transform at once.
class Collider : public Component {
public:
    static void describe(TypeBuilder<Collider>& type);

    /// The colliders that are enabled and active, in the order in which they became so.
    static const std::vector<Collider*>& allEnabled();

    /// The box around it in world space, also while it is switched off.
    Bounds bounds() const;

    /// Casts a ray at this collider alone. It misses one that is switched off, or that it starts inside.
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = infinity);

    /// The nearest point of the solid; the point itself when it is inside.
    Vector3 closestPoint(Vector3 point) const;
    Vector3 closestPointOnBounds(Vector3 point) const { return bounds().closestPoint(point); }

    /// The body on its object or on the nearest parent that has one.
    Handle<Rigidbody> attachedRigidbody() const;

    /// A trigger stops no body, and reports those that enter it. Rays and fingers meet it like any other.
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool value) { isTrigger_ = value; }

    const Handle<PhysicMaterial>& material() const { return material_; }
    void setMaterial(const Handle<PhysicMaterial>& value) { material_ = value; }

    /// The gap at which a contact begins to be reported.
    float contactOffset() const { return contactOffset_; }
    void setContactOffset(float value) { contactOffset_ = value; }

    /// Its form in world space at this moment.
    virtual Shape shape() const = 0;

    void onEnable() override;
    void onDisable() override;

private:
    bool isTrigger_ = false;
    Handle<PhysicMaterial> material_;
    float contactOffset_ = 0.01f;
};

/// A box, which may be flat.
class BoxCollider : public Collider {
public:
    static void describe(TypeBuilder<BoxCollider>& type);

    Vector3 size() const { return size_; }
    void setSize(Vector3 value) { size_ = value; }
    Vector3 center() const { return center_; }
    void setCenter(Vector3 value) { center_ = value; }

    Shape shape() const override;

private:
    Vector3 size_ = Vector3::one();
    Vector3 center_;
};

/// A ball. It grows with the largest of the object's scales.
class SphereCollider : public Collider {
public:
    static void describe(TypeBuilder<SphereCollider>& type);

    float radius() const { return radius_; }
    void setRadius(float value) { radius_ = value; }
    Vector3 center() const { return center_; }
    void setCenter(Vector3 value) { center_ = value; }

    Shape shape() const override;

private:
    float radius_ = 0.5f;
    Vector3 center_;
};

/// A cylinder with round ends.
class CapsuleCollider : public Collider {
public:
    static void describe(TypeBuilder<CapsuleCollider>& type);

    float radius() const { return radius_; }
    void setRadius(float value) { radius_ = value; }

    /// From tip to tip.
    float height() const { return height_; }
    void setHeight(float value) { height_ = value; }

    /// The axis it lies along: 0 for x, 1 for y, 2 for z.
    int direction() const { return direction_; }
    void setDirection(int value) { direction_ = value; }

    Vector3 center() const { return center_; }
    void setCenter(Vector3 value) { center_ = value; }

    Shape shape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
    Vector3 center_;
};

/// A mesh's triangles, which rays meet from both sides. Bodies meet its hull if it is convex or on a body itself.
class MeshCollider : public Collider {
public:
    static void describe(TypeBuilder<MeshCollider>& type);

    const Handle<Mesh>& mesh() const { return mesh_; }
    void setMesh(const Handle<Mesh>& value) { mesh_ = value; }
    bool convex() const { return convex_; }
    void setConvex(bool value) { convex_ = value; }

    Shape shape() const override;

private:
    Handle<Mesh> mesh_;
    bool convex_ = false;
};

}  // namespace engine
