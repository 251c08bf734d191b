#pragma once

#include <string>
#include <vector>

#include "app/game/mini_game.h"
#include "games/arcade/moles/wack_amole_enemy.h"
#include "quern/audio/audio_reference.h"
#include "quern/effects/particle_type.h"
#include "quern/engine/pools/pool_reference.h"

namespace engine {
class TextMesh;
}
namespace quern {
class repeatingUVQuad;
class spriteEdit;
}  // namespace quern

namespace tovemark {

class textureResourced;

/// Whack-a-mole: characters dig their way out of a field's holes, and each that gets away untapped costs a life.
class wackAmole : public miniGame {
public:
    enum class State { Running = 0, WinTransition = 1 };

    /// A dig under way.
    struct Spawner {
        int Index;    ///< The hole.
        float Timer;  ///< Seconds until the character comes out.
    };

    static inline Handle<wackAmole> singleton;

    static void describe(engine::TypeBuilder<wackAmole>& type);

    void loadGame() override;
    void initializeGame() override;
    void resetGame() override;
    void clearGame() override;
    void nextLevel() override;
    void continueGame() override;
    void quitLevel() override {}
    void quitGame() override;
    /// Every new finger is one tap.
    bool assignPointer(quern::inputPointer2& pointer) override;

    /// Hits the first character within reach of the point.
    void HitTest(engine::Vector2 worldPos);
    /// A character has left its hole; one that got away costs a life.
    void EnemyDissapear(bool dead, engine::Vector3 pos);
    int HolesLeft() const { return static_cast<int>(_freeHoles.size()); }

    Handle<textureResourced> SkyBackground;
    Handle<quern::repeatingUVQuad> SkyQuad;
    Handle<quern::spriteQuad> BgQuad;
    std::string BackgroundPathPrefix;                     ///< The field pictures are this and 1, 2, ...
    std::vector<int> BackgroundIndexes;                   ///< The picture of each layout, from 0.
    std::vector<Handle<engine::SceneObject>> LevelHoles;  ///< The layouts; every sprite below one is a hole.
    int LevelLoopIndex = 0;                               ///< The layout that follows the last.
    std::vector<Game6EnemyType> EnemyTypes;
    int EnemiesPerLevel = 25;
    float TimerScaleIncrease = 0.05f;  ///< How much faster each level's digs come.
    Handle<engine::TextMesh> ScoreText;
    std::vector<Handle<quern::spriteEdit>> Lives;
    quern::poolReference MolePool;
    quern::poolReference Minus1;
    quern::particleType DirtParticles;
    quern::particleType HitParticles;
    quern::audioReference HitSound;
    quern::audioReference MoleDigSound;
    quern::audioReference MoleAppearSound;

private:
    static constexpr int startLives = 5;

    void onFrame() override;
    void showSky();
    void LoadBackground(int index);
    void LoadLevel(int index);
    void ResetHoles();
    void CheckHoles();
    void runDigs();
    bool SpawnEnemy();
    void OnSpawn(int hole);
    void Win();
    void UpdateLives();
    void UpdateScore();

    State _state = State::Running;
    int _currentLevel = -1;  ///< The layout.
    int _realLevel = 0;      ///< The level's number in this run.
    std::vector<Handle<quern::sprite>> _currentLevelHoles;
    std::vector<int> _freeHoles;
    std::vector<Handle<wackAmoleEnemy>> _holeMap;
    std::vector<Spawner> _spawners;
    float _spawnTimer = 0;
    float _spawnTimeScale = 1;
    int _hitCount = 0;
    int _appearedCount = 0;
    int _score = 0;
    int _lives = startLives;
    bool _clearing = false;  ///< Characters that are taken away cost no life.
};

}  // namespace tovemark
