#pragma once

#include <optional>

#include "quern/audio/audio_reference.h"
#include "quern/effects/particle_type.h"
#include "quern/engine/component_extended.h"
#include "quern/geometry/ray_stepper2.h"

namespace engine {
class Camera;
}

namespace tovemark {

class labExit;
class labObjective;
class solidityMapLoader2;

/// The ball of a maze. It glides towards the first finger as far as the walls let it, collects the objectives in
/// order and then opens the exit. Its first child is an arrow that shows when nobody has touched for a while.
class solidityMapCircle2 : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<solidityMapCircle2>& type);

    /// One frame's step towards a world point.
    void UpdateMovement(engine::Vector2 target);
    /// Stars and glitter.
    void spawnFx(engine::Vector3 position);

    engine::Handle<engine::Camera> mainCamera;
    engine::Handle<solidityMapLoader2> map;
    float radius = 5;             ///< How far from a wall it comes to rest.
    int normalSampleExtents = 5;  ///< Cells to each side of a hit that tell which way the wall faces.
    float smoothingSpeed = 40;    ///< The rate of approach, per second.
    engine::Handle<labObjective> nextObjective;
    engine::Handle<labExit> exit;

private:
    void onFirstFrame() override;
    void onFrame() override;

    void bobArrow();
    void updateObjective();
    /// The first wall cell on the way.
    std::optional<quern::point2> findWall(engine::Vector2 from, engine::Vector2 to);
    void approach(engine::Vector2 aim, float speed);

    quern::rayStepper2 raycaster;
    engine::Handle<engine::Transform> arrow;
    quern::particleType starParticles{"StarParticlesVector"};
    quern::audioReference starSfx{"glitter"};
    double activeTime = 0;  ///< The real time of the last touch.
};

}  // namespace tovemark
