#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/garage/driving/driver_level.h"
#include "quern/audio/audio_reference.h"
#include "quern/effects/particle_type.h"
#include "quern/input/input_pointer2.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
class TextMesh;
}  // namespace engine
namespace quern {
class colorTweener;
class easeAnimator2;
class spriteEdit;
}  // namespace quern

namespace tovemark {

class BirdShit;
class DrivingUi;
class MudSplash;
class WindscreenDirt;

/// The drive: the child steers over a turning world and catches twenty stars, while dirt on the windscreen costs one.
/// The road and the steering have source files of their own, driving_game_<section>.cpp.
class DrivingGame : public quern::componentExtended, public quern::iPointerHandler2 {
public:
    static constexpr int starsToWin = 20;

    // What `SetSpeed` takes.
    static constexpr int stopLevel = 0;
    static constexpr int normalLevel = 1;
    static constexpr int fastLevel = 2;

    static inline engine::Handle<DrivingGame> Instance;

    static void describe(engine::TypeBuilder<DrivingGame>& type);

    /// Whole seconds as "07" or "1:07"; with `padded` as "01:07", and with hours.
    static std::string formatTime(float seconds, bool padded);

    /// Showing it starts a drive on `QueuedLevel`.
    void setActive(bool active) override;
    /// Ends the drive, and hands back to whoever started it through `onQuit`.
    void Quit();

    /// Told when a drive ends; the garage screen sets it.
    std::function<void()> onQuit;

    int Score() const { return _score; }
    bool HasWon() const { return _won; }
    const engine::Handle<DriverLevel>& CurrentLevel() const { return _currentLevel; }
    void SetSpeed(int level);

    bool canReceivePointers() const override { return isActiveAndEnabled(); }
    bool assignPointer(quern::inputPointer2& pointer) override;
    void releasePointer(quern::inputPointer2& pointer) override;

    // Road

    /// Dirt has reached the height of the windscreen. True when it hit, and so stays.
    bool MudSplashed(MudSplash& splash);
    bool ShitDropped(BirdShit& dropping);

    // Steering

    /// Steers by a turn of the wheel in degrees, and answers with the part that the limit refused.
    float Steer(float angleAmount);
    void ResetSteer() { _steerPos = 0; }
    /// Sets the steering position, within its limits, and answers with it.
    float SeekSteer(float position);
    /// The roll of `source` that is left once its forward is turned back onto the reference's.
    static float CalculateZRoll(engine::Quaternion source, engine::Quaternion reference);

    engine::Handle<DrivingUi> Ui;
    engine::Handle<engine::Transform> CameraTransform;
    engine::Handle<engine::Transform> Background;
    engine::Handle<quern::colorTweener> Fadeout;
    std::vector<std::string> LevelPaths;
    int QueuedLevel = 0;
    engine::Handle<engine::SpriteRenderer> GarageSprite;  ///< The house at the goal.
    std::vector<engine::Handle<quern::spriteEdit>> UiSprites;

    engine::Handle<engine::TextMesh> TimerTextCounter;  ///< While driving.
    engine::Handle<engine::TextMesh> TimerText;         ///< With the trophy.
    engine::Handle<engine::Transform> ProgressStartAnchor;
    engine::Handle<engine::Transform> ProgressEndAnchor;
    engine::Handle<engine::Transform> ProgressMarker;
    engine::Handle<engine::SceneObject> TrophyRoot;
    // Animation 0 brings each of these in, and 1 takes it away.
    engine::Handle<quern::easeAnimator2> ProgressBarInAnimator;
    engine::Handle<quern::easeAnimator2> TrophyAnimator;

    engine::Handle<engine::AudioSource> FireworksSound;
    std::vector<quern::poolReference> Fireworks;  ///< Used in turn.
    float FireworkInterval = 0.4f;
    float FireWorksZ = -50;
    engine::Vector2 FireworkOffset;

