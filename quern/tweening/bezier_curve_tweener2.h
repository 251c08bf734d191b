#pragma once

#include <optional>

#include "quern/tweening/base_tweener.h"

namespace quern {

/// A number that follows the progress by an ease of its own.
struct easedRange {
    static void describe(engine::TypeBuilder<easedRange>& type);

    float at(float percent) const { return easeMath::animate(Ease, percent, From, To); }

    float From = 0;
    float To = 1;
    easeType Ease = easeType::linear;
};

/// Moves an object along a cubic curve: its own while it plays, any other through `Animate`.
class bezierCurveTweener2 : public baseTweener {
public:
    static void describe(engine::TypeBuilder<bezierCurveTweener2>& type);

    /// Poses the target for that progress. It need not be playing.
    void Animate(engine::Transform& target, float z, float percent) const;

    Vector2 Start;
    Vector2 Control1;
    Vector2 Control2;
    Vector2 End;
    engine::Space Space = engine::Space::Self;  ///< Whether the points are local or world positions.
    std::optional<easedRange> Rotation;         ///< Degrees about z.
    std::optional<easedRange> Scale;

protected:
    void OnAnimate() override;
};

}  // namespace quern
