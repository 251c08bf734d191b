#pragma once

#include "vantu/animation2d.h"

namespace vantu {

/// Runs one tween at a time for `Animation2D`. It is enabled only while the tween moves.
class TweenController : public Component {
public:
    /// An angle above 180.9 degrees as a negative one, so that a tween across 0 takes the short way.
    static float ChangeToMyFormatFloat(float angle);
    static Vector3 ChangeToMyFormat(Vector3 angles);

    /// Takes the curve, and starts the tween that the fields describe when the delay has passed.
    void InitAnimation(const VantuAnimationCurve& curve, Vector3 deviation);

    /// Sets the next leg.
    void FindAnimationStep(Vector3 from, Vector3 to);

    void onFrame() override;

    Handle<Transform> objTransform;
    Vector3 To;  ///< Where this leg ends.
    AnimationMode animationMode = AnimationMode::Position;
    bool Repeat = false;
    float Delay = 0;
    float timeLength = 1;  ///< Seconds for each leg.

private:
    void InitAnimationDelay();
    void turnAround();
    Vector3 read() const;
    void write(Vector3 value);

    VantuAnimationCurve _vantuAnimationCurve;
    Vector3 StartPosition;
    Vector3 ActualTo;  ///< Where the first leg ends.
    bool isAnimationGoingReverse = false;
    int Loops = 0;
    double Inverse_timeLength = 1;
    double timeAnimationStarted = 0;
    Vector3 animationStepXYZ;
    Vector3 TheStartPos;  ///< Where this leg began.
    Vector3 ActualFrom;   ///< The value last written.
};

}  // namespace vantu
