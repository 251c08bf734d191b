#pragma once

#include <string>
#include <vector>

#include "quern/core/point2.h"
#include "quern/engine/component_extended.h"
#include "quern/engine/sprites/sprite_type.h"

namespace engine {
class ParticleSystem;
}
namespace quern {
class sprite;
}

namespace tovemark {

using engine::Handle;

/// The runner of a rail grid: it drives from cell to cell, turning its picture to one of eight poses.
class Train : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<Train>& type);

    void cacheComponents() override;

    /// Moves one frame toward `target`; true when it is within reach. `gridScale` keeps the pace in cells the same
    /// on every grid size.
    bool RunTrain(engine::Vector2 target, float delta, bool slowDown, float gridScale);

    void UpdateDirection(quern::point2 cardinalDir);
    void UpdateDirection(engine::Vector2 normal);
    void LookDirection(quern::point2 cardinalDir);
    /// Ignores a component within 1 of zero.
    void LookDirection(engine::Vector2 dir);
    /// Turns only after the new direction has held for `delay` calls.
    void LookDirection(engine::Vector2 dir, int delay);
    void LookAt(engine::Vector2 pos);
    void UpdatePose();

    /// The pose of a direction, or -1 for none.
    static int GetDirectionIndex(quern::point2 cardinalDir);

    float CurrentSpeed() const { return _currentSpeed; }
    void setCurrentSpeed(float speed) { _currentSpeed = speed; }
    int direction() const { return _direction; }
    const Handle<quern::sprite>& Sprite() const { return _sprite; }

    std::vector<std::string> Poses;  ///< Up-left, up, up-right, left, right, down-left, down, down-right.
    float MoveSpeed = 200;
    float Acceleration = 200;
    float Decceleration = 200;
    Handle<engine::ParticleSystem> smoke;
    engine::Vector3 smokeOffset;
    float smokeOffsetDist = 0;

private:
    void onWake() override;
    void onEnable() override;
    void setSmoke(bool on);

    std::vector<Handle<quern::spriteType>> _spritePoses;
    Handle<quern::sprite> _sprite;
    int _direction = 0;
    float _currentSpeed = 0;
    int _directionDelayTicks = 0;
};

}  // namespace tovemark
