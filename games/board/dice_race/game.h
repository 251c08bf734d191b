#pragma once

#include <array>

#include "engine/assets/text_asset.h"
#include "engine/graphics/text_mesh.h"
#include "engine/physics/collider.h"
#include "games/board/dice_race/sounds.h"
#include "games/board/dice_race/track.h"

namespace tovemark::diceRace {

class MainScreenAndPlayerSelect;

enum class MODE { onePlayer = 1, twoPlayer = 2 };

/// A race of two tokens along a track. Enabling it starts a game; its back buttons hand the scene to the menu again.
///
/// The turns are in game.cpp, the card squares in game_cards.cpp, and the wheels and arrows in game_wheels.cpp.
class Game : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Game>& type);

    explicit Game(const Variant& variant) : variant(variant) {}

    /// Walks the current token, and then acts on the square that it has reached.
    engine::Routine Move(int steps, bool backward);
    /// Acts on the square that the current token stands on.
    void MoveCompleteEvent();
    /// Passes the turn on, with regard to extra and missed turns.
    void setTurn();

    const place& currentPlayerPlace() const { return *(turn == 1 ? player1place : player2place); }
    void setCurrentPlayerPlace(const place& square) { (turn == 1 ? player1place : player2place) = &square; }
    Transform& currentPlayerTrans() const { return (turn == 1 ? player1 : player2)->transform(); }

    /// The face shown, 0 to 5.
    int diceNum() const { return DICE_NUM; }
    /// Whether the game waits for a child's tap.
    bool inputEnabled() const { return inputOn; }

    void onWake() override;
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;

    // Set by the menu.
    MODE mode = MODE::onePlayer;
    bool player1isGrreen = true;

    // The state of the race.
    std::vector<place> places;
    const place* player1place = nullptr;
    const place* player2place = nullptr;
    int turn = 1;
    bool extraTurn = false;
    bool skipTurn1 = false;
    bool skipTurn2 = false;

    // The scene.
    std::vector<Handle<Transform>> placeTrans;
    Layout layout;
    Handle<SceneObject> player1, player2;
    Handle<Camera> mainCam;  ///< The scene's main camera when none.
    Handle<MainScreenAndPlayerSelect> mainScript;
    Handle<Sounds> sounds;  ///< `Sounds::X` when none.
    Handle<Transform> winScreen;
    Handle<SpriteRenderer> trophy;
    std::vector<Handle<Sprite>> trophies;  ///< Green, red.
    Handle<SpriteRenderer> diceMat, diceBackMat;
    std::vector<Handle<Sprite>> diceTex;
    Handle<Sprite> greenCircle, redCircle, greenSomething, redSomething;
    Handle<SceneObject> turnInd;
    Handle<SpriteRenderer> turnIndMat, turnIndBackMat;
    VantuAnimationCurve enter, ease;
    Handle<SceneObject> fireWork;
    Handle<engine::Collider> backButtonCol;
    std::vector<Handle<engine::Collider>> cols;  ///< The dice or the step wheel comes first.

    // Boards with card squares.
    Handle<SceneObject> CardParent;
    std::array<Handle<Transform>, 3> cards;
    std::vector<Handle<engine::TextAsset>> CardAssets;  ///< Image files, in the order of `CardPicture`.
    VantuAnimationCurve cardsAnimation, cardsHideAnimation;
    Handle<engine::TextMesh> text;
    std::array<bool, 3> moveTypeOfCard{};  ///< Of the cards on the table; false for the special card.

    // Boards with wheel squares, arrows or a step wheel.
    Handle<Transform> wheelparent, wheelTrans;
    Handle<SpriteRenderer> wheelMat, wheelBackMat, arrowMat;
    std::vector<VantuAnimationCurve> shortcutCurves;
    Handle<Transform> Wheel;

private:
    enum class CardPicture {
        goodCardGoForward,
        goodCardExtraTurn,
        badCardGoBack,
        badCardSkipTurn,
        goodCardBack,
        badCardBack
    };

    void trace(Trace kind, std::string_view line) const;
    void click() const;
    bool greenMoves() const { return player1isGrreen == (turn == 1); }
    bool computerMoves() const { return mode == MODE::onePlayer && turn == 2; }
    Vector3 standOn(const place& square, int player) const;
    void enableInput(bool on);
    /// Whether a tap on the dice or the step wheel may start a move.
    bool awaitsRoll() const;

    void startGame();
    void resetGame();
    void nextTurn();
    engine::Routine showTurn();
    engine::Routine slideIndicator();
    void setDiceNum(int face);
    void Action_Dice();
    engine::Routine rollDice();
    void WinEvent();
    engine::Routine fireWorks();

    void Action_BackB();
    void Action_BackW();
    bool beginLeaving();
    void stopEverything();
    void resetMainScreen();
    void resetWinScreen();
    void handToMenu();

    void loadCards();
    void showCard(int index, CardPicture picture);
    void setRandoms();
    engine::Routine ShowCards(bool goodCards);
    void Action_card(int cardNum);
    engine::Routine FlipCard(int cardNum, bool goodCard, bool moveCard);
    /// Turns the card edge-on, and then back to its full width.
    engine::Routine turnEdgeOn(int index);
    engine::Routine turnFaceOn(int index);
    void showStepText(int index, const std::string& label);
    void putStepTextAway();
    engine::Routine HideCards(bool move, int steps);
    void CardSelectionComplete(bool move, int steps);

    engine::Routine ShowAndSpinWheel();
    void fadeWheel(float alpha);
    void turnMoveWheel();
    engine::Routine HideWheel(int moves, bool backward);
    void Action_Wheel();
    void spinStepWheel();
    void turnStepWheel();
    void followShortcut();

    const Variant& variant;
    int DICE_NUM = 0;
    bool inputOn = false;
    bool startPending = false;
    bool leaving = false;

    std::vector<Handle<Sprite>> cardPictures;
    Vector3 cardScale;

    bool spinning = false;  ///< The move wheel turns.
    bool rotate = false;    ///< The step wheel turns.
    float timer = 0;        ///< How far the spin has come, 0 to 1.
    float startSpeed = 0;   ///< Degrees in the spin's first frame.
};

}  // namespace tovemark::diceRace
