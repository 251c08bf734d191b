/*
 * Runs the path board from linking its squares to the winner's fireworks and the way back to the
 * menu. A turn is a chain: `showTurn` announces the player and allows a spin, `Action_Wheel`
 * starts it, `spin` advances it each frame, `walk` queues the slides, and `checkCurrentStep`
 * chooses between win, duel and `nextTurn`, which starts `showTurn` again. `turn` selects the
 * token, colour and offset used on the way, so it must not change before a move is finished.
 * Camera, colours and effects source come from `GameInfo::A`, which must be set before `GameState`
 * wakes.
 */
#include "games/board/india/path_board.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "games/board/common/one_shot.h"
#include "games/board/common/star_bank.h"
#include "games/board/india/main_screen.h"
#include "games/garage/star_score_screen.h"
#include "quern/core/mathr.h"
#include "vantu/animation2d.h"
#include "vantu/button_x.h"
#include "vantu/input_x.h"
#include "vantu/keepbox.h"
#include "vantu/ui.h"

namespace tovemark::India {
namespace {

using engine::Routine;
using engine::seconds;
using vantu::AnimationMode;
using vantu::Animation2D::DoAnimate;

// The gap along z between the camera and the screen it looks at; `Action_Back` adds it to place
// the screen and subtracts it again for the camera.
constexpr Vector3 viewDistance{0, 0, 20};
constexpr float slideSeconds = 0.5f;
// Must stay longer than `slideSeconds`: the delayed clean-up moves or hides things that the camera
// still shows during its slide.
constexpr float leaveSeconds = 0.7f;
constexpr float stepSeconds = 0.5f;
// Time from the start of one step to the start of the next. Being 0.1 s longer than `stepSeconds`,
// it lets the token rest briefly on each square and keeps two slides from overlapping.
constexpr float stepPitch = 0.6f;
constexpr float spinRate = 0.2f;  ///< Of the timer a second: a spin lasts 5 s.
constexpr float slowestStart = 23, fastestStart = 47;
constexpr float indicatorHeight = 7;
constexpr int fireworkCount = 5;
constexpr float fireworkLifetime = 3;
constexpr int winStars = 15;

std::string now() {
    return fmt::format("{:.2f}", engine::Time::time());
}

}  // namespace

void GameInfo::describe(engine::TypeBuilder<GameInfo>& type) {
    type.named("India.GameInfo")
        .order(-2)  // The menu and the game read `A` as they wake.
        .field("music", &GameInfo::music)
        .field("audioSource", &GameInfo::audioSource)
        .field("clap", &GameInfo::clap)
        .field("wheelSound", &GameInfo::wheelSound)
        .field("firstStepAfterRPS", &GameInfo::firstStepAfterRPS)
        .field("swoosch", &GameInfo::swoosch)
        .field("fireWork", &GameInfo::fireWork)
        .field("wins", &GameInfo::wins)
        .field("loose", &GameInfo::loose)
        .field("same", &GameInfo::same)
        .field("mainCam", &GameInfo::mainCam)
        .field("mainCamTrans", &GameInfo::mainCamTrans)
        .field("main", &GameInfo::main)
        .field("select", &GameInfo::select)
        .field("play", &GameInfo::play)
        .field("win", &GameInfo::win)
        .field("Player1Rend", &GameInfo::Player1Rend)
        .field("Player2Rend", &GameInfo::Player2Rend);
}

void GameInfo::setMusicState(int value) {
    // The state doubles as the listener's volume and is not clamped: 0 silences everything heard
    // through the listener, 1 is full volume.
    music = value;
    engine::AudioListener::setVolume(static_cast<float>(value));
}

void GameInfo::Play(const Handle<engine::AudioClip>& clip) {
    // Without a source the call does nothing, so a missing effects source costs the sound but not
    // the game.
    if (!audioSource) return;
    audioSource->stop();
    audioSource->setClip(clip);
    // With linear rolloff the sound keeps full volume up to this distance from the listener, so
    // moving the camera between nearby screens does not fade it.
    audioSource->setMinDistance(300);
    audioSource->setRolloffMode(engine::AudioRolloffMode::Linear);
    audioSource->play();
}

void GameState::describe(engine::TypeBuilder<GameState>& type) {
    using self = GameState;
    // The action names matter to the code too: the strings given to `invoke`, "afterWin" and
    // "repositionMainScreen", must match the ones registered here.
    type.named("India.GameState")
        .field("greenPath1", &self::greenPath1)
        .field("greenPath2", &self::greenPath2)
        .field("greenPath3", &self::greenPath3)
        .field("greenPath4", &self::greenPath4)
        .field("greenPath5", &self::greenPath5)
        .field("greenPath6", &self::greenPath6)
        .field("redPath1", &self::redPath1)
        .field("redPath2", &self::redPath2)
        .field("redPath3", &self::redPath3)
        .field("switch1Trans", &self::switch1Trans)
        .field("switch2Trans", &self::switch2Trans)
        .field("switch3Trans", &self::switch3Trans)
        .field("stop1Trans", &self::stop1Trans)
        .field("stop2Trans", &self::stop2Trans)
        .field("Player1Trans", &self::Player1Trans)
        .field("Player2Trans", &self::Player2Trans)
        .field("Wheel", &self::Wheel)
        .field("WheelBack", &self::WheelBack)
        .field("greenBack", &self::greenBack)
        .field("redBack", &self::redBack)
        .field("turnIndicator", &self::turnIndicator)
        .field("turnIndicatorMaterial", &self::turnIndicatorMaterial)
        .field("turnIndicatorMaterialBG", &self::turnIndicatorMaterialBG)
        .field("greenSymbol", &self::greenSymbol)
        .field("redSymbol", &self::redSymbol)
        .field("winScreen", &self::winScreen)
        .field("Winner", &self::Winner)
        .field("fireWork", &self::fireWork)
        .field("CupAsset", &self::CupAsset)
        .field("MedalAsset", &self::MedalAsset)
        .field("BG", &self::BG)
        .field("clickSound", &self::clickSound)
        .field("musicButtonMaterial", &self::musicButtonMaterial)
        .field("musicOn", &self::musicOn)
        .field("musicOff", &self::musicOff)
        .field("MainCam", &self::MainCam)
        .field("cols", &self::cols)
        .field("that", &self::that)
        .field("linear", &self::linear)
        .field("RPSGame", &self::RPSGame)
        .field("rock", &self::rock)
        .field("paper", &self::paper)
        .field("scissor", &self::scissor)
        .field("frame", &self::frame)
        .field("blueBG", &self::blueBG)
        .field("darkBGMaterial", &self::darkBGMaterial)
        .field("randomObject", &self::randomObject)
        .field("randomObjectTrans", &self::randomObjectTrans)
        .field("curtainMaterial", &self::curtainMaterial)
        .field("curtainAsset", &self::curtainAsset)
        .field("scoreBoardTrans", &self::scoreBoardTrans)
        .field("scores", &self::scores)
        .field("numberTextures", &self::numberTextures)
        .field("greenTexture", &self::greenTexture)
        .field("redTexture", &self::redTexture)
        .field("splashScreen", &self::splashScreen)
        .field("medal", &self::medal)
        .action("Action_Wheel", &self::Action_Wheel)
        .action("Action_music", &self::Action_music)
        .action("Action_Back", &self::Action_Back)
        .action("Action_ResetGame", &self::Action_ResetGame)
        .action("Action_Paper", &self::Action_Paper)
        .action("Action_Rock", &self::Action_Rock)
        .action("Action_Scissor", &self::Action_Scissor)
        .action("selectOne", &self::selectOne)
        .action("afterWin", &self::afterWin)
        .action("repositionMainScreen", &self::repositionMainScreen)
        .action("checkCurrentStepMethod", &self::checkCurrentStepMethod)
        .action("a", [](self&) { vantu::InputX::setEnabled(true); });
    // The menus' buttons pass under the finger while the camera slides home.
    for (const char* button : {"OnePlayer", "TwoPlayer", "Green", "Red", "Quit"})
        type.action(std::string("Action_") + button, [](self&) {});
}

void GameState::onWake() {
    // Each wake writes the music state as on, whatever was stored before, and sets the listener to
    // match.
    vantu::KeepboxX::SetInt("music", 1);
    GameInfo::A->music = 1;
    engine::AudioListener::setVolume(1);
    engine::Preferences::save();

    // The pictures come as file bytes; each replaces a texture of its own, in the picture's size and format.
    const auto decode = [](const Handle<engine::TextAsset>& file) {
        const auto texture = engine::create<engine::Texture>(1, 1, engine::TextureFormat::Rgb24, false);
        // A null file leaves the 1x1 texture in place, so the sprite exists but has no picture.
        if (file) texture->decode(file->bytes());
        return engine::create<Sprite>(texture);
    };
    // The order of the assets carries the meaning: medals are win, loose, stop and cups are green,
    // red. `at` throws if a list is too short.
    winMedal = decode(MedalAsset.at(0));
    looseMedal = decode(MedalAsset.at(1));
    stopMedal = decode(MedalAsset.at(2));
    greenCup = decode(CupAsset.at(0));
    redCup = decode(CupAsset.at(1));
    curtainTextures.clear();
    for (const auto& file : curtainAsset) curtainTextures.push_back(decode(file));

    // Read before any duel can move the score board, because `Action_Back` puts it back to this
    // place.
    scoreBoardHome = scoreBoardTrans->localPosition();
    buildBoard();
    // Has to follow `buildBoard`, since it puts both players on square 0 and `square` throws while
    // `steps` is empty.
    resetGame();
}

// Lays the nine lists end to end in `steps`, so an index counts through green paths 1 to 6 and
// then red paths 1 to 3. Inside a list each square links to the following one; the links between
// lists run through the switches and stops and are set by fixed index below. Changing the length
// of a list shifts all later indices.
void GameState::buildBoard() {
    steps.clear();
    const std::vector<Handle<Transform>>* lists[] = {&greenPath1, &greenPath2, &greenPath3, &greenPath4, &greenPath5,
                                                     &greenPath6, &redPath1,   &redPath2,   &redPath3};
    for (const auto* list : lists) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            // Each square is allocated on its own, so the raw `next` pointers stay valid when the
            // vector grows.
            auto square = std::make_unique<step>();
            square->pos = (*list)[i]->position();
            // The first square of a list has no square before it on the board.
            if (i > 0) steps.back()->next = square.get();
            steps.push_back(std::move(square));
        }
    }
    // A wrong count is logged and building goes on; the fixed indices then name other squares, or
    // `at` throws when one is out of range.
    if (steps.size() != squareCount)
        engine::logError(fmt::format("The path board wants {} squares and has {}.", squareCount, steps.size()));
    // `walk` moves on from NORMAL squares only, so a train stops here even with steps left over.
    steps.at(endSquare)->stepType = type::END;

    // Switches and stops are kept outside `steps`, so they take no index and the numbering of the
    // ordinary squares is unaffected.
    const auto special = [](type kind, const Handle<Transform>& marker) {
        auto square = std::make_unique<step>();
        square->stepType = kind;
        square->pos = marker->position();
        return square;
    };
    switch1 = special(type::SWITCH, switch1Trans);
    switch2 = special(type::SWITCH, switch2Trans);
    switch3 = special(type::SWITCH, switch3Trans);
    stop1 = special(type::STOP, stop1Trans);
    stop2 = special(type::STOP, stop2Trans);
    // A switch has two ways on and leaves `next` null. The first, for example, leads to square 4
    // on green or to square 24 on red.
    switch1->nextGreen = square(4);
    switch1->nextRed = square(24);
    switch2->nextGreen = square(8);
    switch2->nextRed = square(30);
    switch3->nextGreen = square(12);
    switch3->nextRed = square(37);
    stop1->next = square(15);
    stop2->next = square(19);
    // Joins the list ends to the special squares. All routes meet at `stop2`: green at every
    // switch runs 0-3, 4-7, 8-11, 12-14, `stop2`, 19-23, while red at the second switch runs
    // 30-36, `stop1`, 15-18, `stop2`, 19-23.
    square(3)->next = switch1.get();
    square(7)->next = square(29)->next = switch2.get();
    square(11)->next = switch3.get();
    square(36)->next = square(41)->next = stop1.get();
    square(14)->next = square(18)->next = stop2.get();
}

