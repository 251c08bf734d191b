#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/math/bounds.h"
#include "engine/physics/collider.h"
#include "games/board/four_in_a_row/board.h"
#include "games/board/four_in_a_row/sounds.h"
#include "games/board/four_in_a_row/token.h"
#include "vantu/animation_curve.h"

namespace tovemark::FIARN {

class MainScreenAndChoosePlayer;

/// The play screen: tokens dragged from the boxes into the columns, the computer's moves, the score board of a best of
/// three, the winning line and the win screen. The menu enables it; its back buttons hand the scene back.
class PlayArea : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PlayArea>& type);

    /// The computer's move.
    void Act();
    /// Makes the winning line blink.
    void winEvent(int winner);
    /// The column under a world point, or -1.
    int getColumn(Vector3 pos) const;
    /// Sends the current token back to its box.
    void GoBack();
    void nextTurn() { turn = turn == 1 ? 2 : 1; }

    int currentTurn() const { return turn; }
    const std::shared_ptr<Token>& currentToken() const { return currentDraggingToken; }
    bool isDragging() const { return dragging; }
    int gamesWon(int player) const { return player == 1 ? p1WinCount : p2WinCount; }

    // The scene.
    Handle<Sounds> sounds;
    Handle<engine::AudioSource> BG;
    Handle<engine::Collider> DropBoxCol;
    Handle<engine::SpriteRenderer> player1Character, player2Character;
    Handle<engine::Transform> player1CharTrans, player2CharTrans;
    Handle<engine::SceneObject> leftDown;
    Handle<engine::Transform> refForColumnCount;
    vantu::VantuAnimationCurve bounce, linear;
    std::vector<Handle<engine::Collider>> columnColls;
    Handle<engine::SpriteRenderer> winMaterial;
    Handle<engine::Transform> WinTransform;
    Handle<engine::Camera> mainCam;
    Handle<MainScreenAndChoosePlayer> that;
    Handle<engine::SceneObject> play, diff, winTrans;
    Handle<engine::Transform> winScreen;
    Handle<engine::SpriteRenderer> musicButtonMaterial;
    Handle<engine::Sprite> musicOn, musicOff;
    Handle<engine::SceneObject> player1Box, player2Box;
    std::vector<Handle<engine::SpriteRenderer>> p1Scores, p2Scores;
    std::vector<Handle<engine::Sprite>> numbersScore;
    Handle<engine::Sprite> greenScore, redScore;
    Handle<engine::SceneObject> fireWork;

private:
    void onWake() override;
    void onEnable() override;
    void onFirstFrame() override;
    void onFrame() override;

    Vector3 boxOf(int player) const;
    Vector3 pointerInWorld() const;
    void press();
    void release();
    void drop(int row, int col, Vector3 pointer);
    /// Acts on what the board answers after a move: a win, a draw or the next turn.
    void judge(int result, bool computerMoved);
    void newGame();

    engine::Routine putTokenInBox(int player, float delay);
    engine::Routine upAndDrop(int row, int col, Vector3 pos);
    engine::Routine afterTokenDrop(int row, int col);
    engine::Routine AIDragDrop(Node* decidedNode);
    engine::Routine UpdateScoreBoard(int winner);
    engine::Routine blink(std::vector<Node*> x);
    engine::Routine startFireWorks();
    engine::Routine PAtoMain();
    engine::Routine WStoMain();
    engine::Routine backToMain(Handle<engine::SceneObject> screen);

    void Action_Back_PA();
    void Action_Back_WS();
    /// Ends the match and empties the board; false while already leaving.
    bool leave();
    void Action_Music();

    engine::Bounds DropBox, player1BoxBounds, player2BoxBounds;
    std::array<engine::Bounds, FIAR::cols> columnBounds{};
    int turn = 1;
    std::shared_ptr<Token> currentDraggingToken;
    bool dragging = false;
    bool caughtOutside = false;  ///< The current token was picked up away from its box.
    float z = 0;
    Node* aa = nullptr;
    Handle<engine::Transform> mainCamTrans;
    int gameCount = 0;
    int p1WinCount = 0, p2WinCount = 0;
    bool leaving = false;
};

}  // namespace tovemark::FIARN
