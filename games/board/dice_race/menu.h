#pragma once

#include "engine/physics/collider.h"
#include "games/board/dice_race/game.h"

namespace tovemark::diceRace {

/// A race's menu: one player or two, then a colour each. It is enabled while the game is not.
class MainScreenAndPlayerSelect : public engine::Component {
public:
    static void describe(engine::TypeBuilder<MainScreenAndPlayerSelect>& type);

    explicit MainScreenAndPlayerSelect(const Variant& variant) : MENU_SCENE(variant.menuScene), variant(variant) {}

    void onWake() override;
    void onEnable() override { enableSetMode(); }
    void onFrame() override;

    Handle<Camera> mainCam;  ///< The scene's main camera when none.
    Handle<Transform> Mainscreen, playerSelect, Board;
    Handle<Game> game;
    Handle<Sounds> sounds;  ///< `Sounds::X` when none.
    /// When set, these replace the clip holder's own.
    Handle<AudioSource> wheelSource, SourceS;
    Handle<SpriteRenderer> playerIndicatorMat;
    std::vector<Handle<Sprite>> playerIndTex;  ///< Player 1 chooses, player 2 chooses.
    Handle<SpriteRenderer> greenButton, redButton;
    Handle<engine::Collider> greenButtonCol, redButtonCol;
    std::string MENU_SCENE;

private:
    enum class Colour { green, red };

    /// A tap reaches its operation a few frames late, when the menu may have ended.
    bool takesTaps() const { return enabled() && !Quit; }
    void click() const;
    void startMusic();

    void chooseMode(MODE mode);
    void enableSetMode() { setMode = true; }
    void takeColour(Colour colour);
    void showColour(Colour colour, bool free);
    void goBack();

    void gotoPlayerSelect();
    void resetPlayerSelect();
    void gotoMainScreen();
    void gotoBoard();
    engine::Routine disableMe();

    void quit();
    void leave();

    const Variant& variant;
    VantuAnimationCurve ease;
    bool setMode = true;
    int selectCount = 0;
    bool invoking = false;  ///< The computer is about to take its colour.
    bool Quit = false;
    float QuitGameTimmer = 0;
};

}  // namespace tovemark::diceRace