// Searches by address. The special squares are not in `steps`, so they give -1, as does null.
int GameState::indexOf(const step* at) const {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].get() == at) return static_cast<int>(i);
    }
    return -1;
}

void GameState::resetGame() {
    Player1Pos = Player2Pos = square(0);
    // The two tokens get different offsets from the square's centre, so that both can be seen
    // while they share a square.
    Player1Trans->setPosition(square(0)->pos + Vector3{-0.12f, 0.45f, 0});
    Player2Trans->setPosition(square(0)->pos + Vector3{0.1f, 0.3f, 0});
    turn = Player::one;
    timeToSpinWheel = true;
    // Colliders are on from here until `showTurn` switches them off for the announcement.
    enableInput(true);
    rotate = false;
    timer = 0;
    delta = 0;
    turnIndicator->setActive(false);
}

Vector3 GameState::offset() const {
    // Follows `turn`, so it fits the token of the player who is moving now. The different z values
    // keep the two tokens at separate depths.
    return turn == Player::one ? Vector3{-0.1f, 0.45f, -1} : Vector3{0.1f, 0.3f, -2};
}

void GameState::enableInput(bool on) {
    // Switches the colliders in `cols` only. `vantu::InputX` is a separate switch, and `showTurn`
    // turns on both before a human spin.
    for (const auto& collider : cols) collider->setEnabled(on);
}

