/*
 * Runs a two-player dice race as a chain of routines in which one stage starts the next. showTurn
 * slides the indicator in and out, then opens the input or lets the computer act; a roll leads to
 * Move, and MoveCompleteEvent chooses what follows from the square reached. The variant flags
 * change sounds, tracing and the way a number is rolled, but not that path. resetGame sets the
 * turn, places and skip flags afresh, and both back buttons stop the running game before the
 * camera slides and the menu takes over.
 */
#include "games/board/dice_race/game.h"

#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "games/board/dice_race/menu.h"
#include "quern/core/number_text.h"
#include "vantu/button_x.h"
#include "vantu/sound_player.h"
#include "vantu/ui.h"

namespace tovemark::diceRace {
namespace {

using engine::Random;
using engine::Routine;
using engine::seconds;
using vantu::AnimationMode;
using vantu::Animation2D::DoAnimate;
using vantu::Animation2D::StopAndRemoveAllAnimations;

constexpr float playerOffset = 0.06f;
constexpr float pauseSeconds = 1;

constexpr float indicatorClearance = 2;
constexpr float indicatorZ = -5;
constexpr float indicatorSeconds = 0.5f;

constexpr int diceFaces = 6;
// Sixteen faces at 0.103 seconds each make a roll of about 1.65 seconds.
constexpr int facesPerRoll = 16;
constexpr float faceSeconds = 0.103f;

constexpr float stepSeconds = 0.5f;
// The wait is 0.06 seconds longer than the step's animation, so the piece rests briefly on each
// square when going forward. Backward steps wait just stepSeconds and follow one another without a
// rest.
constexpr float forwardStepWait = 0.56f;

constexpr int fireworkCount = 5;
constexpr float fireworkLifetime = 3;
constexpr float boardX = 35.55556f;
constexpr Vector3 winScreenHome{53.33334f, 0, 0};

// Gives a face index from 0 to 5, not the number of steps: a draw of 87 leaves 3, which is a
// rolled four.
int randomDice() {
    return Random::range(0, 100) % diceFaces;
}

}  // namespace

void Game::describe(engine::TypeBuilder<Game>& type) {
    type.field("placeTrans", &Game::placeTrans)
        .field("layout", &Game::layout)
        .field("player1", &Game::player1)
        .field("player2", &Game::player2)
        .field("mainCam", &Game::mainCam)
        .field("mainScript", &Game::mainScript)
        .field("sounds", &Game::sounds)
        .field("winScreen", &Game::winScreen)
        .field("trophy", &Game::trophy)
        .field("trophies", &Game::trophies)
        .field("diceMat", &Game::diceMat)
        .field("diceBackMat", &Game::diceBackMat)
        .field("diceTex", &Game::diceTex)
        .field("greenCircle", &Game::greenCircle)
        .field("redCircle", &Game::redCircle)
        .field("greenSomething", &Game::greenSomething)
        .field("redSomething", &Game::redSomething)
        .field("turnInd", &Game::turnInd)
        .field("turnIndMat", &Game::turnIndMat)
        .field("turnIndBackMat", &Game::turnIndBackMat)
        .field("enter", &Game::enter)
        .field("ease", &Game::ease)
        .field("fireWork", &Game::fireWork)
        .field("backButtonCol", &Game::backButtonCol)
        .field("cols", &Game::cols)
        .field("CardParent", &Game::CardParent)
        .field("cards", &Game::cards)
        .field("CardAssets", &Game::CardAssets)
        .field("cardsAnimation", &Game::cardsAnimation)
        .field("cardsHideAnimation", &Game::cardsHideAnimation)
        .field("text", &Game::text)
        .field("wheelparent", &Game::wheelparent)
        .field("wheelTrans", &Game::wheelTrans)
        .field("wheelMat", &Game::wheelMat)
        .field("wheelBackMat", &Game::wheelBackMat)
        .field("arrowMat", &Game::arrowMat)
        .field("shortcutCurves", &Game::shortcutCurves)
        .field("Wheel", &Game::Wheel)
        .action("MoveCompleteEvent", &Game::MoveCompleteEvent)
        .action("resetMainScreen", &Game::resetMainScreen)
        .action("resetWinScreen", &Game::resetWinScreen);
    declareButton(type, "Dice", &Game::Action_Dice);
    declareButton(type, "Wheel", &Game::Action_Wheel);
    declareButton(type, "card", &Game::Action_card);
    declareButton(type, "BackB", &Game::Action_BackB);
    declareButton(type, "BackW", &Game::Action_BackW);
    declareButton(type, "music", [](Game& game) { game.sounds->setMusix(game.sounds->musix() == 1 ? 0 : 1); });
    ignoreButtons(type, {"OnePlayer", "TwoPlayer", "Green", "Red", "BackPS", "BackPS2", "QuitButton"});
}

void Game::onWake() {
    if (!mainCam) mainCam = Camera::main();
    if (!sounds) sounds = Sounds::X;
    if (CardParent) loadCards();
    // player1place and player2place point into this track, so it must not be rebuilt or resized
    // while a game is running.
    places = layout.buildTrack(placeTrans);
    trace(Trace::moves, std::to_string(places.size()));
    if (variant.libraryClick) vantu::ButtonXExtension::SetButtonClickSound(sounds->click, 1);
}

void Game::onEnable() {
    trace(Trace::turns, "ON ENABLE");
    startPending = true;
    // With the step wheel the start is left to the next onFrame. Until then startPending also
    // makes beginLeaving refuse, since no game has been set up yet.
    if (!variant.stepWheel) startGame();
}

void Game::onFrame() {
    // A pending start runs before the input is processed, so a tap in the same frame meets a game
    // that is already reset.
    if (startPending) startGame();
    vantu::ButtonXExtension::ProcessInput(this, mainCam);
    if (spinning) turnMoveWheel();
    if (rotate) turnStepWheel();
}

void Game::onDisable() {
    trace(Trace::turns, "ON DISABLE");
    stopAllRoutines();
}

void Game::trace(Trace kind, std::string_view line) const {
    if (variant.trace == kind) engine::logInfo(line);
}

void Game::click() const {
    if (!variant.libraryClick) PlayAudioClipParent3D(sounds->click, *mainCam);
}

Vector3 Game::standOn(const place& square, int player) const {
    // The offset keeps two pieces on one square apart: at x = 2, player 1 stands at 1.94 and
    // player 2 at 2.06.
    return square.pos + Vector3{player == 1 ? -playerOffset : playerOffset, 0, 0};
}

void Game::enableInput(bool on) {
    trace(Trace::turns, "enableInput(" + quern::numberText::toString(on) + ");");
    inputOn = on;
    for (const auto& collider : cols) {
        if (collider) collider->setEnabled(on);
    }
}

bool Game::awaitsRoll() const {
    // fireWorks opens the input again after a win, so the test for the end square is what keeps
    // the dice from rolling then. An open card blocks the roll as well.
    return inputOn && currentPlayerPlace().type != TYPE::end && !(CardParent && CardParent->activeSelf());
}

void Game::startGame() {
    startPending = false;
    trace(Trace::turns, "INIT GAME");
    resetGame();
    trace(Trace::turns, "SHOW TURN");
    startRoutine(showTurn());
    // Closing the input after starting showTurn is sound, because that routine opens it only after
    // its pauses and the indicator's slide.
    enableInput(false);

    player1->getComponentInChildren<SpriteRenderer>()->setSprite(player1isGrreen ? greenSomething : redSomething);
    player2->getComponentInChildren<SpriteRenderer>()->setSprite(player1isGrreen ? redSomething : greenSomething);
    diceBackMat->setSprite(player1isGrreen ? greenCircle : redCircle);
}

void Game::resetGame() {
    if (CardParent) CardParent->setActive(false);
    if (text) text->sceneObject().setActive(false);
    if (wheelparent) wheelparent->sceneObject().setActive(false);
    turnInd->setActive(false);
    setDiceNum(randomDice());

    // Both pieces share the first square, so the track must hold at least one place.
    player1place = player2place = &places.front();
    player1->transform().setPosition(standOn(places.front(), 1));
    player2->transform().setPosition(standOn(places.front(), 2));
    turn = 1;
    extraTurn = skipTurn1 = skipTurn2 = leaving = false;
    // WinEvent switches this collider off, so a new game has to switch it on again.
    backButtonCol->setEnabled(true);
}

void Game::setTurn() {
    // An extra turn is used up here and leaves before the skip flags are looked at, so a pending
    // skip stays for a later change of turn.
    if (std::exchange(extraTurn, false)) return;

    turn = turn == 1 ? 2 : 1;
    if (skipTurn1 && skipTurn2) {
        skipTurn1 = skipTurn2 = false;  // They cancel out.
    } else if (std::exchange(turn == 1 ? skipTurn1 : skipTurn2, false)) {
        // A skipped player hands the turn straight back. If player 1 has just moved and skipTurn2
        // is set, turn goes to 2, the flag is cleared and turn returns to 1.
        turn = turn == 1 ? 2 : 1;
    }
}

void Game::nextTurn() {
    setTurn();
    startRoutine(showTurn());
}

Routine Game::showTurn() {
    trace(Trace::turns, "showTurn()");
    co_await seconds(pauseSeconds);
    turnIndBackMat->setSprite(greenMoves() ? greenCircle : redCircle);
    diceBackMat->setSprite(turnIndBackMat->sprite());
    turnIndMat->setSprite(greenMoves() ? greenSomething : redSomething);
    co_await slideIndicator();

    if (!computerMoves()) {
        enableInput(true);
    } else if (variant.stepWheel) {
        // A computer's turn goes on without opening the input, so the child cannot roll for it.
        spinStepWheel();
    } else {
        startRoutine(rollDice());
    }
}

Routine Game::slideIndicator() {
    const Handle<Transform> indicator = &turnInd->transform();
    const float above = mainCam->orthographicSize() + indicatorClearance;
    const auto slideToHeight = [this, indicator](float y) {
        sounds->Play(sounds->indicator);
        DoAnimate(indicator, {0, y, indicatorZ}, AnimationMode::LocalPosition, false, 0, enter, indicatorSeconds,
                  {0, 1, 0});
    };

    // The indicator is placed above the view before it is shown, so it does not flash at its old
    // place. With an orthographic size of 5 that height is 7.
    indicator->setLocalPosition({0, above, indicatorZ});
    turnInd->setActive(true);
    // The waits watch the indicator's height instead of counting seconds, so the routine goes on
    // only once the animation has brought it to its target.
    slideToHeight(0);
    while (indicator->localPosition().y > 0) co_await engine::nextFrame();
    co_await seconds(pauseSeconds);
    slideToHeight(above);
    while (indicator->localPosition().y < above) co_await engine::nextFrame();
    turnInd->setActive(false);
}

void Game::setDiceNum(int face) {
    DICE_NUM = face;
    if (diceMat) diceMat->setSprite(diceTex.at(face));
}

void Game::Action_Dice() {
    if (!awaitsRoll()) return;
    if (variant.diceClicks) click();
    // The input closes before the roll starts, so a second tap fails awaitsRoll and cannot start
    // another roll.
    enableInput(false);
    startRoutine(rollDice());
}

Routine Game::rollDice() {
    if (variant.stepWheel) {
        // With the step wheel no face is drawn here; DICE_NUM is used as it stands after this
        // short wait.
        co_await seconds(faceSeconds);
    } else {
        sounds->Play(sounds->dice);
        for (int i = 0; i < facesPerRoll; ++i) {
            const int face = randomDice();
            // A draw equal to the face on show moves on to the next, so that every change is
            // visible. A repeated 5 wraps round to 0.
            setDiceNum(face == DICE_NUM ? (face + 1) % diceFaces : face);
            co_await seconds(faceSeconds);
        }
    }
    // DICE_NUM counts from 0, so one is added to get the number of steps.
    startRoutine(Move(DICE_NUM + 1, false));
}

Routine Game::Move(int steps, bool backward) {
    trace(Trace::moves, "Should go back:" + quern::numberText::toString(backward));
    co_await seconds(pauseSeconds);
    for (int step = 0; step < steps; ++step) {
        const place* next = backward ? currentPlayerPlace().prevPlace : currentPlayerPlace().nextPlace;
        // Steps beyond either end of the track are dropped: a six with two squares left stops
        // after two. MoveCompleteEvent still follows, so the game goes on even if the piece could
        // not move at all.
        if (!next) break;

        DoAnimate(&currentPlayerTrans(), standOn(*next, turn), AnimationMode::Position, false, 0, {}, stepSeconds);
        if (!backward) sounds->Play(sounds->click);
        co_await seconds(backward ? stepSeconds : forwardStepWait);
        if (backward) sounds->Play(sounds->click);
        // The place is recorded only after the wait, so during a step the player still counts as
        // standing on the square being left.
        setCurrentPlayerPlace(*next);
    }
    MoveCompleteEvent();
}

void Game::MoveCompleteEvent() {
    switch (const TYPE type = currentPlayerPlace().type) {
        case TYPE::normal: nextTurn(); break;
        case TYPE::wheel: startRoutine(ShowAndSpinWheel()); break;
        case TYPE::green:
        case TYPE::red: startRoutine(ShowCards(type == TYPE::green)); break;
        case TYPE::extraMove: followShortcut(); break;
        case TYPE::end: WinEvent(); break;
    }
}

void Game::WinEvent() {
    engine::logInfo("Winner is player " + std::to_string(turn));
    backButtonCol->setEnabled(false);
    // The turn has not passed on at this point, so greenMoves still speaks of the winner.
    trophy->setSprite(trophies.at(greenMoves() ? 0 : 1));
    startRoutine(fireWorks());
}

Routine Game::fireWorks() {
    co_await seconds(pauseSeconds);
    const float halfHeight = mainCam->orthographicSize();
    const float halfWidth = vantu::UI::aspectRatio() * halfHeight;
    if (variant.firework2D) vantu::SoundPlayer::Play2DSound(sounds->firework, 1);
    if (variant.fireworkOneShot) PlayAudioClipParent3D(sounds->firework, *mainCam);

    for (int i = 0; i < fireworkCount; ++i) {
        // Bursts are spread over the visible board, centred on boardX. With a half height of 5 and
        // an aspect ratio of 1.6, x runs from about 27.56 to 43.56.
        const Vector3 at{boardX + Random::range(-halfWidth, halfWidth), Random::range(-halfHeight, halfHeight),
                         fireWork->transform().localPosition().z};
        engine::destroy(engine::instantiate(fireWork, at), fireworkLifetime);
        co_await seconds(pauseSeconds);
    }

    enableInput(true);
    if (variant.clapOneShot) {
        PlayAudioClipParent3D(sounds->clap, *mainCam);
    } else {
        sounds->Play(sounds->clap);
    }
    slideTo(*mainCam, *winScreen, ease);
}

void Game::Action_BackB() {
    if (!beginLeaving()) return;
    // The main screen is brought to the player selection's place for the slide; resetMainScreen
    // later puts both screen and camera back at their home positions in one call.
    mainScript->Mainscreen->setPosition(mainScript->playerSelect->position() + viewDistance);
    slideTo(*mainCam, *mainScript->Mainscreen);
    invoke("resetMainScreen", settleSeconds);
}

void Game::Action_BackW() {
    if (!beginLeaving()) return;
    winScreen->setPosition(mainScript->playerSelect->position() + viewDistance);
    // The camera jumps along with the win screen, so the slide to the main screen, which stays
    // where it is, starts from the new place.
    mainCam->transform().setPosition({winScreen->position().x, winScreen->position().y, -viewDistance.z});
    slideTo(*mainCam, *mainScript->Mainscreen);
    invoke("resetWinScreen", settleSeconds);
}

bool Game::beginLeaving() {
    // The exchange comes last, so a tap refused for another reason does not set leaving. Once set,
    // it turns away further taps until resetGame clears it.
    if (!enabled() || startPending || std::exchange(leaving, true)) return false;
    click();
    stopEverything();
    enableInput(false);
    // The way back is one slide long, because a screen is put behind the player selection. That must not cover it.
    mainScript->playerSelect->sceneObject().setActive(false);
    return true;
}

void Game::stopEverything() {
    trace(Trace::turns, "stopEverything");
    stopAllRoutines();
    cancelInvoke("MoveCompleteEvent");
    // Move animates only the piece of the player whose turn it is, so only that one has to be
    // halted.
    StopAndRemoveAllAnimations(&currentPlayerTrans());
    // onFrame turns the wheels by these flags, and stopping the routines would not end that.
    spinning = rotate = false;
    for (const auto& source : {sounds->source, sounds->wheelSource}) {
        if (!source) continue;
        source->stop();
        // The pitch is put back so that the next sound does not inherit a changed speed.
        source->setPitch(1);
    }
}

void Game::resetMainScreen() {
    trace(Trace::turns, "RESET MAIN SCREEN");
    mainScript->Mainscreen->setPosition({});
    mainCam->transform().setPosition(-viewDistance);
    handToMenu();
}

void Game::resetWinScreen() {
    trace(Trace::turns, "RESET WIN SCREEN");
    winScreen->setPosition(winScreenHome);
    handToMenu();
}

void Game::handToMenu() {
    mainScript->setEnabled(true);
    // Disabling comes last and leads to onDisable; the next enabling goes through onEnable and
    // starts a fresh game.
    setEnabled(false);
}

}  // namespace tovemark::diceRace
