#pragma once

#include <string>
#include <vector>

#include "app/game/mini_game.h"
#include "engine/math/color.h"
#include "games/arcade/fire/firetruck.h"
#include "quern/audio/audio_reference.h"
#include "quern/engine/pools/pool_reference.h"
#include "quern/engine/pools/pooled_object.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class TextMesh;
}  // namespace engine
namespace quern {
class repeatingUVQuad;
class spriteQuad;
}  // namespace quern

namespace tovemark {

class textureResourced;

/// A fire in a window: it burns at full strength, loses strength under water and goes out at none.
class Fire : public quern::pooledObject {
public:
    static void describe(engine::TypeBuilder<Fire>& type);

    static constexpr float FireTime = 1;  ///< The strength of a full fire.

    using pooledObject::spawn;
    void spawn() override;
    /// Weakens it under water. True once it is out.
    bool put_out(float delta);
    float strength() const { return _fire_timer; }

    Handle<engine::ParticleSystem> _emitter;
    Handle<engine::Transform> Flame;  ///< Shrinks with the fire's strength.
    float emission_amount = 14;

private:
    void onFrame() override;

    float _fire_timer = 0;
};

/// One house: its picture, and a root whose children after the first mark its windows.
struct Game4Level {
    static void describe(engine::TypeBuilder<Game4Level>& type);

    void Initialize();

    std::string BgPath;
    Handle<engine::Transform> Root;
    std::vector<Handle<engine::Transform>> WindowPositions;
};

/// Fire fighting: fires break out in a house's windows, and the child holds a finger where the truck's hose should
/// spray. Ten fires put out clear a house; five burning at once end the run.
class firefightGame : public miniGame {
public:
    enum class state { Intro = 0, Outro = 1, Running = 2, NoSpawn = 3 };

    static void describe(engine::TypeBuilder<firefightGame>& type);

    static constexpr float FireRadius = 40;  ///< Added to the splash's radius in the hit test.
    static constexpr int ScorePerLevel = 10;
    static constexpr int MaxFires = 5;

    void loadGame() override;
    void initializeGame() override;
    void resetGame() override;
    void clearGame() override { ClearObjects(); }
    void nextLevel() override;
    void quitLevel() override {}
    void quitGame() override;
    void continueGame() override;
    void setActive(bool active) override;
    /// A finger that lands while the fires burn holds the hose.
    bool assignPointer(quern::inputPointer2& pointer) override;
    void releasePointer(quern::inputPointer2& pointer) override;

    state currentState() const { return _state; }
    int score() const { return _score; }
    int burning() const { return static_cast<int>(_fires.size()); }
    /// Until the level's tenth fire has appeared.
    bool Spawning() const { return _levelScore + burning() < ScorePerLevel; }
    int CurrentLevelIndex() const { return LevelOrder.at(_levelIndex); }
    Game4Level& CurrentLevel() { return Levels.at(CurrentLevelIndex()); }

    Handle<engine::Transform> LevelsRoot;
    std::vector<Game4Level> Levels;
    Handle<textureResourced> BgQuad;
    Handle<textureResourced> RoadRes;
    Handle<textureResourced> SkyRes;
    Handle<quern::repeatingUVQuad> SkyBackground;
    Handle<tovemark::Firetruck> Firetruck;
    float StartXTarget = 200;
    quern::poolReference FirePool{"Fire"};
    Handle<engine::TextMesh> ScoreText;
    float StartSpawnIntervall = 1.8f;
    float SpawnIntervallIncrease = 0.2f;
    std::vector<int> LevelOrder;
    Handle<quern::spriteQuad> FireMeter;
    float FireMeterSize = 100;
    Handle<quern::spriteQuad> GoalMeter;
    engine::Color32 MeterFireColor;
    engine::Color32 MeterFireMiddleColor;
    engine::Color32 MeterMiddleColor;
    engine::Color32 MeterFullColor;
    float DeathLimit = 5;
    Handle<engine::AudioSource> HoseSource;
    Handle<engine::AudioSource> SirenSource;
    quern::audioReference FirePutoutSound;
    quern::poolReference FirePutoutEffect;
    Handle<engine::Transform> bg_left;
    Handle<engine::Transform> bg_right;

private:
    void onFrame() override;
    void updateMeters();
    void run();
    void spawnFire();
    void hitFires();
    void ClearObjects();
    void ResetTruck();
    void UpdateScore();
    void ResetMeters();
    void LoadBackground();
    void WinLevel();
    void Lose();
    bool DriveTo(float xTarget);
    engine::Vector3 GetRandomFireSpot();
    void playSiren();

    state _state = state::Intro;
    std::vector<Handle<Fire>> _fires;
    int _levelIndex = -1;
    int _realLevel = 0;
    bool _dragging = false;
    float _fireTimer = 0;
    float _deathTimer = 0;
    float _spawnIntervall = 0;
    int _score = 0;
    int _levelScore = 0;
    engine::Vector3 _spawnPos;
    float _fireMeterScale = 0;
    float _meterScale = 0;
};

}  // namespace tovemark