void GameState::playOneShot(const Handle<engine::AudioClip>& clip) const {
    // Does not use the shared effects source, so a click leaves a sound started through
    // `GameInfo::Play` running.
    boardGames::PlayAudioClipParent3D(clip, &MainCam->transform(), 1, "One shot audio2");
}

bool GameState::computerPlays() const {
    return GameInfo::A->gameMode == GameInfo::GameMode::OnePlayer && turn == Player::two;
}

float GameState::halfScreenWidth() const {
    // The orthographic size is half the view's height, so multiplying by the aspect ratio gives
    // half the width: size 5 at ratio 1.6 gives 8.
    return vantu::UI::aspectRatio() * GameInfo::A->mainCam->orthographicSize();
}

void GameState::onEnable() {
    // The menu starts a game by enabling this component. With a delay of 1 the indicator appears
    // after 2 s.
    startRoutine(showTurn(1), "showTurn");
}

void GameState::onFrame() {
    boardGames::hideDoneStarBank();
    vantu::ButtonXExtension::ProcessInput(this, GameInfo::A->mainCam);
    if (rotate) spin();
}

void GameState::spin() {
    // Cleared on the first frame of the spin, so further presses on the wheel do nothing until a
    // later turn allows them again.
    timeToSpinWheel = false;
    Vector3 angles = Wheel->localEulerAngles();
    // The turn per frame falls evenly to zero as `timer` goes from 0 to 1: with `delta` 40 and
    // `timer` 0.25 the wheel turns 30 degrees in this frame.
    angles.z += engine::lerp(delta, 0, timer);
    Wheel->setLocalEulerAngles(angles);
    const auto& source = GameInfo::A->audioSource;
    // The pitch sinks with the wheel's speed. `timer` can overshoot 1 on its last addition, hence
    // the floor at 0.
    source->setPitch(quern::mathr::max(1 - timer, 0.0f));
    if (timer < 1) {
        timer += engine::Time::delta() * spinRate;
        return;
    }
    rotate = false;
    if (source->isPlaying()) source->stop();
    // Also when the clip ended before the wheel: every later sound of the source would be silent at pitch 0.
    source->setPitch(1);
    // Where the wheel comes to rest decides the steps; no separate number is drawn.
    stepsToMove = stepsAt(Wheel->localEulerAngles().z);
    walk();
}

