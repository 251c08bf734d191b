#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// Where a character met something during a move.
struct CollisionFlags {
    bool sides = false;
    bool above = false;
    bool below = false;
};

/// An upright capsule that goes where it is told, sliding along walls and climbing steps and gentle slopes.
class CharacterController : public Collider {
public:
    static void describe(TypeBuilder<CharacterController>& type);

    /// Whether the scene has one that is enabled and active.
    static bool anyEnabled();

    /// Moves as far as the colliders allow. There is no gravity in it.
    CollisionFlags move(Vector3 motion);

    /// Walks at a speed along the ground for one frame, and falls. Gives `isGrounded`.
    bool simpleMove(Vector3 speed);

    /// Whether the last move ended on the ground.
    bool isGrounded() const { return flags_.below; }

    /// What the last move came to, per second.
    Vector3 velocity() const { return velocity_; }

    float radius() const { return radius_; }
    void setRadius(float value) { radius_ = value; }
    float height() const { return height_; }
    void setHeight(float value) { height_ = value; }
    Vector3 center() const { return center_; }
    void setCenter(Vector3 value) { center_ = value; }

    /// The steepest slope that it walks up, in degrees.
    float slopeLimit() const { return slopeLimit_; }
    void setSlopeLimit(float value) { slopeLimit_ = value; }

    /// The highest step that it walks up.
    float stepOffset() const { return stepOffset_; }
    void setStepOffset(float value) { stepOffset_ = value; }

    /// Whether bodies bump into it. Its own moves are stopped either way.
    bool detectCollisions() const { return detectCollisions_; }
    void setDetectCollisions(bool value) { detectCollisions_ = value; }

    Shape shape() const override;
    void onEnable() override;
    void onDisable() override;

private:
    float radius_ = 0.5f;
    float height_ = 2;
    Vector3 center_;
    float slopeLimit_ = 45;
    float stepOffset_ = 0.3f;
    bool detectCollisions_ = true;

    CollisionFlags flags_;
    Vector3 velocity_;
    float fallVelocity_ = 0;
};

}  // namespace engine
