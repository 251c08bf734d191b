/*
 * Leads the players from the main screen to the colour choice and on to the board by sliding one
 * camera between them. onFrame feeds taps to the buttons declared in describe, and their handlers
 * do nothing once the menu is disabled or quitting. The mode and player 1's colour are written
 * into the game before gotoBoard enables it, as enabling starts the race. Delayed steps are
 * invoked by name, and going back or quitting cancels those still pending. Quitting only sets a
 * flag, after which onFrame counts down to leave.
 */
#include "games/board/dice_race/menu.h"

#include "app/hubs/hub_apps.h"
#include "app/hubs/quit_game_manager.h"
#include "app/hubs/screen_fader.h"
#include "engine/platform/log.h"
#include "engine/storage/preferences.h"
#include "vantu/button_x.h"
#include "vantu/keepbox.h"
#include "vantu/touch_drag.h"

namespace tovemark::diceRace {
namespace {

using Menu = MainScreenAndPlayerSelect;

constexpr float computerChoiceDelay = 0.5f;
constexpr float boardDelay = 1;
constexpr float quitDelay = 0.2f;
/// A camera this far left shows the main screen.
constexpr float mainScreenReach = 0.1f;
constexpr engine::Color takenTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void Menu::describe(engine::TypeBuilder<Menu>& type) {
    type.order(1)  // After an exit button, which turns the volume up as it wakes.
        .field("mainCam", &Menu::mainCam)
        .field("Mainscreen", &Menu::Mainscreen)
        .field("playerSelect", &Menu::playerSelect)
        .field("Board", &Menu::Board)
        .field("game", &Menu::game)
        .field("sounds", &Menu::sounds)
        .field("wheelSource", &Menu::wheelSource)
        .field("SourceS", &Menu::SourceS)
        .field("playerIndicatorMat", &Menu::playerIndicatorMat)
        .field("playerIndTex", &Menu::playerIndTex)
        .field("greenButton", &Menu::greenButton)
        .field("redButton", &Menu::redButton)
        .field("greenButtonCol", &Menu::greenButtonCol)
        .field("redButtonCol", &Menu::redButtonCol)
        .field("MENU_SCENE", &Menu::MENU_SCENE)
        .action("enableSetMode", &Menu::enableSetMode)
        .action("gotoPlayerSelect", &Menu::gotoPlayerSelect)
        .action("resetPlayerSelect", &Menu::resetPlayerSelect)
        .action("gotoMainScreen", &Menu::gotoMainScreen)
        .action("gotoBoard", &Menu::gotoBoard);
    declareButton(type, "OnePlayer", [](Menu& menu) { menu.chooseMode(MODE::onePlayer); });
    declareButton(type, "TwoPlayer", [](Menu& menu) { menu.chooseMode(MODE::twoPlayer); });
    declareButton(type, "Green", [](Menu& menu) { menu.takeColour(Colour::green); });
    declareButton(type, "Red", [](Menu& menu) { menu.takeColour(Colour::red); });
    declareButton(type, "BackPS", &Menu::goBack);
    declareButton(type, "BackPS2", &Menu::quit);
    declareButton(type, "QuitButton", &Menu::quit);
    // Game has its own actions for the first four of these.
    ignoreButtons(type, {"Dice", "Wheel", "BackB", "BackW", "music"});
}

// The clip holder must be found before its sources are replaced. When the sounds field is empty,
// Sounds::X has to be set by the time the menu wakes.
void Menu::onWake() {
    if (!mainCam) mainCam = Camera::main();
    if (!sounds) sounds = Sounds::X;
    if (wheelSource) sounds->wheelSource = wheelSource;
    if (SourceS) sounds->source = SourceS;
    if (variant.aimsDragManager) vantu::TouchDragManager::Instance()->SetCamera(mainCam);
    startMusic();
}

void Menu::startMusic() {
    int music = 1;
    const bool stored = variant.restoresMusic && engine::Preferences::hasKey(Sounds::musicKey);
    // A stored setting that cannot be read leaves the music as it is. Without a stored one the
    // music is turned on.
    if (stored && !vantu::KeepboxX::GetInt(Sounds::musicKey, music)) return;
    sounds->setMusix(music != 0);
}

void Menu::onFrame() {
    // Taps are no longer processed once Quit is set; the frames then only count towards leave.
    if (!Quit) return vantu::ButtonXExtension::ProcessInput(this, mainCam);

    QuitGameTimmer += engine::Time::delta();
    if (QuitGameTimmer > quitDelay) leave();
}

void Menu::click() const {
    if (!variant.libraryClick) PlayAudioClipParent3D(sounds->click, *mainCam);
}

void Menu::chooseMode(MODE mode) {
    // On touch-down variants a tap uses up setMode, so a second one is refused until enableSetMode
    // has run again. A tap that takesTaps turns away does not use it up.
    if (!takesTaps() || (variant.touchDown && !std::exchange(setMode, false))) return;
    click();
    game->mode = mode;
    gotoPlayerSelect();
}

void Menu::gotoPlayerSelect() {
    // Has to come first: further down it would also cancel the enableSetMode call, and setMode
    // would stay false.
    cancelInvoke();
    playerSelect->sceneObject().setActive(true);
    slideTo(*mainCam, *playerSelect, ease);
    resetPlayerSelect();
    invoke("enableSetMode", settleSeconds);
}

void Menu::resetPlayerSelect() {
    playerIndicatorMat->setSprite(playerIndTex.at(0));
    selectCount = 0;
    invoking = false;
    showColour(Colour::green, true);
    showColour(Colour::red, true);
}

void Menu::showColour(Colour colour, bool free) {
    SpriteRenderer& picture = *(colour == Colour::green ? greenButton : redButton);
    engine::Collider& button = *(colour == Colour::green ? greenButtonCol : redButtonCol);
    picture.setColor(free ? engine::Color::white() : takenTint);
    // A button that was hidden under the finger never heard of the release.
    if (free) picture.transform().setLocalScale(Vector3::one());
    // The collider doubles as the record of which colour is free: takeColour refuses a colour
    // whose collider is off, even where the button stays visible.
    button.setEnabled(free);
    button.sceneObject().setActive(free || !variant.hidesTakenColour);
}

void Menu::takeColour(Colour colour) {
    const bool green = colour == Colour::green;
    if (!takesTaps() || !(green ? greenButtonCol : redButtonCol)->enabled()) return;
    click();
    showColour(colour, false);

    if (selectCount == 0) {
        selectCount = 1;
        // Only the first choice is stored, since player 2 gets the other colour.
        game->player1isGrreen = green;
        playerIndicatorMat->setSprite(playerIndTex.at(1));
        invoking = game->mode == MODE::onePlayer;
        // With one player, taking green makes the computer take red half a second later.
        if (invoking) invoke(green ? "Action_Red" : "Action_Green", computerChoiceDelay);
    } else if (invoking) {
        // A tap may take the second colour before the computer does. Its pending choice is then
        // dropped, and the board opens without the 1 s wait that two players get.
        cancelInvoke();
        gotoBoard();
    } else {
        invoke("gotoBoard", boardDelay);
    }
}

void Menu::gotoBoard() {
    slideTo(*mainCam, *Board, ease);
    game->setEnabled(true);
    startRoutine(disableMe());
}

engine::Routine Menu::disableMe() {
    // The menu stays enabled during this wait, so its back button still works and can call the
    // change off.
    if (variant.menuLingers > 0) co_await engine::seconds(variant.menuLingers);
    setEnabled(false);
}

void Menu::goBack() {
    if (!takesTaps()) return;
    cancelInvoke();
    // cancelInvoke may just have dropped the delayed call that allows a mode to be chosen, so it
    // is made up for here.
    enableSetMode();
    gotoMainScreen();
    if (!variant.backQuitsOnMainScreen) return click();

    engine::logInfo("gotoMainScreen");
    engine::logInfo("Action_BackPS_TouchDown");
    // Relies on the slide begun above not having moved the camera yet: its position still tells
    // which screen the tap came from. At x = 0.1 or less that was the main screen, and the tap
    // quits.
    mainCam->transform().localPosition().x <= mainScreenReach ? quit() : click();
}

void Menu::gotoMainScreen() {
    slideTo(*mainCam, *Mainscreen, ease);
    // Stops a disableMe that is still waiting, which would otherwise switch the menu off after the
    // return to it.
    stopAllRoutines();
    game->setEnabled(false);
    setEnabled(true);
}

void Menu::quit() {
    if (!takesTaps() || variant.exit == Exit::none) return;
    click();
    cancelInvoke();
    Sounds::X = nullptr;
    // From here on takesTaps is false, so a second tap cannot restart the countdown, and leave
    // follows after 0.2 s.
    Quit = true;
    if (variant.backQuitsOnMainScreen) engine::logInfo("Action_BackPS2_TouchDown");
}

void Menu::leave() {
    setEnabled(false);  // So that it asks only once.
    // Exit::manager skips the app, and Exit::freeTv skips the manager below. Other values try the
    // app first and then the manager. Where no singleton takes the request, the menu scene is
    // loaded.
    if (variant.exit != Exit::manager && FreeTVApp::singleton) return FreeTVApp::singleton->quitCurrentGame();
    if (variant.exit != Exit::freeTv && quitGameManager::singleton) return quitGameManager::quit(&sceneObject());
    screenFader::loadScene(MENU_SCENE);
}

}  // namespace tovemark::diceRace