int GameState::stepsAt(float z) {
    // The wheel has six sectors of about 60 degrees, with opposite ones showing the same number:
    // 100 gives 2, 45 gives 1, 180 gives 3. The lower bounds belong to their sector except 210,
    // which still counts as 3, and the sector from 327 to 30 runs through 0 and is caught by the
    // last return.
    if ((z >= 267 && z < 327) || (z >= 90 && z < 150)) return 2;
    if ((z >= 30 && z < 90) || (z > 210 && z < 267)) return 1;
    return 3;
}

// Moves the player's position in the data at once and queues the visible slides with growing
// delays. It ends when the steps run out or the train reaches a switch, a stop or the end; steps
// not used then remain in `stepsToMove`.
void GameState::walk() {
    float delay = 0;
    int count = 0;
    const Handle<Transform> token = currentPlayerTrans();
    while (currentPlayerStep()->stepType == type::NORMAL && stepsToMove > 0) {
        step* next = currentPlayerStep()->next;
        if (!next) break;  // The start of a detour list has no square before it, and nothing walks past the last.
        DoAnimate(token, next->pos + offset(), AnimationMode::Position, false, delay, linear, stepSeconds);
        setCurrentPlayerStep(next);
        --stepsToMove;
        ++count;
        delay += stepPitch;
    }
    // After three steps the slides start at 0, 0.6 and 1.2 s and the last ends at 1.7 s; `delay`
    // is then 1.8, so the check comes at 1.9 s, after the token has arrived.
    startRoutine(checkCurrentStep(delay));
    startRoutine(playStepSoundFor(count));
}

