#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/text_asset.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "vantu/animation_curve.h"

namespace tovemark::India {

using engine::Handle;
using engine::SceneObject;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::Transform;
using engine::Vector3;

class MainScreenAndPlayerSelect;

/// What the path board's menu and game share: the camera and its screens, the players' colours, the mode and the
/// effects source.
class GameInfo : public engine::Component {
public:
    static void describe(engine::TypeBuilder<GameInfo>& type);

    enum class GameMode { OnePlayer = 1, TwoPlayer = 2 };
    enum class Views { Main = 1, PlayerSelect = 2, PlayArea = 3 };
    enum class PlayerColor { Green = 1, Red = 2 };

    /// The running game's; the others read it as they wake.
    static inline Handle<GameInfo> A;

    int musicState() const { return music; }
    /// Also sets the listener's volume.
    void setMusicState(int value);

    /// Plays the clip on the shared source, in place of whatever it played.
    void Play(const Handle<engine::AudioClip>& clip);

    int music = 1;
    Handle<engine::AudioSource> audioSource;
    Handle<engine::AudioClip> clap, wheelSound, firstStepAfterRPS, swoosch, fireWork, wins, loose, same;
    Handle<engine::Camera> mainCam;
    Handle<Transform> mainCamTrans;
    Handle<Transform> main, select, play, win;
    GameMode gameMode = GameMode::OnePlayer;
    Views currentView = Views::Main;
    Vector3 MainScreenPos, PlayerSelectScreenPos, PlayAreaScreenPos, WinnerScreenPos;
    PlayerColor Player1Color = PlayerColor::Green, Player2Color = PlayerColor::Red;
    Handle<SpriteRenderer> Player1Rend, Player2Rend;

private:
    void onWake() override { A = this; }
    void onDestroy() override {
        if (A == this) A = nullptr;
    }
};

/// The path board: two trains race along a railway of 42 squares, where three switches and two stop signals open a
/// duel of rock, paper and scissors. The step wheel gives 1 to 3 steps; the first train at the end wins.
class GameState : public engine::Component {
public:
    static void describe(engine::TypeBuilder<GameState>& type);

    enum class Player { one = 1, two = 2 };
    enum class type { NORMAL = 1, SWITCH = 2, STOP = 3, END = 4 };

    /// A square of the board. The links point into `steps` or at the special squares, whose places never change.
    struct step {
        GameState::type stepType = type::NORMAL;
        Vector3 pos;
        step* nextGreen = nullptr;
        step* nextRed = nullptr;
        step* next = nullptr;
    };

    static constexpr int squareCount = 42;
    static constexpr int endSquare = 23;

    /// Spins the step wheel, when a spin is due.
    void Action_Wheel();
    void Action_music();
    void Action_Back();
    void Action_ResetGame();

    void resetGame();
    void nextTurn(float delay);
    void AnnounceWinner();
    void setWinnerTextures();
    void enableInput(bool on);
    void afterWin();
    void repositionMainScreen();

    // The duel.
    void startGame();
    void Action_Paper();
    void Action_Rock();
    void Action_Scissor();
    void selectOne();
    void setRandom();
    void resetScore();
    void prepareForNextGame();
    void Check();
    void afterRPScomplete();

    Handle<Transform> currentPlayerTrans() const { return turn == Player::one ? Player1Trans : Player2Trans; }
    step* currentPlayerStep() const { return turn == Player::one ? Player1Pos : Player2Pos; }
    void setCurrentPlayerStep(step* square) { (turn == Player::one ? Player1Pos : Player2Pos) = square; }
    Vector3 offset() const;
    /// The steps that a wheel at this local z angle shows.
    static int stepsAt(float angle);
    /// The square of that index of `steps`, or a special square by its name ("switch1" .. "stop2").
    step* square(int index) const { return steps.at(static_cast<std::size_t>(index)).get(); }
    int indexOf(const step* square) const;
    /// Whether a duel is being fought or closed.
    bool duelGoesOn() const { return duelRunning; }

