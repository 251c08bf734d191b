#pragma once

#include <vector>

#include "app/game/mini_game.h"

namespace engine {
class ParticleSystem;
}

namespace tovemark {

/// The shell around the balloon sky: a star for each popped balloon, a burst for a full row, and the way out.
class balloonPopGame : public miniGame {
public:
    /// The enabled game.
    static inline Handle<balloonPopGame> singleton;

    static void describe(engine::TypeBuilder<balloonPopGame>& type);

    /// Lights the star of that count; a count below 1 puts them all out.
    void scoreChange(int score);
    void collectedFullScore();

    void OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) override;
    void quitSelf() override;
    void preQuit() override;

    // The sky runs by itself.
    void loadGame() override {}
    void unloadGame() override {}
    void initializeGame() override {}
    void resetGame() override {}
    void pause() override {}
    void unPause() override {}
    void startGame() override {}
    void quitGame() override {}
    void clearGame() override {}
    void nextLevel() override {}
    void quitLevel() override {}

    std::vector<Handle<engine::SceneObject>> starsScores;
    Handle<engine::ParticleSystem> winParticles;

private:
    void onEnable() override;
    void onDisable() override { singleton = nullptr; }

    Handle<engine::Camera> _camera;
};

}  // namespace tovemark
