#pragma once

#include <limits>

#include "quern/core/ease_math.h"
#include "quern/geometry/value_types.h"

namespace quern {

enum class shakeMode {
    randomPointInBox,
    randomPointInCircle,
    randomPointOnVerticalLine,
    upDown,
    toggleRotateZ,
    rotateZ,
    punchDirection
};

/// One running shake. Its strength is a distance, or for the turning modes an angle in radians.
struct shakeEffect {
    static constexpr int noChannel = std::numeric_limits<int>::min();

    explicit shakeEffect(float duration);

    float duration() const { return 1 / _durationInverse; }
    void setDuration(float seconds);
    bool isShaking() const { return timer > 0; }
    /// Back to its start.
    void reset();
    /// Advances it; true when it has ended.
    bool update(float delta);
    /// Moves the offsets for a strength.
    void updateShake(float shake, float timeLeft, float delta);

    Vector3 offset;
    Quaternion rotationOffset;
    float timer = 0;     ///< Seconds left.
    float subTimer = 0;  ///< Seconds to the next jump.
    float scale = 1;
    float shakeStartAmount = 0.5f;
    float shakeEndAmount = 0;
    float minShake = 0.2f;
    float oscilationInterval = 0.05f;  ///< Seconds between jumps, or a wave's period.
    float minRandomScale = 0.5f;       ///< The shortest jump, as a share of the strength.
    Vector2 direction{0, 1};           ///< Belongs to `punchDirection`, which does not move anything.
    shakeMode mode = shakeMode::randomPointInCircle;
    easeType animationMode = easeType::linear;
    int channel = noChannel;  ///< An effect replaces the running one of its channel.

private:
    bool isJumpDue(float delta);
    float jumpInBox(float previous, float strength) const;

    float _durationInverse = 1;
};

}  // namespace quern