    // Board.
    std::vector<Handle<Transform>> greenPath1, greenPath2, greenPath3, greenPath4, greenPath5, greenPath6;
    std::vector<Handle<Transform>> redPath1, redPath2, redPath3;
    Handle<Transform> switch1Trans, switch2Trans, switch3Trans, stop1Trans, stop2Trans;
    std::vector<std::unique_ptr<step>> steps;
    std::unique_ptr<step> switch1, switch2, switch3, stop1, stop2;

    // Tokens.
    Handle<Transform> Player1Trans, Player2Trans;
    step* Player1Pos = nullptr;
    step* Player2Pos = nullptr;
    Player turn = Player::one;

    // Wheel.
    Handle<Transform> Wheel;
    bool timeToSpinWheel = true;
    bool rotate = false;
    float timer = 0;
    float delta = 0;  ///< The spin's start speed, degrees a frame.
    int stepsToMove = 0;
    Handle<SpriteRenderer> WheelBack;
    Handle<Sprite> greenBack, redBack;

    // Turn indicator.
    Handle<SceneObject> turnIndicator;
    Handle<SpriteRenderer> turnIndicatorMaterial, turnIndicatorMaterialBG;
    Handle<Sprite> greenSymbol, redSymbol;

    // Win.
    Handle<SceneObject> winScreen;
    Handle<SpriteRenderer> Winner;
    Handle<Sprite> greenCup, redCup;
    Handle<SceneObject> fireWork;
    std::vector<Handle<engine::TextAsset>> CupAsset, MedalAsset;

    // Sound.
    Handle<engine::AudioSource> BG;
    Handle<engine::AudioClip> clickSound;
    Handle<SpriteRenderer> musicButtonMaterial;
    Handle<Sprite> musicOn, musicOff;
    Handle<engine::Camera> MainCam;

    // Input.
    std::vector<Handle<engine::Collider>> cols;
    Handle<MainScreenAndPlayerSelect> that;
    vantu::VantuAnimationCurve linear;

    // Duel overlay.
    Handle<SceneObject> RPSGame;
    Handle<SpriteRenderer> rock, paper, scissor, frame, blueBG, darkBGMaterial;
    Handle<SpriteRenderer> randomObject;
    Handle<Transform> randomObjectTrans;
    Handle<SpriteRenderer> curtainMaterial;
    std::vector<Handle<engine::TextAsset>> curtainAsset;
    std::vector<Handle<Sprite>> curtainTextures;
    Handle<Transform> scoreBoardTrans;
    std::vector<Handle<SpriteRenderer>> scores;
    std::vector<Handle<Sprite>> numberTextures;
    Handle<Sprite> greenTexture, redTexture;
    Handle<SceneObject> splashScreen;
    Handle<SpriteRenderer> medal;
    Handle<Sprite> winMedal, looseMedal, stopMedal;
    std::string userSelected, randomSelected;
    int winCount = 0, gameCount = 0;
    bool sameFirstTime = false;
    bool won = false;

private:
    void onWake() override;
    void onEnable() override;
    void onFrame() override;

    void buildBoard();
    void spin();
    void walk();
    void checkCurrentStepMethod();
    void playOneShot(const Handle<engine::AudioClip>& clip) const;
    void pick(const char* hand, const Handle<SpriteRenderer>& other1, const Handle<SpriteRenderer>& other2);
    bool humanPicks() const;
    bool computerPlays() const;
    float halfScreenWidth() const;
    void fadeDuel(float alpha);

    engine::Routine showTurn(float delay);
    engine::Routine checkCurrentStep(float delay);
    engine::Routine playStepSoundFor(int count);
    engine::Routine startFireWorks();
    engine::Routine gameStart();
    engine::Routine fadeOut(Handle<SpriteRenderer> m1, Handle<SpriteRenderer> m2);
    engine::Routine blink(Handle<SpriteRenderer> m);
    engine::Routine blink(Handle<SpriteRenderer> m1, Handle<SpriteRenderer> m2);
    engine::Routine gameEnd();

    Vector3 scoreBoardHome;  ///< Read once, when the game starts: a duel left half-way cannot move it.
    bool duelRunning = false;
};

}  // namespace tovemark::India
