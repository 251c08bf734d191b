#pragma once

#include <vector>

#include "app/game/mini_game.h"
#include "engine/scene/routine.h"
#include "games/arcade/scrolling/game5_pieces.h"
#include "quern/audio/audio_reference.h"
#include "quern/effects/particle_type.h"
#include "quern/engine/pools/pool_reference.h"

namespace engine {
class Animation;
class AnimationState;
class AudioSource;
class BoxCollider;
class TextMesh;
}  // namespace engine
namespace quern {
class sprite;
}

namespace tovemark {

class GameScrollingBase;

/// The car star run: a car drives through the scenery, jumps for stars at a tap, and knocks obstacles away at the
/// cost of a life. Ten points bring the goal flag and the next, faster level; a super star lets it fly after the
/// finger for a while.
class cargame2DstarCollect : public miniGame {
public:
    enum class state { intro = 0, running = 1, runGoal = 2, nextLevel = 3, restart = 4 };

    static constexpr float BlinkInterval = 0.1f;

    static void describe(engine::TypeBuilder<cargame2DstarCollect>& type);

    void initializeGame() override;
    void loadGame() override;
    void resetGame() override;
    void clearGame() override;
    void nextLevel() override;
    void quitLevel() override {}
    void quitGame() override;
    void setActive(bool active) override;
    void onFadeIn() override { setEnabled(true); }
    /// A new touch jumps; the game keeps no pointer.
    bool assignPointer(quern::inputPointer2& pointer) override;

    void Jump();
    void RunToGoal();
    void SuperPower();
    void StopSuperPower() { _superPowerTimer = 0; }
    void Die() { _state = state::restart; }
    void Win() { _state = state::nextLevel; }
    /// Starts the game again after that many seconds, or at once.
    void Reset(float delay) { startRoutine(resetAfter(delay)); }
    void SetSpeed(float speed);

    state State() const { return _state; }
    int Points() const { return _points; }
    int TotalPoints() const { return _totalPoints; }
    int Hits() const { return _hits; }
    float SuperPowerTimer() const { return _superPowerTimer; }
    bool IsGameInitialized() const { return _initialized; }
    const std::vector<Handle<Game5Obstacle>>& Obstacles() const { return _obstacles; }
    const std::vector<Handle<Game5Pickup>>& Pickups() const { return _stars; }

    Handle<GameScrollingBase> SharedBase;
    engine::Vector3 ObstacleSpawnPosition;
    Handle<engine::SceneObject> StarPrefab, TripleStarPrefab, SuperStarPrefab, ExtraLifePrefab;
    engine::Vector3 StarSpawnPosition;
    Handle<engine::Transform> CarTransform;
    Handle<engine::Transform> CarOffsetTransform;  ///< The body, which the jumps move.
    Handle<engine::BoxCollider> CarCollider;
    float PoliceCarRadius = 60;  ///< Reach for pickups.
    Handle<engine::Animation> CarAnim;
    std::vector<Handle<Game5Wheel>> Wheels;
    quern::particleType StarParticles;
    float StartingSpeed = 360;
    float SpeedIncrease = 80;
    float StarSpawnFreq = 1.5f;
    Handle<engine::Transform> Goal;
    engine::Vector3 GoalStart;
    int Life = 5;  ///< Hits the car survives; no more than the icons.
    int PointsPerLevel = 10;
    quern::poolReference Plus1, Minus1;
    std::vector<Handle<engine::SceneObject>> Lives;
    Handle<engine::TextMesh> StarsText;
    std::vector<Handle<engine::SceneObject>> ObstacleTypes;
    float JumpSpeed = 0.4f;
    float JumpSpeedScale = 0.01f;
    float SuperPowerTime = 5;
    float GlideOffsetY = 0;  ///< The flying car's height above the finger.
    Handle<engine::AudioSource> EngineSource;
    quern::audioReference JumpSound, FlyingSound, BounceObstacleSound, StarSound, SuperStarSound;

private:
    void onWake() override;
    void onFrame() override;
    void runSuperPower(float d, float sd, float& velx);
    void runState(float d, float sd);
    void UpdateHits();
    void UpdatePoints();
    Handle<Game5Obstacle> SpawnObstacle(engine::Vector3 pos);
    void SpawnPickup();
    void AdvanceSpawners(float rd);
    void ScrollObjects(float xamount, bool collide);
    void scrollObstacles(float xamount, bool collide);
    void scrollPickups(float xamount, bool collide);
    void takePickup(const Game5Pickup& pickup);
    void setCarOpacity(std::uint8_t opacity);
    void findJumps();
    engine::Routine resetAfter(float delay);

    quern::poolReference _starRef, _tripleStarRef, _superStarRef, _extraLifeRef;
    engine::Vector3 _offset;
    Handle<engine::AnimationState> _jumpState, _jump1, _jump2;
    std::vector<quern::poolReference> _obstacleRefs;
    int _obstacleIndex = 0;
    std::vector<Handle<Game5Obstacle>> _obstacles;
    std::vector<Handle<Game5Pickup>> _stars;
    state _state = state::running;
    float _spawnFreq = 1.5f;
    float _spawnTimer = 0;
    float _stateTimer = 0;
    int _hits = 0;
    float _hitTimer = 0;
    float _blinkTimer = BlinkInterval;
    bool _blinked = false;
    int _points = 0;
    int _totalPoints = 0;
    engine::Vector3 _carStart;
    std::vector<Handle<quern::sprite>> _carSprites;
    int _spawnObstacleCounter = 0;
    int _pickupCounter = 0;      ///< Since the game was made; never reset.
    float _superPowerTimer = 0;  ///< Below 0 it counts the grace second after a super power.
    bool _initialized = false;
    bool _sheetLoaded = false;  ///< The hub quits twice.
};

}  // namespace tovemark
