#pragma once

#include "app/game/mini_game.h"
#include "games/puzzle/puzzles/cutout_picture.h"
#include "quern/effects/particle_type.h"
#include "quern/engine/randomizers.h"

namespace tovemark {
class textureResourced;
}

namespace tovemark::movies {

/// The cut-out puzzle: each piece of a line drawing that is brought home uncovers its part of the picture.
class puzzleGame1 : public miniGame {
public:
    enum class State { Running = 0, Solved = 1 };

    static void describe(engine::TypeBuilder<puzzleGame1>& type);

    void setActive(bool active) override;
    void initializeGame() override;
    /// Starts at a random picture.
    void resetGame() override;
    void postLoadGame() override;
    void clearGame() override { Background->setActive(false); }
    void unloadGame() override;
    void quitGame() override;
    void quitLevel() override {}
    void continueGame() override {}

    /// These two go round the list of pictures.
    void nextLevel() override { turnTo(_currentIndex + 1); }
    void previousPuzzle() { turnTo(_currentIndex - 1); }
    /// Shows the current picture, covered, and scatters its pieces.
    void initPuzzle();

    Game1PuzzleContainer& CurrentPuzzle() const { return *Puzzles.at(_currentIndex); }
    State state() const { return _state; }
    bool isSolved() const;
    /// The nearest loose piece, or placed piece; without one, none and the largest float.
    Handle<Game1PuzzlePiece> getClosest(engine::Vector2 pos, float& squaredDistance) const;
    Handle<Game1PuzzlePiece> getClosestSolved(engine::Vector2 pos, float& squaredDistance) const;

    bool assignPointer(quern::inputPointer2& pointer) override;
    void releasePointer(quern::inputPointer2& pointer) override;
    void OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) override;
    void onFrame() override;
    /// For an editor: outlines the two boxes.
    void onDrawGizmosSelected() const;

    Handle<engine::SceneObject> Background;
    Handle<textureResourced> BackgroundRes;
    Handle<textureResourced> OutlineRes;
    Handle<engine::Material> OutlineMat;
    std::vector<engine::Color> PieceColors;  ///< At least as many as a picture has pieces.
    std::vector<Handle<Game1PuzzleContainer>> Puzzles;
    engine::Vector2 ShuffleBoundMin;
    engine::Vector2 ShuffleBoundMax;
    float PickDistanceThreshold = 150;
    float SnapPieceThreshold = 10;
    quern::particleType starParticles{"StarParticlesYellow"};
    engine::Vector2 BoardBoundMin;  ///< The box that a dragged piece's centre stays in.
    engine::Vector2 BoardBoundMax;
    quern::audioReference LaidPieceSound;
    quern::audioReference SolvedSound;

private:
    void turnTo(int index);
    Handle<Game1PuzzlePiece> closest(engine::Vector2 pos, bool loose, float& squaredDistance) const;
    bool isInReach(float squaredDistance) const {
        return squaredDistance <= PickDistanceThreshold * PickDistanceThreshold;
    }
    void pickUp(Game1PuzzlePiece& piece, quern::inputPointer2& pointer);
    bool touchPicture(engine::Vector2 point);
    void endDrag();
    void drag();
    void slideHome();
    void celebrate();

    State _state = State::Running;
    int _currentIndex = 0;
    std::size_t _spawnerIndex = 0;  ///< The piece that threw stars last.
    float _stateTimer = 0;          ///< Time left of the stars.
    colorLottery _randomizer;
    Handle<quern::inputPointer2> _dragPointer;
    engine::Vector2 _lastWorldPos;
    Handle<Game1PuzzlePiece> _currentDragPiece;
    Handle<Game1PuzzlePiece> _snappingPiece;
};

}  // namespace tovemark::movies