void GameState::Action_Wheel() {
    if (!timeToSpinWheel) return;
    rotate = true;
    GameInfo::A->Play(GameInfo::A->wheelSound);
    timer = 0;
    // Drawn anew for each spin, in degrees a frame; this start speed is what makes the result
    // vary.
    delta = engine::Random::range(slowestStart, fastestStart);
}

void GameState::Action_music() {
    // Mutes the background source alone, so effects go on. Any volume other than 1 counts as off
    // and goes to full.
    if (BG->volume() != 1) {
        BG->setVolume(1);
        musicButtonMaterial->setSprite(musicOn);
    } else {
        BG->setVolume(0);
        musicButtonMaterial->setSprite(musicOff);
    }
}

// Slides the indicator in from above, holds it, slides it out and then opens the turn. This takes
// `delay` + 2.6 s: 1 s before it appears, 1 s for sliding in and resting, and 0.6 s for the 0.5 s
// slide out.
Routine GameState::showTurn(float delay) {
    engine::logInfo("Showturn started:" + now());
    // Keeps the board's buttons dead during the announcement; they come back only for a human who
    // may spin.
    enableInput(false);
    co_await seconds(delay + 1);
    const auto& info = *GameInfo::A;
    const bool red = (turn == Player::one ? info.Player1Color : info.Player2Color) == GameInfo::PlayerColor::Red;
    turnIndicatorMaterial->setSprite(red ? redSymbol : greenSymbol);
    turnIndicatorMaterialBG->setSprite(red ? redBack : greenBack);
    const Handle<Transform> indicator = &turnIndicator->transform();
    const float z = indicator->localPosition().z;
    indicator->setLocalPosition({0, indicatorHeight, z});
    turnIndicator->setActive(true);
    GameInfo::A->Play(info.swoosch);
    DoAnimate(indicator, {0, 0, z}, AnimationMode::LocalPosition, false, 0, linear, slideSeconds, {0, 1, 0});
    co_await seconds(1);
    GameInfo::A->Play(info.swoosch);
    DoAnimate(indicator, {0, indicatorHeight, z}, AnimationMode::LocalPosition, false, 0, linear, slideSeconds,
              {0, 1, 0});
    co_await seconds(0.6f);
    turnIndicator->setActive(false);
    if (currentPlayerStep()->stepType == type::STOP) {
        // A train held at a stop signal duels again at once.
        timeToSpinWheel = false;
        startRoutine(checkCurrentStep(0));
    } else {
        // Must be set before the computer's call, because `Action_Wheel` returns at once while it
        // is false.
        timeToSpinWheel = true;
        if (computerPlays()) {
            Action_Wheel();
        } else {
            enableInput(true);
            vantu::InputX::setEnabled(true);
        }
    }
    engine::logInfo("showturn exit:" + now());
    setRandom();
}

