#pragma once

#include <map>
#include <string>

#include "vantu/animation_curve.h"
#include "vantu/engine_types.h"

namespace vantu {

class TweenController;

/// Moves, turns and scales transforms along curves, in scaled time.
namespace Animation2D {

enum class AnimationMode { Position, LocalPosition, EulerAngles, LocalEulerAngles, LocalScale };

/// Tweens one property from what it is when the delay has passed to `to`; with `repeat`, there and back until
/// stopped. The deviation multiplies the curve's inner keys, axis by axis. Earlier tweens go on.
void DoAnimate(const Handle<Transform>& myTransform, Vector3 to, AnimationMode animationMode, bool repeat, float delay,
               const VantuAnimationCurve& vantuAnimCurve, float LengthOfAnimation,
               Vector3 DeviationOfEachCoordinate = Vector3::one());

/// Ends the transform's tweens where they are, also those that still wait.
void StopAndRemoveAllAnimations(const Handle<Transform>& transform);
/// The same for its tweens of one mode only.
void StopAndRemoveAnimations(const Handle<Transform>& transform, AnimationMode mode);

/// Makes up to 30 controllers ahead of need, and reads the curve files. Only the first call counts.
void CacheAnimation2D(int size);

/// The curves of "VantuData/AnimationData" by name, once `CacheAnimation2D` has read them.
const std::map<std::string, VantuAnimationCurve>& predefinedCurves();

/// Ends a controller's tween and keeps it for the next one.
void DeactivateAndAddToPool(TweenController& controller);

}  // namespace Animation2D

using Animation2D::AnimationMode;

}  // namespace vantu
