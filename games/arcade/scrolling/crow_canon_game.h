#pragma once

#include <vector>

#include "app/game/mini_game.h"
#include "engine/scene/routine.h"
#include "games/arcade/scrolling/game5_pieces.h"
#include "quern/audio/audio_reference.h"
#include "quern/engine/pools/pool_reference.h"

namespace engine {
class Animation;
class AudioSource;
class ParticleSystem;
class TextMesh;
}  // namespace engine
namespace quern {
class spriteAnimatedEdit;
class spriteEdit;
class spriteType;
}  // namespace quern

namespace tovemark {

class GameScrollingBase;

/// The crow cannon: the child pulls the cannon's rod back to aim and load it, and the crow flies as far as it can,
/// bouncing on the ground and on trampolines, slowed by obstacles, flapping when low. Each shot is a level; the run's
/// score is the mean distance of its shots.
class crowCanonGame : public miniGame {
public:
    enum class state { Aiming = 0, Shooting = 1, Flying = 2, Landed = 3 };

    static constexpr float FloorY = -260;
    static constexpr float RotationSpeed = 14;
    static constexpr float PullerRadiusSqr = 2500;

    static void describe(engine::TypeBuilder<crowCanonGame>& type);

    void initializeGame() override;
    void loadGame() override;
    void unloadGame() override;
    void resetGame() override;
    void clearGame() override;
    void nextLevel() override;
    void continueGame() override;
    void setActive(bool active) override;
    /// There is no level to quit.
    void quitLevel() override;
    /// A grab while aiming, a flap while flying; only a grab keeps the pointer.
    bool assignPointer(quern::inputPointer2& pointer) override;

    /// Starts the game again after that many seconds, or at once.
    void reset(float delay) { startRoutine(resetAfter(delay)); }
    void setPanic(float percent);
    void stop();
    void crash();
    void animateCanon();
    float rodPos() const;
    void setRodPos(float val, bool updateFace);
    bool hitPuller(engine::Vector2 worldPos) const;

    state State() const { return _state; }
    float ShootPower() const { return _shootPower; }
    engine::Vector3 CrowVelocity() const { return _crowVelocity; }
    void setCrowVelocity(engine::Vector3 velocity) { _crowVelocity = velocity; }
    float DistanceTraveled() const { return _distanceTraveled; }
    const std::vector<int>& Distances() const { return _distances; }
    int LifeLeft() const { return _life; }
    /// The mean distance of the last run's shots, rounded up.
    int RunScore() const { return _runScore; }
    /// The rounded-up mean of a run's distances; 0 for a run whose shots all went straight up or down.
    static int runScoreOf(const std::vector<int>& distances);
    const std::vector<Handle<Trampoline>>& Trampolines() const { return _trampolines; }
    const std::vector<Handle<Game5Obstacle>>& Obstacles() const { return _obstacles; }

    Handle<GameScrollingBase> SharedBase;
    Handle<engine::SceneObject> Objs;
    std::vector<Handle<engine::SceneObject>> LifeObjects;
    Handle<engine::Transform> CanonRoot;
    Handle<engine::Animation> CanonAnimator;
    Handle<engine::Transform> CanonAim;     ///< The barrel, which fires along its local +y.
    Handle<engine::Transform> CanonRod;     ///< Its local x is the pull.
    Handle<engine::Transform> CanonPuller;  ///< Where the pull is measured from; it stays when the rod moves.
    Handle<engine::Transform> CanonShake;
    Handle<quern::spriteAnimatedEdit> CrowHead;
    Handle<engine::Transform> CanonCrowAnchor;
    Handle<engine::Transform> CrowRoot;
    Handle<engine::Animation> CrowAnimator;
    float Gravity = -1000;
    float MaxLaunchPower = 2000;
    float BounceRestitution = 0.6f;
    float ObstacleReduction = 400;
    Handle<engine::Transform> CameraMan;
    Handle<engine::ParticleSystem> smoke_effect;
    quern::poolReference TrampolinePool;
    std::vector<Handle<engine::SceneObject>> ObstacleTypes;
    std::vector<Handle<quern::spriteEdit>> UiSprites;
    Handle<engine::TextMesh> DistanceText;
    Handle<engine::Transform> Arrow;
    engine::Vector3 ObstacleSpawnPosition;
    engine::Vector3 FlyPower{-300, 700, 0};
    Handle<engine::AudioSource> DragSource;
    quern::audioReference BounceObstacleSound, BounceSound, BounceTrampolineSound, FlaxSound, KraxSound,
        CannonFireSound;
    engine::Vector2 LevelBoundary{1800, 1000};
    Handle<engine::ParticleSystem> smoke_trail;
    Handle<engine::SceneObject> SkyBackground;

private:
    void onFrame() override;
    void onEnable() override;
    void onDisable() override;
    void aim(float d, float sd);
    void pull(engine::Vector2 p, float sd);
    void shoot(float d, float sd);
    void fireCanon();
    void reload();
    void step(float scale);
    void bounceOnGround(float& vx, float& vy);
    void runTrampolines(float e, float& vx, float& vy);
    void runObstacles(float e, float& vx);
    void updatePanic();
    Handle<Game5Obstacle> SpawnObstacle(engine::Vector3 pos);
    void clearObjects();
    void resetThings();
    void stopPulling();
    engine::Routine resetAfter(float delay);
    void setDistanceText();
    void clearDistance();

    int _life = 5;
    float _canonRodOffset = 0;
    engine::Quaternion _lastPullRotation;
    engine::Vector3 _canonStart;
    engine::Vector3 _crowVelocity{1, 0, 0};
    float _hitTimer = 0;
    float _flyTimer = 0;
    std::vector<Handle<Trampoline>> _trampolines;
    float _trampolineSpawnDist = 0;
    std::vector<quern::poolReference> _obstacleRefs;
    int _obstacleIndex = 0;
    std::vector<Handle<Game5Obstacle>> _obstacles;
    float _obstacleSpawnDist = 0;
    float _distanceTraveled = 0;
    std::vector<int> _distances;
    state _state = state::Aiming;
    Handle<quern::inputPointer2> _dragPointer;
    float _canonShootTimer = 0;
    float _shootPower = 0;
    engine::Vector3 _shootDirection;
    Handle<quern::spriteType> _staticFrame, _bounceFrame;
    float _panicPercent = 0;
    float _arrowTimer = 0;
    float _trailTimer = 0;
    int _runScore = 0;
    bool _sheetLoaded = false;  ///< Unloading what is not loaded would warn.
};

}  // namespace tovemark