Routine GameState::playStepSoundFor(int count) {
    engine::logInfo("playStepSoundFor starts");
    while (count > 0) {
        // Waits before each click, so the first sounds at 0.6 s, just after the first slide has
        // ended at 0.5 s.
        co_await seconds(stepPitch);
        --count;
        playOneShot(clickSound);
    }
    engine::logInfo("playStepSoundFor exits:" + now());
}

void GameState::checkCurrentStepMethod() {
    // Offers the check without a delay as a plain method, which can be registered as an action.
    startRoutine(checkCurrentStep(0));
}

Routine GameState::checkCurrentStep(float delay) {
    engine::logInfo("checkcurrentstep started");
    // A walk of one step passes 0.6 and waits 0.7 s. Zero, from a blocked walk or a held train,
    // checks at once.
    if (delay >= 0.5f) co_await seconds(delay + 0.1f);
    switch (currentPlayerStep()->stepType) {
        case type::END:
            stepsToMove = 0;
            vantu::Animation2D::StopAndRemoveAllAnimations(currentPlayerTrans());
            AnnounceWinner();
            break;
        // Either square opens a duel, and the turn does not pass here.
        case type::SWITCH:
        case type::STOP: startGame(); break;
        default: nextTurn(0);
    }
    engine::logInfo("checkcurrentStep exit:" + now());
}

void GameState::nextTurn(float delay) {
    turn = turn == Player::one ? Player::two : Player::one;
    const auto& info = *GameInfo::A;
    const bool green = (turn == Player::one ? info.Player1Color : info.Player2Color) == GameInfo::PlayerColor::Green;
    WheelBack->setSprite(green ? greenBack : redBack);
    // Ends an announcement still under way; two at once would both move the same indicator and
    // could both open the turn.
    stopRoutine("showTurn");
    startRoutine(showTurn(delay), "showTurn");
}

void GameState::AnnounceWinner() {
    // Stays off through the fireworks; `startFireWorks` turns it on again once the winner screen
    // is shown.
    vantu::InputX::setEnabled(false);
    setWinnerTextures();
    startRoutine(startFireWorks());
    winScreen->setActive(true);
}

void GameState::setWinnerTextures() {
    // Reads the winner from `turn`, which still names the player who reached the end because
    // `nextTurn` is not called on a win.
    const auto& info = *GameInfo::A;
    const bool green = (turn == Player::one ? info.Player1Color : info.Player2Color) == GameInfo::PlayerColor::Green;
    Winner->setSprite(green ? greenCup : redCup);
}

