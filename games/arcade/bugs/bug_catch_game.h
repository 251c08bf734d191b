#pragma once

#include <string>
#include <vector>

#include "app/game/mini_game.h"
#include "engine/math/color.h"
#include "quern/audio/audio_reference.h"
#include "quern/effects/particle_type.h"
#include "quern/engine/pools/pool_reference.h"
#include "quern/engine/pools/pooled_object.h"

namespace engine {
class Animation;
class AnimationState;
class AudioSource;
class TextMesh;
}  // namespace engine
namespace quern {
class repeatingUVQuad;
class spriteAnimatedEdit;
class spriteEdit;
class spriteQuad;
}  // namespace quern

namespace tovemark {

class textureResourced;

/// A bug that flies across the meadow from left to right, bobbing up and down.
class Game2Entity : public quern::pooledObject {
public:
    static void describe(engine::TypeBuilder<Game2Entity>& type);

    static constexpr float MinRandomX = 140, MaxRandomX = 250;  ///< Its forward speed.
    static constexpr float MinRandomY = 25, MaxRandomY = 150;   ///< Its climbs and dives.
    static constexpr float XBound = 900;                        ///< It has got away beyond this.
    static constexpr float YBound = 300, MinYBound = -150;      ///< It turns back between these.
    static constexpr float MinTime = 0.1f, MaxTime = 0.6f;      ///< How long it holds a climb or dive.

    using pooledObject::spawn;
    void spawn() override;
    float speed() const { return _speed; }

private:
    void onFixedStep() override;
    void chooseTarget(float y);
    /// Holds it below the back arrow's corner while it flies past it, so that a finger aimed at it meets no arrow.
    void keepBelowBackCorner();

    engine::Vector2 _velocity;
    engine::Vector2 _oldVelocity;
    float _speedScale = 1;
    float _speed = 80;
    float _targetYVelocity = 80;
    float _yAcceleration = 150;
    float _timer = 0;
    std::vector<Handle<quern::spriteEdit>> _sprites;
    std::vector<Handle<quern::spriteAnimatedEdit>> _animatedSprites;
    bool _collected = false;
};

/// A glowing jar that is thrown across the meadow; netted, it gives power back.
class Game2Powerup : public quern::pooledObject {
public:
    static void describe(engine::TypeBuilder<Game2Powerup>& type);

    static constexpr float Gravity = -3;  ///< Change of vertical speed per step.

    using pooledObject::spawn;
    void spawn() override;

    float RotationSpeed = 0.1f;

private:
    void onFixedStep() override;
    /// Throws it low enough that its arc passes below the back arrow's corner.
    void aimBelowBackCorner();

    engine::Vector2 _velocity;
    engine::Vector2 _oldVelocity;
};

/// The net: it swings once for each tap, following the finger while it swings.
class Game2BugCatcher : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<Game2BugCatcher>& type);

    /// Starts a swing that this finger steers; a swing under way goes on and follows it.
    void Drag(quern::inputPointer2& pointer);
    void ResetAnimation();
    void UpdateDragPosition(bool changeDir);
    void cacheComponents() override;

    engine::Vector3 Offset;
    Handle<engine::Transform> Net;  ///< The head, the middle of what it catches.
    float NetRadius = 80;
    Handle<engine::Animation> _animation;
    Handle<quern::inputPointer2> DragPointer;
    float AnimationSpeedScale = 1;

private:
    void onEnable() override;
    void onFrame() override;

    Handle<engine::AnimationState> _catchAnim;
    bool _flipped = false;
};

/// Bug catching: bugs fly across a meadow, and every tap swings a net that costs a little power. Netted jars give
/// power back; the run ends when a swing ends without any.
class bugCatchGame : public miniGame {
public:
    enum class state {
        Running = 0,
        WinTransition = 1,
        WinOutTransition = 2,
        LoseTransition = 3,
        FadeOutTransition = 4
    };

    static inline Handle<bugCatchGame> Instance;

    static void describe(engine::TypeBuilder<bugCatchGame>& type);

    void loadGame() override;
    void initializeGame() override;
    void resetGame() override;
    void clearGame() override { ClearEntitys(); }
    void nextLevel() override;
    void quitLevel() override {}
    void quitGame() override;
    void continueGame() override { _state = state::Running; }
    void setActive(bool active) override;
    /// Every finger is kept; while the bugs fly each one swings the net.
    bool assignPointer(quern::inputPointer2& pointer) override;

    int Level() const { return _currentLevel; }
    state currentState() const { return _state; }
    float power() const { return _power; }
    /// A bug got away.
    void LosePoints();
    /// Hooks for scene bindings.
    void OnDrag() { _power -= PowerConsume; }
    void LoseTransitionDone() { _state = state::Running; }

    float StartSpawnRate = 1;
    float PowerUpSpawnRate = 0.05f;
    std::vector<quern::poolReference> entitys;
    quern::poolReference powerup;
    Handle<textureResourced> SkyRes;
    Handle<quern::repeatingUVQuad> SkyBackground;
    Handle<quern::spriteQuad> Background;
    std::vector<std::string> Backgrounds;
    Handle<Game2BugCatcher> BugCatcher;
    quern::poolReference plus1;
    quern::poolReference minus1;
    quern::particleType CatchEffect;
    quern::particleType StarEffect;
    quern::particleType PowerUpEffect;
    Handle<quern::spriteQuad> PowerMeter;
    Handle<quern::spriteQuad> PowerMeterTopQuad;
    Handle<engine::Transform> PowerMeterTop;
    float Meterheight = 400;
    engine::Color32 FullColor;
    engine::Color32 EmptyColor;
    float PowerConsume = 0.03f;
    float PowerReward = 0.8f;
    int Score = 0;
    int NextScore = 0;
    int ScoreReward = 10;
    int ScorePerLevel = 300;
    int MaxLevels = 1;
    Handle<engine::TextMesh> ScoreText;
    Handle<engine::AudioSource> MusicPlayer;
    quern::audioReference PowerupSpawnSound;
    quern::audioReference CatchSound;
    quern::audioReference CatchJarSound;

private:
    void onFrame() override;
    void catchInNet();
    void UpdatePower();
    void UpdateScore();
    void Win();
    void Lose();
    void LoadCurrentLevel() { LoadBackground(Backgrounds.at(_currentBackground)); }
    void LoadBackground(const std::string& path);
    static engine::Vector3 GetSpawnPos();
    void SpawnEntity();
    void SpawnPowerup();
    void ClearEntitys();

    int _currentBackground = 0;
    int _currentLevel = 0;
    float _spawnTimer = 1;
    float _spawnPowerupTimer = 5;
    float _power = 1;
    state _state = state::Running;
};

}  // namespace tovemark
