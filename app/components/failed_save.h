#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace tovemark {

/// Shows a child that what they made could not be kept: the button that started the save shakes, and the gentle miss
/// sound plays. The file layer has already logged the error with the file's name. Every save that a child starts
/// calls `failedSave::show` with its button when the save reports failure; the older data stays as it was.
class failedSave : public engine::Component {
public:
    static void describe(engine::TypeBuilder<failedSave>& type);

    /// Shakes the button, adding this component to it the first time. `distance` is the widest swing in the units of
    /// the button's parent.
    static void show(engine::SceneObject& button, float distance = Distance);
    /// Whether the button is shaking still; what moves it otherwise waits meanwhile.
    static bool shakes(const engine::SceneObject& button);

    static constexpr float Seconds = 0.45f;
    static constexpr float Distance = 14;  ///< The widest swing, in world units.
    static constexpr float Swings = 4;

private:
    void onDisable() override;
    engine::Routine shake();

    engine::Vector3 _restingPlace;
    float _distance = Distance;
    bool _shaking = false;
};

}  // namespace tovemark
