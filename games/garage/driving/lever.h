#pragma once

#include "quern/geometry/arc.h"
#include "quern/tweening/base_tweener.h"

namespace tovemark {

/// A rod that a finger turns within an arc. Angles are degrees: 0 is up, and positive is clockwise.
class lever : public quern::baseTweener {
public:
    static void describe(engine::TypeBuilder<lever>& type);

    /// How far it is turned from the middle of its arc.
    float Angle() const { return DragArc().CenterDistanceDegrees(_currentRotation); }
    quern::arc DragArc() const;
    /// The rotation at the middle of its arc.
    engine::Quaternion OriginQuat() const;

    engine::Vector2 RootPosition() const { return position2(); }
    engine::Vector2 DragHandlePosition() const { return DragHandle->position().xy(); }
    engine::Vector2 LeverPosition() const { return LeverHandle->position().xy(); }
    /// Whether a touch there grabs it.
    bool Hit(engine::Vector2 point) const;

    /// Turns towards a point in the world, unless it is animating.
    void Drag(engine::Vector2 target, float speed);
    /// Turns towards an angle, as far as the arc allows. It then stays enabled and holds the handle there.
    void SeekRotation(float degrees, float speed);
    void SeekRotation(engine::Vector2 direction, float speed);
    /// Turns back at the speed it had.
    void SeekCenter();

    /// Lets the tween run it back instead.
    void AnimateToCenter();
    bool IsAnimating() const { return _animating != 0; }
    int Direction() const { return _animating; }
    float AnimEndAngle() const;

    void onWake() override;
    void onFrame() override;

    engine::Handle<engine::Transform> DragHandle;   ///< Where it is grabbed.
    engine::Handle<engine::Transform> LeverHandle;  ///< What turns.
    float DragHandleRadius = 10;
    float MinAngle = -90;
    float MaxAngle = 90;

protected:
    void OnAnimate() override;
    void OnDone() override { _animating = 0; }

private:
    float _currentRotation = 0;
    float _currentSpeed = 10;
    int _animating = 0;  ///< The sign of the angle while the tween runs.
    bool _seekingTarget = false;
    engine::Quaternion _targetRot;
};

}  // namespace tovemark
