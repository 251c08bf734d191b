/*
 * Runs a match of ladders and slides from the choice of mode and colour to the fireworks, mostly
 * as a chain of delayed calls by name. A roll flickers the dice, zooms in and walks the token one
 * square per call; the square where the walk ends is then looked up among the ladders, slides and
 * wheel squares. A wheel square calls off the hand-over and keeps the turn until the wheel sends
 * its number back, otherwise AIManager passes the turn on. These steps share the positions, the
 * turn counters and DiceValueToBemoved, so going home cancels pending calls and tweens before it
 * resets them.
 */
#include "games/board/india/ladders.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "app/components/play_area.h"
#include "app/hubs/screen_fader.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/platform/log.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "games/board/common/one_shot.h"
#include "games/board/common/star_bank.h"
#include "games/board/common/taken_choice.h"
#include "games/board/india/fortune_wheel.h"
#include "games/board/india/sounds.h"
#include "games/garage/star_score_screen.h"
#include "games/garage/toddler_content_menu.h"
#include "vantu/animation2d.h"
#include "vantu/button_x.h"
#include "vantu/keepbox.h"
#include "vantu/sound_player.h"
#include "vantu/zoom.h"

namespace tovemark::India {
namespace {

using Game = DiceManager;
using vantu::AnimationMode;
using vantu::Animation2D::DoAnimate;

// `from` and `to` are indices into allPosition, and `seconds` is how long the token's slide takes.
// {2, 21, 0.5f} carries a token from 2 to 21 in half a second.
struct Jump {
    int from, to;
    float seconds;
};

// No ladder or slide ends where another one starts or on a wheel square. The lookup relies on
// this, as it makes one jump per walk and does not look again at the square it lands on.
constexpr std::array<Jump, 8> ladders{{{2, 21, 0.5f},
                                       {3, 25, 0.7f},
                                       {9, 31, 0.7f},
                                       {16, 27, 0.4f},
                                       {22, 41, 0.4f},
                                       {30, 33, 0.4f},
                                       {38, 45, 0.4f},
                                       {43, 47, 0.7f}}};
constexpr std::array<Jump, 6> slides{
    {{12, 10, 0.4f}, {24, 20, 0.5f}, {28, 15, 0.4f}, {37, 5, 0.8f}, {44, 23, 0.7f}, {48, 29, 0.6f}}};
constexpr std::array<int, 4> wheelSquares{6, 17, 34, 46};
constexpr int faces = 6;
constexpr int flickers = 12;
// Both the length of a step's tween and the wait before the next step, so a step starts as the
// last one ends.
constexpr float stepSeconds = 0.4f;
constexpr float quitDelay = 0.2f;
// FireParticles needs at least this many entries: the reset reaches them with at(), which throws
// beyond the end.
constexpr int fireCount = 10;
/// How much lawn the close view may show beside the squares, in squares.
constexpr float lawnBesideTheSquares = 0.5f;

}  // namespace

// The invoke calls find their targets by these action names. A call by name carries no argument,
// which is why many actions come in pairs, one for each player or colour.
void Game::describe(engine::TypeBuilder<Game>& type) {
    type.named("India.DiceManager")
        .field("allPosition", &Game::allPosition)
        .field("xOffSet", &Game::xOffSet)
        .field("Player_Green", &Game::Player_Green)
        .field("Player_Red", &Game::Player_Red)
        .field("PlayerDefaultPosition_Green", &Game::PlayerDefaultPosition_Green)
        .field("PlayerDefaultPosition_Red", &Game::PlayerDefaultPosition_Red)
        .field("Dice_Object", &Game::Dice_Object)
        .field("Dice_Object_UpperPosition", &Game::Dice_Object_UpperPosition)
        .field("Dice_Object_LowerPosition", &Game::Dice_Object_LowerPosition)
        .field("DeceAnimation_Quad", &Game::DeceAnimation_Quad)
        .field("DiceMaterials", &Game::DiceMaterials)
        .field("diceAnimationRate", &Game::diceAnimationRate)
        .field("DiceAnimated_Object_Bg", &Game::DiceAnimated_Object_Bg)
        .field("Green_Button_BG", &Game::Green_Button_BG)
        .field("Red_Button_BG", &Game::Red_Button_BG)
        .field("MainCam", &Game::MainCam)
        .field("SecCam", &Game::SecCam)
        .field("zoomInValue", &Game::zoomInValue)
        .field("zoomOutValue", &Game::zoomOutValue)
        .field("zooming_Time", &Game::zooming_Time)
        .field("MainScreenPosition", &Game::MainScreenPosition)
        .field("PlayerSelectionScreenPositiom", &Game::PlayerSelectionScreenPositiom)
        .field("PlayAreaScreenPosition", &Game::PlayAreaScreenPosition)
        .field("GameCompletionScreenPosition", &Game::GameCompletionScreenPosition)
        .field("SinglePlayerIndicatorAtPlayerSelectionScreen", &Game::SinglePlayerIndicatorAtPlayerSelectionScreen)
        .field("DoublePlayerIndicatorAtPlayerSelectionScreen", &Game::DoublePlayerIndicatorAtPlayerSelectionScreen)
        .field("Player_IndicatorAT_PlayerSelectionScreen_Green", &Game::Player_IndicatorAT_PlayerSelectionScreen_Green)
        .field("Player_IndicatorAT_PlayerSelectionScreen_Red", &Game::Player_IndicatorAT_PlayerSelectionScreen_Red)
        .field("TurnIndicator_Player_Green", &Game::TurnIndicator_Player_Green)
        .field("TurnIndicator_Player_Red", &Game::TurnIndicator_Player_Red)
        .field("TurnIndicatorObject_UpperPosition", &Game::TurnIndicatorObject_UpperPosition)
        .field("TurnIndicatorObject_MiddlePosition", &Game::TurnIndicatorObject_MiddlePosition)
        .field("FortuneWheel_Parent_Object", &Game::FortuneWheel_Parent_Object)
        .field("FortuneWheel_MiddlePosition", &Game::FortuneWheel_MiddlePosition)
        .field("FortuneWheel_DownPosition", &Game::FortuneWheel_DownPosition)
        .field("ScriptObj_FortuneWheelScript", &Game::ScriptObj_FortuneWheelScript)
        .field("Ai_TurnManagerObject", &Game::Ai_TurnManagerObject)
        .field("ai_ManagerScriptObject", &Game::ai_ManagerScriptObject)
        .field("Green_PlayerWinningObject", &Game::Green_PlayerWinningObject)
        .field("Red_PlayerWinningObject", &Game::Red_PlayerWinningObject)
        .field("FireParticles", &Game::FireParticles)
        .field("AudioSource_BackGroundMusic", &Game::AudioSource_BackGroundMusic)
        .field("SoundToggle_Renderer", &Game::SoundToggle_Renderer)
        .field("Sound_On_Material", &Game::Sound_On_Material)
        .field("Sound_Off_Material", &Game::Sound_Off_Material)
        .field("clip_Step_Move", &Game::clip_Step_Move)
        .field("clip_Dice_Shake", &Game::clip_Dice_Shake)
        .field("clip_Green_Arrow", &Game::clip_Green_Arrow)
        .field("clip_Red_Arrow", &Game::clip_Red_Arrow)
        .field("clip_swoosch_in_player_sign", &Game::clip_swoosch_in_player_sign)
        .field("clip_FireWorkAt_GameCompletion", &Game::clip_FireWorkAt_GameCompletion)
        .field("clip_AppluseAt_GameCompletion_Screen", &Game::clip_AppluseAt_GameCompletion_Screen)
        .field("MovementAnimationCurve", &Game::MovementAnimationCurve)
        .field("TransectionCurve", &Game::TransectionCurve)
        .field("TransactionEffect_Curve", &Game::TransactionEffect_Curve)
        .field("curve_TransectionEffect", &Game::curve_TransectionEffect)
        .field("MENU_SCENE", &Game::MENU_SCENE)
        .action("diceAnimation", &Game::diceAnimation)
        .action("zoomInToPlayer_1", [](Game& g) { g.zoomInToPlayer(1); })
        .action("zoomInToPlayer_2", [](Game& g) { g.zoomInToPlayer(2); })
        .action("makeCamChieldOfPlayer_1", [](Game& g) { g.makeCamChieldOfPlayer(1); })
        .action("makeCamChieldOfPlayer_2", [](Game& g) { g.makeCamChieldOfPlayer(2); })
        .action("moveDice_Player_1", [](Game& g) { g.moveDice(1); })
        .action("moveDice_Player_2", [](Game& g) { g.moveDice(2); })
        .action("checkForAllPossibleExtraMovementsByPlayer_1", [](Game& g) { g.checkForAllPossibleExtraMovements(1); })
        .action("checkForAllPossibleExtraMovementsByPlayer_2", [](Game& g) { g.checkForAllPossibleExtraMovements(2); })
        .action("MoveUp_DiceButtonAtEveryTurnEnd", &Game::MoveUp_DiceButtonAtEveryTurnEnd)
        .action("settingUpPlayeAreReady", &Game::settingUpPlayeAreReady)
        .action("Animate_TurnIndicatorAtFirstTime_For_GREEN_Player", [](Game& g) { g.animateFirstTurnIndicator(true); })
        .action("Animate_TurnIndicatorAtFirstTime_For_RED_Player", [](Game& g) { g.animateFirstTurnIndicator(false); })
        .action("swoch_in_Sound", [](Game& g) { g.playOneShot(g.clip_swoosch_in_player_sign); })
        .action("emitPartticles", &Game::emitPartticles)
        .action("playFireWorkClipAtTheGameCompletion",
                [](Game& g) {
                    vantu::SoundPlayer::Play3DSound(g.clip_FireWorkAt_GameCompletion, g.MainCam->transform().position(),
                                                    1);
                })
        .action("gameCompletionTime", &Game::gameCompletionTime)
        .action("CallDiceAnimation", &Game::CallDiceAnimation)
        .action("rendomValueExclusion",
                [](Game& g) {
                    int face = engine::Random::range(0, faces);
                    while (face == g.lastRandomGenerated) face = engine::Random::range(0, faces);
                    g.lastRandomGenerated = face;
                })
        .action("ResettingPlayeAre", &Game::ResettingPlayeAre)
        .action("doZoomOut", &Game::doZoomOut)
        .action("player_1_Wins", [](Game& g) { g.playerWins(1); })
        .action("player_2_Wins", [](Game& g) { g.playerWins(2); })
        .action("setOnFirePArticlesAtTheLevelCompletion", &Game::setOnFirePArticlesAtTheLevelCompletion)
        .action("setActive_AiTurnManagerObject", [](Game& g) { g.Ai_TurnManagerObject->setActive(true); })
        .action("Action_Button_Mode_SinglePlayer", [](Game& g) { g.chooseMode(true); })
        .action("Action_Button_Mode_DoublePlayer", [](Game& g) { g.chooseMode(false); })
        .action("Action_Button_Player_Green", [](Game& g) { g.pickColour(true); })
        .action("Action_Button_Player_Red", [](Game& g) { g.pickColour(false); })
        .action("Action_Button_DiceAnimation_TouchDown", &Game::CallDiceAnimation)
        .action("Action_Button_DiceAnimation", [](Game&) {})  // The roll starts at the touch.
        .action("Action_Button_SoundOnOff_Toggle", &Game::toggleSound)
        .action("Action_Button_GoHomeFrom_PlayerSelectionScreen", &Game::goHome)
        .action("Action_Button_GoHomeFrom_PlayAreaScreen", &Game::goHome)
        .action("Action_Button_GoHomeFrom_LevelCompletionScreen", &Game::goHome)
        .action("Action_Button_Quit", &Game::quit);
}

void Game::onWake() {
    DiceValueToBemoved = 0;
    is_game_In_SinglePlayerMode = true;
    is_Green_Player_1 = true;
    // Sound is on at each start: this overwrites whatever toggleSound stored the last time.
    vantu::KeepboxX::SetInt("music", 1);
    engine::Preferences::save();
    is_SoundOn = true;
    SoundToggle_Renderer->setSprite(Sound_On_Material);
    AudioSource_BackGroundMusic->setVolume(1);
    vantu::ButtonXExtension::SetButtonClickSound(clip_Step_Move, 1);
    ResettingPlayeAre();
    whitenColourButtons();
    fullReset();
}

void Game::whitenColourButtons() {
    for (const auto& button :
         {Player_IndicatorAT_PlayerSelectionScreen_Green, Player_IndicatorAT_PlayerSelectionScreen_Red}) {
        if (const auto picture = button->getComponentInChildren<engine::Renderer>(true))
            picture->setColor(engine::Color::white());
    }
}

// Puts the scene back to the start of a match: tokens, cameras, screens and turn. fullReset
// follows it in both places where it is called, and does the selection screen, the positions and
// the pending calls.
void Game::ResettingPlayeAre() {
    HumanPlayerWon = false;
    FortuneWheel_Parent_Object->transform().setLocalPosition(FortuneWheel_DownPosition->localPosition());
    MainCam->transform().setPosition(MainScreenPosition->position());
    is_game_In_SinglePlayerMode = true;
    is_Player_Selection_Done_Once = false;
    DeceAnimation_Quad->setSprite(DiceMaterials.at(0));
    // The two counters are kept opposite, with 1 for the player who is to move; player 1 opens.
    turn_Counter_Player_1 = 1;
    turn_Counter_Player_2 = 0;
    // The menu screens take their touches through the main camera; settingUpPlayeAreReady changes
    // this for play.
    processInputCam = MainCam;
    SecCam->sceneObject().setActive(false);
    Player_Green->transform().setLocalPosition(PlayerDefaultPosition_Green->localPosition());
    Player_Red->transform().setLocalPosition(PlayerDefaultPosition_Red->localPosition());
    Green_PlayerWinningObject->setActive(false);
    Red_PlayerWinningObject->setActive(false);
    Ai_TurnManagerObject->setActive(false);
    for (int i = 0; i < fireCount; ++i) FireParticles.at(static_cast<std::size_t>(i))->setActive(false);
}

void Game::fullReset() {
    for (const auto& indicator : {TurnIndicator_Player_Green, TurnIndicator_Player_Red}) {
        // A running tween would go on moving the sign after it has been put back, so it is stopped
        // first.
        vantu::Animation2D::StopAndRemoveAllAnimations(&indicator->transform());
        indicator->transform().setLocalPosition(TurnIndicatorObject_UpperPosition->localPosition());
    }
    is_game_In_SinglePlayerMode = true;
    SinglePlayerIndicatorAtPlayerSelectionScreen->setActive(false);
    DoublePlayerIndicatorAtPlayerSelectionScreen->setActive(false);
    whitenColourButtons();
    for (const auto& button :
         {Player_IndicatorAT_PlayerSelectionScreen_Green, Player_IndicatorAT_PlayerSelectionScreen_Red}) {
        button->setActive(true);
        if (!button->transform().children().empty()) button->transform().children()[0]->sceneObject().setActive(true);
        // Undoes the mark that the first pick of a two-player game left on its colour.
        boardGames::showTaken(*button, false);
    }
    Dice_Object->transform().setLocalPosition(Dice_Object_LowerPosition->localPosition());
    diceCollider(true);
    turn_Counter_Player_1 = 1;
    turn_Counter_Player_2 = 0;
    is_Player_1_InReverceState = is_Player_2_InReverceState = false;
    CurrentPosition_Player_1 = CurrentPosition_Player_2 = 0;
    // Switching AIManager's object off drops just part of its calls; the computer's roll would
    // still come, so all of them are cancelled here.
    Ai_TurnManagerObject->getComponent<AIManager>()->cancelInvoke();
    cancelInvoke();
}

void Game::onFrame() {
    boardGames::hideDoneStarBank();
    vantu::ButtonXExtension::ProcessInput(this, processInputCam);
    if (!Quit) return;
    QuitGameTimmer += engine::Time::delta();
    // Quitting waits a little over 0.2 s after the touch, counted here frame by frame, before the
    // scene changes.
    if (QuitGameTimmer <= quitDelay) return;
    Quit = false;
    Sounds::X = nullptr;
    screenFader::loadScene(MENU_SCENE);
}

void Game::playOneShot(const Handle<engine::AudioClip>& clip) const {
    boardGames::PlayAudioClipParent3D(clip, &MainCam->transform(), 1);
}

// The marker's local position becomes the camera's own, so the camera has to be back under its
// usual parent first. While it still hangs on a token, the target would be measured from that
// token.
void Game::cameraTo(const Transform& marker) {
    DoAnimate(&MainCam->transform(), marker.localPosition(), AnimationMode::LocalPosition, false, 0, TransectionCurve,
              0.5f);
}

void Game::diceCollider(bool on) {
    Dice_Object->getComponent<engine::Collider>()->setEnabled(on);
}

void Game::chooseMode(bool single) {
    playOneShot(clip_Step_Move);
    // Shown in two-player mode as well, because player 1 picks first there too; pickColour changes
    // to the other sign after that pick.
    SinglePlayerIndicatorAtPlayerSelectionScreen->setActive(true);
    DoublePlayerIndicatorAtPlayerSelectionScreen->setActive(false);
    is_game_In_SinglePlayerMode = single;
    cameraTo(*PlayerSelectionScreenPositiom);
}

// Called once in a single-player game and twice in a two-player one. With one player the pick is
// player 1's colour and the match starts. With two, the first call marks the colour as taken and
// the second starts the match.
void Game::pickColour(bool green) {
    playOneShot(clip_Step_Move);
    const auto start = [&](bool player1Green) {
        cameraTo(*PlayAreaScreenPosition);
        // The camera needs 0.5 s to reach the board, so the play set-up at 0.8 s finds it there,
        // and the turn sign at 1 s comes after both.
        invoke("settingUpPlayeAreReady", 0.8f);
        Player_1 = player1Green ? Player_Green : Player_Red;
        Player_2 = player1Green ? Player_Red : Player_Green;
        is_Green_Player_1 = player1Green;
    };
    if (is_game_In_SinglePlayerMode) {
        start(green);
        green ? SettingUp_DiceObjectTo_GREEN() : SettingUp_DiceObjectTo_RED();
        invoke(green ? "Animate_TurnIndicatorAtFirstTime_For_GREEN_Player"
                     : "Animate_TurnIndicatorAtFirstTime_For_RED_Player",
               1);
    } else if (!is_Player_Selection_Done_Once) {
        is_Player_Selection_Done_Once = true;
        // The first child's colour shows dark, so that the second sees why it is not theirs to take.
        boardGames::showTaken(
            *(green ? Player_IndicatorAT_PlayerSelectionScreen_Green : Player_IndicatorAT_PlayerSelectionScreen_Red),
            true);
        SinglePlayerIndicatorAtPlayerSelectionScreen->setActive(false);
        DoublePlayerIndicatorAtPlayerSelectionScreen->setActive(true);
        // The dice takes the first child's colour, since that child also has the first turn.
        green ? SettingUp_DiceObjectTo_GREEN() : SettingUp_DiceObjectTo_RED();
    } else {
        is_Player_Selection_Done_Once = false;
        // This pick is player 2's, so player 1 has the other colour. If the second child takes
        // green, start(false) makes the red token Player_1, and the sign called for below is the
        // red one.
        start(!green);
        invoke(green ? "Animate_TurnIndicatorAtFirstTime_For_RED_Player"
                     : "Animate_TurnIndicatorAtFirstTime_For_GREEN_Player",
               1);
    }
}

void Game::settingUpPlayeAreReady() {
    // From here touches go through the second camera, as the main one zooms and rides on the
    // tokens during play.
    processInputCam = SecCam;
    SecCam->sceneObject().setActive(true);
    MainCam->setOrthographicSize(5);
    Player_Green->transform().setLocalPosition(PlayerDefaultPosition_Green->localPosition());
    Player_Red->transform().setLocalPosition(PlayerDefaultPosition_Red->localPosition());
}

void Game::animateFirstTurnIndicator(bool green) {
    const Handle<SceneObject>& indicator = green ? TurnIndicator_Player_Green : TurnIndicator_Player_Red;
    indicator->transform().setLocalPosition(TurnIndicatorObject_UpperPosition->localPosition());
    indicator->setActive(true);
    playOneShot(clip_swoosch_in_player_sign);
    // The second swoosh goes with the sign's way out, which starts after the same 2.5 s.
    invoke("swoch_in_Sound", 2.5f);
    DoAnimate(&indicator->transform(), TurnIndicatorObject_MiddlePosition->localPosition(),
              AnimationMode::LocalPosition, false, 0, curve_TransectionEffect, 0.5f);
    DoAnimate(&indicator->transform(), TurnIndicatorObject_UpperPosition->localPosition(), AnimationMode::LocalPosition,
              false, 2.5f, curve_TransectionEffect, 0.5f);
}

void Game::SettingUp_DiceObjectTo_GREEN() {
    DiceAnimated_Object_Bg->setSprite(Green_Button_BG);
}

void Game::SettingUp_DiceObjectTo_RED() {
    DiceAnimated_Object_Bg->setSprite(Red_Button_BG);
}

// The touch and the computer both roll through here. The collider goes off at once, so a second
// touch cannot start another roll; MoveDiceButton_ToDownPosition switches it on again when a child
// is to move.
void Game::CallDiceAnimation() {
    playOneShot(clip_Dice_Shake);
    diceCollider(false);
    invoke("diceAnimation", diceAnimationRate);
}

void Game::diceAnimation() {
    // The function calls itself by name: 12 calls show a passing face, and the 13th makes the real
    // roll.
    if (animationCounter < flickers) {
        ++animationCounter;
        // Drawn again while it equals the last face, so that each flicker can be seen as a change.
        int face = engine::Random::range(0, faces);
        while (face == lastRandomGenerated) face = engine::Random::range(0, faces);
        lastRandomGenerated = face;
        DeceAnimation_Quad->setSprite(DiceMaterials.at(static_cast<std::size_t>(face)));
        invoke("diceAnimation", diceAnimationRate);
        return;
    }
    animationCounter = 0;
    // The real roll skips the rule against repeats, so it may show the last flicker's face again
    // and no face is ruled out.
    const int face = engine::Random::range(0, faces);
    DeceAnimation_Quad->setSprite(DiceMaterials.at(static_cast<std::size_t>(face)));
    // Faces are indices from 0 to 5, steps go from 1 to 6: picture 3 means 4 squares.
    DiceValueToBemoved = face + 1;
    const bool one = player1Moves();
    // The zoom starts 1 s before the first step, while the dice button leaves the screen.
    invoke(one ? "zoomInToPlayer_1" : "zoomInToPlayer_2", 2);
    invoke(one ? "moveDice_Player_1" : "moveDice_Player_2", 3);
    invoke("MoveUp_DiceButtonAtEveryTurnEnd", 2);
}

void Game::zoomInToPlayer(int player) {
    vantu::VantuZoomExtended::DoZoom(MainCam, zoomInValue, tokenOf(player)->transform().position(), zooming_Time);
    // The camera is hung on the token 0.2 s after the zoom's own time, so that the zoom's movement
    // and the token's do not add up.
    invoke(player == 1 ? "makeCamChieldOfPlayer_1" : "makeCamChieldOfPlayer_2", zooming_Time + 0.2f);
}

void Game::onLateFrame() {
    keepTheCloseViewOnTheBoard();
}

// Works out the nearest allowed place for the camera in two passes, first from the squares, then
// from the lawn. The lawn's pass comes last on each axis, so it wins where both cannot be kept.
void Game::keepTheCloseViewOnTheBoard() {
    // While zoomed in, the camera stands where its whole view is the lawn's, with little lawn beside the squares and
    // the back arrow's corner above them: following a token near a row's end it would show the next screen's picture
    // or bare lawn, and near the top the squares would pass under the arrow.
    if (!MainCam || MainCam->orthographicSize() >= zoomOutValue || allPosition.size() < 2) return;
    const auto root = sceneObject().transform().parent();
    const auto board = root ? root->find("play/board") : nullptr;
    const auto picture = board ? board->sceneObject().getComponent<engine::SpriteRenderer>() : nullptr;
    // Without the board's picture there is no lawn to measure, and the camera is left as it is.
    if (!picture) return;
    const engine::Bounds lawn = picture->bounds();
    // The first two markers are taken as neighbours, and their distance as the side of a square.
    const float pitch = distance(allPosition[0]->position(), allPosition[1]->position());
    const engine::Rect squares = squaresArea(pitch / 2);
    const float halfHeight = MainCam->orthographicSize();
    const float halfWidth = halfHeight * MainCam->aspect();
    const float corner = playArea::backCorner(*MainCam).height;
    const float margin = lawnBesideTheSquares * pitch;
    Vector3 at = MainCam->transform().position();
    // When the view is wider than the room it has, low ends up above high, which std::clamp does
    // not allow, so the middle is taken. For a room from 0 to 8 and a half width of 5, low is 5,
    // high is 3 and the camera stands at 4.
    const auto hold = [](float value, float low, float high) {
        return low > high ? (low + high) / 2 : std::clamp(value, low, high);
    };
    // The limits are for the camera's centre, hence the half width. With squares from 0, a margin
    // of 0.5 and a half width of 3, x is at least 2.5, and the view then starts at -0.5.
    at.x = hold(at.x, squares.xMin() - margin + halfWidth, squares.xMax() + margin - halfWidth);
    at.x = hold(at.x, lawn.center.x - lawn.extents.x + halfWidth, lawn.center.x + lawn.extents.x - halfWidth);
    // Keeps the view's top at least one arrow corner above the squares. With squares up to 8, a
    // corner of 1 and a half height of 5, y is at least 4 and the view reaches 9.
    at.y = std::max(at.y, squares.yMax() + corner - halfHeight);
    at.y = hold(at.y, lawn.center.y - lawn.extents.y + halfHeight, lawn.center.y + lawn.extents.y - halfHeight);
    if (at != MainCam->transform().position()) MainCam->transform().setPosition(at);
}

// The markers stand at the middle of their squares, so the box around them is widened by `half` on
// each side to take in whole squares. It reads the first marker unasked and needs at least one.
engine::Rect Game::squaresArea(float half) const {
    Vector3 low = allPosition[0]->position(), high = low;
    for (const auto& marker : allPosition) {
        low = min(low, marker->position());
        high = max(high, marker->position());
    }
    return engine::Rect::fromMinMax(low.xy() - engine::Vector2{half, half}, high.xy() + engine::Vector2{half, half});
}

void Game::makeCamChieldOfPlayer(int player) {
    // As the token's child the camera follows each step without a tween of its own.
    MainCam->transform().setParent(&tokenOf(player)->transform());
}

void Game::doZoomOut() {
    // Taken off the token first, or the token's movement would still carry the camera during the
    // zoom out.
    MainCam->transform().setParent(sceneObject().transform().parent());
    vantu::VantuZoomExtended::DoZoom(MainCam, zoomOutValue, PlayAreaScreenPosition->position(), zooming_Time);
}

void Game::MoveUp_DiceButtonAtEveryTurnEnd() {
    Dice_Object->transform().setLocalPosition(Dice_Object_LowerPosition->localPosition());
    DoAnimate(&Dice_Object->transform(), Dice_Object_UpperPosition->localPosition(), AnimationMode::LocalPosition,
              false, 0, MovementAnimationCurve, 0.4f);
}

// Walks one square per call and calls itself again until the count is used up or the token stands
// on the last square. `at` refers to the player's stored position, so the position changes as soon
// as the step starts, before the token gets there.
void Game::moveDice(int player) {
    int& at = positionOf(player);
    if (DiceValueToBemoved > 0 && at != finish) {
        at += reverseOf(player) ? -1 : 1;
        // Going back stops at 0: from 1 with 3 steps to go, the position is 0 after the first
        // step, and the other two are spent on the spot.
        at = std::clamp(at, 0, finish);
        // The lane shifts each token sideways, so that two tokens on one square do not cover each
        // other.
        tempPosition = allPosition.at(static_cast<std::size_t>(at))->position() + Vector3{laneOf(player), 0, 0};
        DoAnimate(&tokenOf(player)->transform(), tempPosition, AnimationMode::Position, false, 0,
                  MovementAnimationCurve, stepSeconds);
        playOneShot(clip_Step_Move);
        --DiceValueToBemoved;
        invoke(player == 1 ? "moveDice_Player_1" : "moveDice_Player_2", stepSeconds);
        return;
    }
    // An exact roll is not needed. Two squares before the end with a 5, the third call lands here
    // and the 3 steps left are dropped. Returning before the hand-over below means that no further
    // turn begins.
    if (at == finish) {
        DiceValueToBemoved = 0;
        // The second camera is switched off for the fireworks, so touches have to go through the
        // main one again.
        processInputCam = MainCam;
        doZoomOut();
        playerWins(player);
        return setOnFirePArticlesAtTheLevelCompletion();
    }
    if (DiceValueToBemoved < 0) return;
    // The hand-over waits 2.5 s after it is switched on. The lookup queued below runs after 1 s,
    // in time to call it off when the token stands on a wheel square.
    Ai_TurnManagerObject->setActive(true);
    // Walking backwards holds for one walk; the next roll goes forward again.
    reverseOf(player) = false;
    (player == 1 ? turn_Counter_Player_1 : turn_Counter_Player_2) = 0;
    (player == 1 ? turn_Counter_Player_2 : turn_Counter_Player_1) = 1;
    invoke(player == 1 ? "checkForAllPossibleExtraMovementsByPlayer_1" : "checkForAllPossibleExtraMovementsByPlayer_2",
           1);
}

void Game::checkForAllPossibleExtraMovements(int player) {
    int& at = positionOf(player);
    for (const auto& table : {std::span<const Jump>(ladders), std::span<const Jump>(slides)}) {
        for (const Jump& jump : table) {
            if (jump.from != at) continue;
            // The stored position jumps at once and the token slides after it, straight to the new
            // square and not by way of the squares between.
            at = jump.to;
            DoAnimate(&tokenOf(player)->transform(),
                      allPosition.at(static_cast<std::size_t>(at))->position() + Vector3{laneOf(player), 0, 0},
                      AnimationMode::Position, false, 0, MovementAnimationCurve, jump.seconds);
            // Both tables share the loop, so the table's address tells a ladder's sound from a
            // slide's.
            playOneShot(table.data() == ladders.data() ? clip_Green_Arrow : clip_Red_Arrow);
            return;
        }
    }
    // On a plain square nothing is done, and the hand-over that is already waiting goes ahead.
    if (std::ranges::find(wheelSquares, at) == wheelSquares.end()) return;
    // Ends the hand-over before its zoom out, so the camera stays on the token for the wheel's
    // walk. The turn goes back to the same player below, because movePlayer_FromFortuneWheel asks
    // whose turn it is to find the token to move.
    Ai_TurnManagerObject->getComponent<AIManager>()->cancelInvoke();
    Ai_TurnManagerObject->setActive(false);
    const Handle<Transform> wheel = &FortuneWheel_Parent_Object->transform();
    wheel->setLocalPosition(FortuneWheel_DownPosition->localPosition());
    DoAnimate(wheel, FortuneWheel_MiddlePosition->position(), AnimationMode::Position, false, 0,
              TransactionEffect_Curve, 0.7f);
    (player == 1 ? turn_Counter_Player_1 : turn_Counter_Player_2) = 1;
    (player == 1 ? turn_Counter_Player_2 : turn_Counter_Player_1) = 0;
    // The spin starts after 2 s, when the wheel's slide of 0.7 s is long over.
    ScriptObj_FortuneWheelScript->callWheelSpin();
}

void Game::movePlayer_FromFortuneWheel(int generatedValue) {
    const int player = player1Moves() ? 1 : 2;
    // moveDice counts down a positive number, so the sign moves into the reverse flag: -3 becomes
    // 3 steps backwards.
    if (generatedValue < 0) {
        reverseOf(player) = true;
        generatedValue = -generatedValue;
    }
    DiceValueToBemoved = generatedValue;
    // Goes straight into the walk, without dice or zoom. It ends like any other, so the new square
    // is looked up as well and may hold a ladder, a slide or the wheel again.
    moveDice(player);
}

void Game::playerWins(int player) {
    // Gives the winner's colour: when player 2 wins and player 1 is green, the two sides differ
    // and the red picture shows.
    const bool green = (player == 1) == is_Green_Player_1;
    Green_PlayerWinningObject->setActive(green);
    Red_PlayerWinningObject->setActive(!green);
    // Set for player 1 in a two-player game too; gameCompletionTime also asks for the mode before
    // it gives stars.
    if (player == 1) HumanPlayerWon = true;
}

void Game::setOnFirePArticlesAtTheLevelCompletion() {
    SecCam->sceneObject().setActive(false);
    fireParticleCounter = 0;
    invoke("emitPartticles", 1);
    invoke("playFireWorkClipAtTheGameCompletion", 1);
}

void Game::emitPartticles() {
    // Lights one firework every half second. With ten of them the first comes 1 s after the win
    // and the last at 5.5 s; the call at 6 s finds none left and brings the completion screen at 7
    // s.
    if (fireParticleCounter < static_cast<int>(FireParticles.size())) {
        FireParticles[static_cast<std::size_t>(fireParticleCounter++)]->setActive(true);
        invoke("emitPartticles", 0.5f);
        return;
    }
    invoke("gameCompletionTime", 1);
}

void Game::gameCompletionTime() {
    playOneShot(clip_AppluseAt_GameCompletion_Screen);
    cameraTo(*GameCompletionScreenPosition);
    // Stars are given when the child beats the computer; a two-player match or a lost one gives
    // none.
    if (is_game_In_SinglePlayerMode && HumanPlayerWon && StarScoreScreen::singleton)
        StarScoreScreen::singleton->Show(15);
    for (const auto& fire : FireParticles) fire->setActive(false);
}

void Game::stopEverything() {
    // Nothing of the last game may go on behind the menu: the wheel, the zoom and every tween.
    Ai_TurnManagerObject->getComponent<AIManager>()->cancelInvoke();
    cancelInvoke();
    ScriptObj_FortuneWheelScript->stop();
    vantu::VantuZoomExtended::StopZoom(MainCam);
    for (const auto& object : {Player_Green, Player_Red, Dice_Object, FortuneWheel_Parent_Object})
        vantu::Animation2D::StopAndRemoveAllAnimations(&object->transform());
    // The wheel's script has a transform of its own, apart from the parent object in the list
    // above.
    vantu::Animation2D::StopAndRemoveAllAnimations(&ScriptObj_FortuneWheelScript->transform());
    vantu::Animation2D::StopAndRemoveAllAnimations(&MainCam->transform());
    FortuneWheel_Parent_Object->transform().setLocalPosition(FortuneWheel_DownPosition->localPosition());
    DiceValueToBemoved = 0;
    // A roll cut short would leave its count behind: after 7 flickers the next roll would show
    // just 5.
    animationCounter = 0;
}

void Game::goHome() {
    // Comes first, because a zoom, tween or delayed call still running would move things again
    // after the reset.
    stopEverything();
    // The camera may still be a token's child when the child leaves in the middle of a walk.
    MainCam->transform().setParent(sceneObject().transform().parent());
    MainCam->setOrthographicSize(5);
    cameraTo(*MainScreenPosition);
    playOneShot(clip_Step_Move);
    ResettingPlayeAre();
    fullReset();
}

void Game::toggleSound() {
    is_SoundOn = !is_SoundOn;
    SoundToggle_Renderer->setSprite(is_SoundOn ? Sound_On_Material : Sound_Off_Material);
    engine::logInfo(std::string("Sound State : ") + (is_SoundOn ? "True" : "False"));
    // The music is turned down to 0 and not stopped, so it plays on unheard and comes back further
    // along.
    AudioSource_BackGroundMusic->setVolume(is_SoundOn ? 1.0f : 0.0f);
    vantu::KeepboxX::SetInt("music", is_SoundOn ? 1 : 0);
    engine::Preferences::save();
}

void Game::quit() {
    // Further touches while the delay runs are ignored; they would set the timer back to 0 and put
    // off the change of scene.
    if (Quit) return;
    playOneShot(clip_Step_Move);
    // With the content menu present, closing is left to it; otherwise the flag and timer below let
    // onFrame load the menu scene.
    if (const auto& menu = ToddlerContentMenu::singleton) return menu->CloseGame();
    Sounds::X = nullptr;
    Quit = true;
    QuitGameTimmer = 0;
}

}  // namespace tovemark::India