// Waits 1 s, launches five fireworks 1 s apart at random places in the view, and moves the camera
// to the winner screen after 6 s in all.
Routine GameState::startFireWorks() {
    co_await seconds(1);
    const float yBound = MainCam->orthographicSize();
    const float xBound = vantu::UI::aspectRatio() * yBound;
    playOneShot(GameInfo::A->fireWork);
    const Handle<Transform> parent = &sceneObject().transform().root();
    for (int i = 0; i < fireworkCount; ++i) {
        const Vector3 at{MainCam->transform().position().x + engine::Random::range(-xBound, xBound),
                         engine::Random::range(-yBound, yBound), fireWork->transform().position().z};
        const auto firework = engine::instantiate(fireWork, {.parent = parent, .position = at});
        firework->setActive(true);
        engine::destroy(firework, fireworkLifetime);  // Its particles end by themselves, not its object.
        co_await seconds(1);
    }
    enableInput(true);
    GameInfo::A->Play(GameInfo::A->clap);
    GameInfo::A->mainCamTrans->setPosition(GameInfo::A->WinnerScreenPos);
    vantu::InputX::setEnabled(true);
    // Stars are given only for a win by the first player against the computer, and only where a
    // star screen exists.
    if (GameInfo::A->gameMode == GameInfo::GameMode::OnePlayer && turn == Player::one && StarScoreScreen::singleton)
        StarScoreScreen::singleton->Show(winStars);
}

void GameState::Action_ResetGame() {
    playOneShot(clickSound);
    // The board is reset while the camera is still leaving, so the next game finds it ready.
    resetGame();
    GameInfo::A->audioSource->stop();
    DoAnimate(GameInfo::A->mainCamTrans, GameInfo::A->MainScreenPos, AnimationMode::Position, false, 0, linear,
              slideSeconds);
    // The win screen stays until the camera's 0.5 s slide is over.
    invoke("afterWin", leaveSeconds);
}

void GameState::afterWin() {
    winScreen->setActive(false);
    // Hands control to the menu. Disabling this component matters for the next game, as enabling
    // it again is what starts `showTurn`.
    that->setEnabled(true);
    setEnabled(false);
}

void GameState::Action_Back() {
    playOneShot(clickSound);
    // Pending routines and calls must go first: a late `checkCurrentStep` or `showTurn` would
    // carry on the abandoned game. Cancelling also has to come before the `invoke` below, or it
    // would drop that call too.
    stopAllRoutines();
    cancelInvoke();
    rotate = false;
    vantu::Animation2D::StopAndRemoveAllAnimations(&turnIndicator->transform());
    turnIndicator->setActive(false);
    const auto& source = GameInfo::A->audioSource;
    // A spin cut short leaves the pitch lowered, and later sounds share this source.
    source->setPitch(1);
    // Removes queued steps, which would otherwise pull the token off square 0 after the reset.
    vantu::Animation2D::StopAndRemoveAllAnimations(currentPlayerTrans());
    source->stop();
    // A duel left half-way must not stay over the board, nor its medal.
    vantu::Animation2D::StopAndRemoveAllAnimations(scoreBoardTrans);
    scoreBoardTrans->setLocalPosition(scoreBoardHome);
    RPSGame->setActive(false);
    splashScreen->setActive(false);
    duelRunning = false;

    const auto& info = *GameInfo::A;
    // Brings the main screen to where the camera is about to stop. With the select position at
    // (30, 0, -20), the screen goes to (30, 0, 0) and the camera slides to (30, 0, -20).
    info.main->setPosition(info.PlayerSelectScreenPos + viewDistance);
    DoAnimate(info.mainCamTrans, info.main->position() - viewDistance, AnimationMode::Position, false, 0, linear,
              slideSeconds);
    invoke("repositionMainScreen", leaveSeconds);
}

void GameState::repositionMainScreen() {
    // Waits until the slide is over, so the tokens do not jump back to the start while the board
    // may still be in view.
    resetGame();
    // Screen and camera return to their usual places in the same call, so no frame shows one moved
    // without the other.
    GameInfo::A->main->setPosition({0, 0, 0});
    GameInfo::A->mainCamTrans->setPosition(GameInfo::A->MainScreenPos);
    that->setEnabled(true);
    setEnabled(false);
}

}  // namespace tovemark::India
