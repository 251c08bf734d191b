#pragma once

#include <vector>

#include "app/game/mini_game.h"

namespace engine {
class AudioClip;
class ParticleSystem;
}  // namespace engine

namespace tovemark::LabyrinthGame {

class LabyrinthPlayer;

/// Plays the labyrinth's levels in turn: a sparkle for each item taken, a short celebration for each level, and
/// applause under turning rays after the last, before the way back to the hub.
class labyrinthHost : public miniGame {
public:
    static constexpr float celebrationSeconds = 2;
    static constexpr float finaleSeconds = 3.5f;
    static constexpr float pulseRate = 5;
    static constexpr float pulseDepth = 0.12f;

    static void describe(engine::TypeBuilder<labyrinthHost>& type);

    /// Replaces the level in play by that one.
    void beginLevel(int level);
    int level() const { return _level; }
    const Handle<engine::SceneObject>& currentLevel() const { return _current; }

    void loadGame() override {}
    void unloadGame() override;
    void initializeGame() override {}
    void resetGame() override;
    void startGame() override {}
    void quitGame() override {}
    void clearGame() override { unloadGame(); }
    void nextLevel() override {}
    void quitLevel() override {}

    std::vector<Handle<engine::SceneObject>> Levels;  ///< Templates, in order.
    Handle<engine::Transform> Board;                  ///< Where a level goes.
    Handle<engine::ParticleSystem> Sparkle;           ///< Moved to each item taken.
    Handle<engine::ParticleSystem> Celebration;
    Handle<engine::SceneObject> Rays;
    Handle<engine::AudioClip> Tune;
    Handle<engine::AudioClip> Applause;

private:
    enum class Stage { Playing, Celebrating, Finale };

    void onEnable() override;
    void onFrame() override;
    void watchLevel();
    void celebrate();
    void pulseNextItem(const LabyrinthPlayer& player);

    int _level = 0;
    Handle<engine::SceneObject> _current;
    Stage _stage = Stage::Playing;
    float _timer = 0;
    float _pulse = 0;
};

}  // namespace tovemark::LabyrinthGame
