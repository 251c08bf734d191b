#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet.h"
#include "engine/physics/physics.h"
#include "engine/physics/shape.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// The gap kept to every surface, as a share of the radius, so that the next sweep starts free.
constexpr float skinShare = 0.02f;

/// A corner takes two slides; one more is to spare.
constexpr int maxSlides = 3;

int enabledCount = 0;

/// The capsule during one move.
class Walker {
public:
    explicit Walker(const CharacterController& character) : character_(&character), capsule_(character.shape()) {}

    Vector3 position() const { return capsule_.center; }
    CollisionFlags flags;

    /// Goes straight until something is in the way, and gives that surface's normal.
    std::optional<Vector3> sweep(Vector3 motion) {
        if (motion == Vector3::zero()) return std::nullopt;

        // Looking a skin further finds the ground that it stands on, however small the motion.
        const float skin = capsule_.radius * skinShare;
        const Vector3 direction = motion.normalized();
        const float reach = motion.length() + skin;
        const SweepHit result = cast(direction * reach);
        capsule_.center += direction * std::max(reach * result.fraction - skin, 0.0f);
        if (!result.hit) return std::nullopt;

        contact_ = result.point;
        return result.normal;
    }

    void walk(Vector3 motion) {
        for (int slide = 0; slide < maxSlides; ++slide) {
            const Vector3 goal = position() + motion;
            const auto normal = sweep(motion);
            if (!normal) return;

            // Too steep a slope is a wall.
            const Vector3 surface = isWalkable(*normal) ? *normal : normal->withY(0).normalized();
            flags.sides |= !isWalkable(*normal);
            motion = goal - position();
            motion -= surface * dot(motion, surface);
        }
    }

    /// Walks raised by a step's height and comes down again. False if that lands on something it may not climb.
    bool stepAndWalk(Vector3 motion) {
        const float startHeight = position().y;
        sweep({0, character_->stepOffset(), 0});
        const float lift = position().y - startHeight;
        walk(motion);

        if (!sweep({0, -lift, 0})) return true;
        flags.below = true;
        const float sole = startHeight - capsule_.halfLength - capsule_.radius;
        return contact_.y - sole <= character_->stepOffset() && isWalkable(groundBeyondContact(motion));
    }

    void riseOrFall(float height) {
        if (sweep({0, height, 0})) (height > 0 ? flags.above : flags.below) = true;
    }

private:
    bool isWalkable(Vector3 normal) const { return angle(normal, Vector3::up()) <= character_->slopeLimit(); }

    /// On a step's edge the contact's normal slants, so the ground is looked at just past it.
    Vector3 groundBeyondContact(Vector3 motion) const {
        const float skin = capsule_.radius * skinShare;
        const Vector3 above = contact_ + motion.normalized() * skin + Vector3::up() * capsule_.radius;
        for (const RaycastHit& hit : Physics::raycastAll({above, Vector3::down()}, infinity, Physics::allLayers)) {
            if (isObstacle(*hit.collider)) return hit.normal;
        }
        return Vector3::up();
    }

    bool isObstacle(const Collider& collider) const {
        return !collider.isTrigger() && !collider.transform().isChildOf(character_->transform());
    }

    SweepHit cast(Vector3 motion) const {
        Bounds swept = capsule_.bounds();
        swept.encapsulate(Bounds{swept.center + motion, swept.extents});

        std::vector<Shape> obstacles;
        for (const Collider* collider : Collider::allEnabled()) {
            if (isObstacle(*collider) && collider->bounds().intersects(swept)) obstacles.push_back(collider->shape());
        }
        return sweepCapsule(capsule_, motion, obstacles);
    }

    const CharacterController* character_;
    Shape capsule_;
    Vector3 contact_;
};

}  // namespace

void CharacterController::describe(TypeBuilder<CharacterController>& type) {
    type.base<Collider>()
        .field("radius", &CharacterController::radius_)
        .field("height", &CharacterController::height_)
        .field("center", &CharacterController::center_)
        .field("slopeLimit", &CharacterController::slopeLimit_)
        .field("stepOffset", &CharacterController::stepOffset_)
        .field("detectCollisions", &CharacterController::detectCollisions_);
}

bool CharacterController::anyEnabled() {
    return enabledCount > 0;
}

CollisionFlags CharacterController::move(Vector3 motion) {
    const Walker start(*this);
    Walker walker = start;
    walker.walk(motion.withY(0));

    if (walker.flags.sides && isGrounded()) {
        Walker stepper = start;
        if (stepper.stepAndWalk(motion.withY(0))) walker = stepper;
    }
    walker.riseOrFall(motion.y);

    const Vector3 moved = walker.position() - start.position();
    transform().translate(moved, Space::World);
    velocity_ = Time::delta() > 0 ? moved / Time::delta() : Vector3::zero();
    flags_ = walker.flags;
    return flags_;
}

bool CharacterController::simpleMove(Vector3 speed) {
    fallVelocity_ = (isGrounded() ? 0 : fallVelocity_) + Physics::gravity().y * Time::delta();
    return move(speed.withY(fallVelocity_) * Time::delta()).below;
}

Shape CharacterController::shape() const {
    const Vector3 factors = transform().worldScale();
    const float radius = radius_ * std::max(std::abs(factors.x), std::abs(factors.z));
    return {.kind = Shape::Kind::Capsule,
            .center = transform().transformPoint(center_),
            .radius = radius,
            .halfLength = std::max(height_ * std::abs(factors.y) / 2 - radius, 0.0f)};
}

void CharacterController::onEnable() {
    Collider::onEnable();
    ++enabledCount;
}

void CharacterController::onDisable() {
    Collider::onDisable();
    --enabledCount;
}

}  // namespace engine
