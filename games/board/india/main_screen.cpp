/*
 * Runs the main menu and the colour selection, then hands control to the play component `that`.
 * Waking fills the shared `GameInfo::A` with the camera and the four view positions, which must
 * happen before any button slides the camera. A mode button leads to the selection view, where two
 * colour picks, counted in `selectedPlayer`, fill in both players and open the play area. Going
 * there enables `that` and disables this component; going back reverses it.
 */
#include "games/board/india/main_screen.h"

#include "games/board/common/one_shot.h"
#include "games/board/common/star_bank.h"
#include "games/board/india/path_board.h"
#include "games/board/india/sounds.h"
#include "games/garage/toddler_content_menu.h"
#include "vantu/animation2d.h"
#include "vantu/button_x.h"

namespace tovemark::India {
namespace {

using Menu = MainScreenAndPlayerSelect;
using engine::Vector3;

// Subtracted from each screen's marker, so the camera stops 20 units short of it along z: a marker
// at z 0 gives a camera at z -20.
constexpr Vector3 viewDistance{0, 0, 20};
constexpr float slideSeconds = 0.5f;
constexpr float computerPicks = 1;
// Must stay below `computerPicks`: the computer's pick calls `cancelInvoke`, which would drop a
// click that was still waiting.
constexpr float computerClicks = 0.9f;
// Longer than `slideSeconds`, so the colour buttons reappear after the camera has left the
// selection view.
constexpr float buttonsReturn = 1.2f;

}  // namespace

// The action strings are also what `invoke` looks up, so `Action_Red`, `Action_Green`, `playSound`
// and `resetPlayerSelect` must match here and at their delayed calls.
void Menu::describe(engine::TypeBuilder<Menu>& type) {
    type.named("India.MainScreenAndPlayerSelect")
        .field("MianCam", &Menu::MianCam)
        .field("main", &Menu::main)
        .field("select", &Menu::select)
        .field("play", &Menu::play)
        .field("win", &Menu::win)
        .field("that", &Menu::that)
        .field("wheelSource", &Menu::wheelSource)
        .field("SourceS", &Menu::SourceS)
        .field("green", &Menu::green)
        .field("red", &Menu::red)
        .field("greenPlayer", &Menu::greenPlayer)
        .field("redPlayer", &Menu::redPlayer)
        .field("player1", &Menu::player1)
        .field("player2", &Menu::player2)
        .field("playerSelectionHint", &Menu::playerSelectionHint)
        .field("playerTextures", &Menu::playerTextures)
        .field("wheelBack", &Menu::wheelBack)
        .field("greenBack", &Menu::greenBack)
        .field("redBack", &Menu::redBack)
        .field("musicMat", &Menu::musicMat)
        .field("MusicOn", &Menu::MusicOn)
        .field("linear", &Menu::linear)
        .field("clickSound", &Menu::clickSound)
        .action("Action_OnePlayer", &Menu::Action_OnePlayer)
        .action("Action_TwoPlayer", &Menu::Action_TwoPlayer)
        .action("Action_Green", &Menu::Action_Green)
        .action("Action_Red", &Menu::Action_Red)
        .action("Action_Back", &Menu::Action_Back)
        .action("Action_Quit", &Menu::Action_Quit)
        .action("playSound", &Menu::playSound)
        .action("resetPlayerSelect", &Menu::resetPlayerSelect);
}

void Menu::onWake() {
    GameInfo& info = *GameInfo::A;
    info.mainCam = MianCam;
    // Keeps the address of the camera's transform, not a copy, so it is valid no longer than the
    // camera itself.
    info.mainCamTrans = &MianCam->transform();
    info.currentView = GameInfo::Views::Main;
    info.MainScreenPos = main->position() - viewDistance;
    info.PlayerSelectScreenPos = select->position() - viewDistance;
    info.PlayAreaScreenPos = play->position() - viewDistance;
    info.WinnerScreenPos = win->position() - viewDistance;
    selectedPlayer = 0;
    playerSelectionHint->setSprite(playerTextures.at(0));
    player1->setColor(engine::Color::white());
    player2->setColor(engine::Color::white());
    // Without a `Sounds` instance the audio source is not set here, which is why `Action_Back`
    // tests it before stopping it.
    if (Sounds::X) {
        Sounds::X->wheelSource = wheelSource;
        Sounds::X->source = SourceS;
        info.audioSource = SourceS;
        musicMat->setSprite(MusicOn);
    }
}

// Coming back from the play area enables this component again, so both colours are on offer at
// once without waiting for the delayed reset.
void Menu::onEnable() {
    resetPlayerSelect();
}

void Menu::resetPlayerSelect() {
    green->setActive(true);
    red->setActive(true);
    selectedPlayer = 0;
    playerSelectionHint->setSprite(playerTextures.at(0));
}

void Menu::onFrame() {
    // Left while its stars flew, the bank would stay over the menus.
    boardGames::hideDoneStarBank();
    vantu::ButtonXExtension::ProcessInput(this, GameInfo::A->mainCam);
}

void Menu::playSound() {
    boardGames::PlayAudioClipParent3D(clickSound, &MianCam->transform(), 1, "One shot audio2");
}

void Menu::moveCamera(Vector3 to) {
    vantu::Animation2D::DoAnimate(GameInfo::A->mainCamTrans, to, vantu::AnimationMode::Position, false, 0, linear,
                                  slideSeconds);
}

void Menu::Action_OnePlayer() {
    // Stored before the selection view opens, because the first colour pick reads the mode to
    // decide whether the computer picks next.
    GameInfo::A->gameMode = GameInfo::GameMode::OnePlayer;
    GoToPlayerSelection();
}

void Menu::Action_TwoPlayer() {
    GameInfo::A->gameMode = GameInfo::GameMode::TwoPlayer;
    GoToPlayerSelection();
}

void Menu::GoToPlayerSelection() {
    that->RPSGame->setActive(false);
    playSound();
    moveCamera(GameInfo::A->PlayerSelectScreenPos);
    GameInfo::A->currentView = GameInfo::Views::PlayerSelect;
}

// `invoke` passes no arguments, so the computer's pick goes through these two wrappers and not
// straight to `pickColour`.
void Menu::Action_Green() {
    pickColour(true);
}

void Menu::Action_Red() {
    pickColour(false);
}

// Serves both picks. In a one-player game, choosing green gives player 1 green, raises
// `selectedPlayer` from 0 to 1 and schedules `Action_Red`; that call gives player 2 red, raises
// the count to 2 and opens the play area.
void Menu::pickColour(bool isGreen) {
    GameInfo& info = *GameInfo::A;
    const auto colour = isGreen ? GameInfo::PlayerColor::Green : GameInfo::PlayerColor::Red;
    (isGreen ? green : red)->setActive(false);
    if (selectedPlayer == 0) {
        info.Player1Color = colour;
        wheelBack->setSprite(isGreen ? greenBack : redBack);
        info.Player1Rend->setSprite(isGreen ? greenPlayer : redPlayer);
        playerSelectionHint->setSprite(playerTextures.at(1));
        if (info.gameMode == GameInfo::GameMode::OnePlayer) {
            invoke(isGreen ? "Action_Red" : "Action_Green", computerPicks);
            invoke("playSound", computerClicks);
        }
    } else if (selectedPlayer == 1) {
        // The second colour may be tapped before the computer's delayed pick arrives. Cancelling
        // keeps that pick from running `pickColour` once more after the selection is complete.
        cancelInvoke();
        info.Player2Color = colour;
        info.Player2Rend->setSprite(isGreen ? greenPlayer : redPlayer);
    }
    // The post-increment compares the old count: 0 becomes 1 and stays on this view, 1 becomes 2
    // and moves on.
    if (selectedPlayer++ == 1) GotoPlayArea();
}

void Menu::GotoPlayArea() {
    moveCamera(GameInfo::A->PlayAreaScreenPos);
    GameInfo::A->currentView = GameInfo::Views::PlayArea;
    that->setEnabled(true);
    setEnabled(false);
}

void Menu::Action_Back() {
    playSound();
    // Drops a computer pick still pending, which would otherwise continue the selection after
    // leaving it. It has to come before the `invoke` below, or it would cancel the reset as well.
    cancelInvoke();
    if (GameInfo::A->audioSource) GameInfo::A->audioSource->stop();
    invoke("resetPlayerSelect", buttonsReturn);
    moveCamera(GameInfo::A->MainScreenPos);
    that->setEnabled(false);
    setEnabled(true);
}

void Menu::Action_Quit() {
    // With no menu singleton the quit button does nothing.
    if (const auto& menu = ToddlerContentMenu::singleton) menu->CloseGame();
}

}  // namespace tovemark::India