    float NormalSpeed = 1.8f;
    float FastSpeed = 2.4f;
    float SpawnInterval = 0.6f;   ///< Road distance between two props.
    float StarSpawnInterval = 2;  ///< And between two stars.
    float PickupDist = 1.3f;
    engine::Vector3 BirdSpawnPos{-16, 28.5f, 0};
    quern::particleType StarParticles{"StarParticles"};

    bool HasSteerControl = true;  ///< False while a finger holds the wheel.
    float SteerToAngle = -10;     ///< Degrees of the wheel for each unit of steering.
    float SteerToX = 0.1f;        ///< The camera's offset for each unit of steering.
    float SteerMax = 20;
    float TurnSpeed = 50;
    float TurnAccelleration = 10;
    float LimitSlowdown = 50;
    float TurnToRotY = 0.15f;
    engine::Vector2 BackgroundFollow{1, 1};

private:
    using DirtList = std::vector<engine::Handle<WindscreenDirt>>;
    enum class OpeningState { NeverShown = -1, Countdown = 0, Driving = 2 };

    static constexpr float farFromGoal = 100;

    void onWake() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void onLateFrame() override;

    void begin();
    void Reset();
    void LoadLevel(int index);
    void Unload();
    void UnloadLevel();
    void showWorld(bool shown);
    void UpdateScore();
    void countDown();
    void countTime();
    void Win();
    void celebrate();
    void showTrophy();
    void RunFireworks();
    void SpawnFirework();

    // Road

    CylinderWorld& road() const { return *_currentLevel->Road; }
    void spawnProps(float distance);
    void spawnObstacles(float distance);
    void spawnStars(float distance);
    void spawnBirds();
    void faceCamera(engine::Transform& thing) const;
    void passProps();
    void catchStars();
    void hitObstacles();
    void splash();
    bool land(WindscreenDirt& dirt, DirtList& list);
    void cleanWindscreen();
    void ClearObjects();

    // Steering

    void UpdateSteering();
    float slowedNearLimit(float turn) const;

    quern::poolReference _propPool{"Prop"};
    quern::poolReference _propBobPool{"PropBob"};
    quern::poolReference _propCollidablePool{"PropCollidable"};
    quern::poolReference _puddlePool{"MudPuddle"};
    quern::poolReference _starPool{"Star"};
    quern::poolReference _birdPool{"Bird"};
    quern::poolReference _shitPool{"BirdShit"};
    quern::audioReference _starSound{"item_get"};
    quern::audioReference _mudSound{"mud"};

    engine::Handle<DriverLevel> _currentLevel;
    engine::Handle<engine::SceneObject> _loadedRoot;
    engine::Handle<engine::SceneObject> _startRoot;
    engine::Handle<engine::SceneObject> _goalRoot;
    RoadObjects _spawnedObjects;
    RoadObjects _spawnedPuddles;
    RoadObjects _stars;
    DirtList _splashes;
    DirtList _shits;

    OpeningState _openingState = OpeningState::NeverShown;
    float _startTimer = 0;
    float _runTimer = 0;
    int _runTimerSeconds = 0;
    int _score = 0;
    float _scoreProgress = 0;  ///< What the bar shows, 0..1.
    bool _won = false;
    float _goalDistance = farFromGoal;
    float _winTimer = 0;   ///< Seconds since the goal was reached.
    float _quitTimer = 0;  ///< Seconds since the trophy came.
    float _fireworkTimer = 0;
    std::size_t _fireWorkCounter = 0;

    // The first three gather road distance, the others seconds.
    float _spawnTimer = 0;
    float _puddleSpawnTimer = 0;
    float _starSpawnTimer = 0;
    float _birdSpawnTimer = 0;
    float _birdSpawnInterval = 29;
    float _splashTimer = -1;  ///< Negative while idle.

    float _turnMomentum = 0;
    float _steerPos = 0;
    float _smoothSteer = 0;
};

}  // namespace tovemark
