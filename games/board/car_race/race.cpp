/*
 * Runs a board race between two cars as a chain of delayed calls. A roll flips the dice and fixes
 * a value, callMovement zooms to the car, movePawnWithAnimation walks one square per call, and
 * endOfMove passes the turn before cards, arrows and shared squares are checked. The steps share
 * the position counters, which index SetpPositionTransform, the direction flags, the turn counters
 * and DiceValueToBemoved. Links are invoked by name, so a renamed method needs its strings changed
 * too, and cancelInvoke cuts the chain. Beside it, onLateFrame steers the camera while it hangs on
 * a car.
 */
#include "games/board/car_race/race.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/components/play_area.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "engine/scene/time.h"
#include "games/board/car_race/turn_start.h"
#include "games/board/common/one_shot.h"
#include "games/board/common/star_bank.h"
#include "games/garage/star_score_screen.h"
#include "vantu/animation2d.h"
#include "vantu/button_x.h"
#include "vantu/zoom.h"

namespace tovemark::IndiaGames {
namespace {

using Race = UIControllerScript;
using vantu::AnimationMode;
using vantu::Animation2D::DoAnimate;

constexpr int faces = 6;
constexpr int rollFaces = 12;
// Serves both as the length of a step's tween and as the wait before the next step, so that a
// car's steps join without a gap or an overlap.
constexpr float stepSeconds = 0.4f;
constexpr int fireworks = 8;
constexpr std::array<int, 5> arrowsIn{4, 16, 22, 28, 36};
constexpr std::array<int, 5> arrowsOut{48, 54, 60, 66, 74};
constexpr Vector3 tobboScale{1.607769f, 0.9028f, 0.9028f};
constexpr Vector3 kraxoScale{1.454438f, 0.8167006f, 0.8167006f};
// One target for both cars, whose resting scales differ: in x, tobbo grows from 1.607769 to 1.65,
// kraxo from 1.454438.
constexpr Vector3 pulseScale{1.65f, 1.01f, 0.8167006f};
/// How fast the view that follows a car glides to a place where the back arrow's corner is clear of the squares, in
/// world units a second: over the road from beyond the track to the town inside it, or back, in a third of a second.
constexpr float glideSpeed = 8;
/// What a car may go in a frame, in world units.
constexpr float stepRoom = 0.05f;

template <std::size_t n>
bool among(const std::array<int, n>& squares, int square) {
    return std::ranges::find(squares, square) != squares.end();
}

}  // namespace

void Race::onWake() {
    engine::Application::setSleepTimeout(engine::Application::neverSleep);
    vantu::Animation2D::CacheAnimation2D(1);
    // A static flag outlives the component, so a race begun earlier could leave it true; it has to
    // be cleared on each wake.
    AIAutometicTurnCheckTurn::is_game_Start = false;
    Is_Game_in_SinglePlayerMode = true;
    is_Sound_ON = true;
    cancelInvoke();
    soundOnButton->setActive(true);
    soundOffButton->setActive(false);
    backGroundMusicAudioSource->setMute(false);
    hintIndicastorObject_Around_Dice->setActive(false);
    setOffFireWorkParticles();
    SinglePlayerObjectAtPlayerSelectionScreen->setActive(false);
    DoublePlayerObjectAtPlayerSelectionScreen->setActive(false);
    uiCameraZoomOutPosition = ActualUIZoomOutPosition;
    // Set directly, not through diceCollider, which asks whose turn it is: the turn counters are
    // only put right by resetRace at the end.
    DiceIndicatorObject->getComponent<engine::Collider>()->setEnabled(true);
    PocessINPUT_Camera = uiCamera;
    showDice(true);
    uiCamera->transform().setPosition(MainCameraAtMainScreenPosition->position());
    SecondaryCamera->sceneObject().setActive(false);
    resetRace();
}

// The two turn counters hold 1 and 0, and passTurn moves the 1 across: 1/0 is player one's turn,
// 0/1 player two's. Both cars begin on square 0, facing forward, and all four decks go hidden to
// their source place.
void Race::resetRace() {
    turn_Counter_Player_1 = 1;
    turn_Counter_Player_2 = 0;
    is_MovemenetCalledFromCardSide_player_1 = is_MovemenetCalledFromCardSide_player_2 = false;
    player_1_CurrentPosition_Counter = player_2_CurrentPosition_Counter = 0;
    is_Player_1_MovementDirectional = is_Player_2_MovementDirectional = true;
    for (const int player : {1, 2}) {
        for (const bool bad : {true, false}) {
            const Deck d = deck(player, bad);
            d.parent->setActive(false);
            d.parent->transform().setPosition(Cards_Source_Position->position());
        }
    }
}

void Race::onFrame() {
    boardGames::hideDoneStarBank();
    vantu::ButtonXExtension::ProcessInput(this, PocessINPUT_Camera);
}

void Race::onLateFrame() {
    // After the cars' steps of this frame, so that the view that follows one never shows past the board.
    const Handle<Transform> parent = uiCamera->transform().parent();
    const bool follows = parent && ((player_1_Car && parent == &player_1_Car->transform()) ||
                                    (player_2_Car && parent == &player_2_Car->transform()));
    // In the overview the camera belongs to the zooms and the completion tween; steering it here
    // would fight them.
    if (!follows) return;
    Transform& camera = uiCamera->transform();
    const float size = uiCamera->orthographicSize();
    const Vector3 car = parent->position();
    // The view glides to where the arrow's corner shows no square: from beyond the track to the town inside it, the
    // corner crosses the road, which no view that follows the car can leave out.
    const Vector3 goal = clearOfTheBackArrow({car.x, car.y, camera.position().z}, size, car);
    const Vector3 at = camera.position();
    const Vector3 way = goal - at;
    const float reach = glideSpeed * engine::Time::delta();
    // Within reach the goal is taken exactly, which also keeps a zero length out of the division.
    // At 60 frames a second the reach is 8 / 60, about 0.13 units.
    const Vector3 glided = way.length() <= reach ? goal : at + way * (reach / way.length());
    // The car may have moved since the last frame, so the glided place is limited again. The
    // board's limit comes last and wins where the two disagree.
    const Vector3 within = withinBoard(inSight(glided, size, car), size);
    if (within != at) camera.setPosition(within);
}

Vector3 Race::inSight(Vector3 place, float size, Vector3 car) const {
    // The car's square stays whole in the view, with half a square of the board round it.
    const engine::Vector2 room =
        engine::Vector2{size * uiCamera->aspect(), size} - engine::Vector2{squareSize, squareSize};
    // With a view too small for the margin, room is negative and the clamp's bounds would be
    // crossed, which std::clamp does not allow; that axis is then left as it came.
    if (room.x > 0) place.x = std::clamp(place.x, car.x - room.x, car.x + room.x);
    if (room.y > 0) place.y = std::clamp(place.y, car.y - room.y, car.y + room.y);
    return place;
}

// Gives the place nearest to the wanted one where the arrow's corner covers no square, the car
// stays in sight and the view stays on the board. If no candidate meets all three, the wanted
// place comes back, even with a square under the corner.
Vector3 Race::clearOfTheBackArrow(Vector3 place, float size, Vector3 car) const {
    const Vector3 wanted = withinBoard(inSight(place, size, car), size);
    // Without squares there is nothing to avoid, and a size of zero would be divided by below.
    if (SetpPositionTransform.empty() || uiCamera->orthographicSize() <= 0) return wanted;
    // The arrow's corner as it lies from the camera, at the view's size.
    const Vector3 camera = uiCamera->transform().position();
    const engine::Rect now = playArea::backCorner(*uiCamera);
    // The corner is measured at the camera's present size but needed at the asked one, which
    // differs before a zoom. From size 5 to size 3 the scale is 0.6, so an offset of 4 becomes
    // 2.4.
    const float scale = size / uiCamera->orthographicSize();
    const engine::Vector2 low = (engine::Vector2{now.xMin(), now.yMin()} - camera.xy()) * scale;
    const engine::Vector2 high = (engine::Vector2{now.xMax(), now.yMax()} - camera.xy()) * scale;
    // With room for a frame of the car's step, which may come after this one's look.
    const engine::Vector2 half{squareSize / 2 + stepRoom, squareSize / 2 + stepRoom};
    const auto isClear = [&](float x, float y) {
        for (const auto& square : SetpPositionTransform) {
            const Vector3 at = square->position();
            // Two rectangles overlap only if they do so on both axes. The comparisons are strict,
            // so edges that just touch count as clear.
            if (at.x + half.x > x + low.x && at.x - half.x < x + high.x && at.y + half.y > y + low.y &&
                at.y - half.y < y + high.y)
                return false;
        }
        return true;
    };
    if (isClear(wanted.x, wanted.y)) return wanted;
    // The nearest clear place lies where the corner's edge meets a square's, along x, along y or both, or at the
    // edge of where the car stays in sight on the board.
    const auto fits = [&](float x, float y) {
        // A place is allowed if the limits leave it where it is, give or take rounding.
        const Vector3 kept = withinBoard(inSight({x, y, wanted.z}, size, car), size);
        return std::abs(kept.x - x) < 1e-4f && std::abs(kept.y - y) < 1e-4f;
    };
    std::vector<float> xs{wanted.x}, ys{wanted.y};
    for (const auto& square : SetpPositionTransform) {
        const Vector3 at = square->position();
        // Each square offers two x values: the corner just left of it, or just right. With a
        // square at 2, half 0.5 and high.x 3, the first is -1.501, which puts the corner's right
        // edge at 1.499, short of the square's edge at 1.5. The extra 0.001 keeps rounding from
        // making them overlap.
        xs.insert(xs.end(), {at.x - half.x - high.x - 1e-3f, at.x + half.x - low.x + 1e-3f});
        ys.insert(ys.end(), {at.y - half.y - high.y - 1e-3f, at.y + half.y - low.y + 1e-3f});
    }
    // Far-off points are pulled back by the limits, which yields the ends of the allowed range
    // without working them out a second time.
    const Vector3 lowest = withinBoard(inSight({-1e6f, -1e6f, wanted.z}, size, car), size);
    const Vector3 highest = withinBoard(inSight({1e6f, 1e6f, wanted.z}, size, car), size);
    xs.insert(xs.end(), {lowest.x, highest.x});
    ys.insert(ys.end(), {lowest.y, highest.y});
    const auto byDistance = [](float from) {
        return [from](float a, float b) { return std::abs(a - from) < std::abs(b - from); };
    };
    // The early breaks in the search below rely on this order, nearest first.
    std::ranges::sort(xs, byDistance(wanted.x));
    std::ranges::sort(ys, byDistance(wanted.y));
    float best = std::numeric_limits<float>::infinity();
    Vector3 found = wanted;
    for (const float x : xs) {
        const float dx = (x - wanted.x) * (x - wanted.x);
        // Later x values are no nearer, so none can beat the best. With best at 4, an x that lies
        // 2 away already ends the search.
        if (dx >= best) break;
        for (const float y : ys) {
            const float d = dx + (y - wanted.y) * (y - wanted.y);
            if (d >= best) break;
            if (fits(x, y) && isClear(x, y)) {
                best = d;
                found = {x, y, wanted.z};
            }
        }
    }
    return found;
}

// Keeps the view's edges on the board; without followViewBounds there is no limit. With a half
// width of 10 for the board and 4.5 for the view, the centre may stray 5.5 from the middle. A view
// wider or taller than the board is centred on that axis.
Vector3 Race::withinBoard(Vector3 place, float size) const {
    if (!followViewBounds) return place;
    const engine::Bounds board = followViewBounds->bounds();
    const auto keep = [](float at, float middle, float room) {
        return room <= 0 ? middle : std::clamp(at, middle - room, middle + room);
    };
    place.x = keep(place.x, board.center.x, board.extents.x - size * uiCamera->aspect());
    place.y = keep(place.y, board.center.y, board.extents.y - size);
    return place;
}

void Race::effect(const Handle<engine::AudioClip>& clip) const {
    if (is_Sound_ON) boardGames::PlayAudioClipParent3D(clip, &uiCamera->transform(), 1, "One shot audio2");
}

void Race::nextPlayerUpSound() {
    effect(clip_NextPlayerUp);
}

// The target is the marker's local position, so the marker and the moved transform need parents
// that lie alike, or the tween ends beside the marker.
void Race::tweenTo(const Handle<Transform>& transform, const Transform& marker, float delay, float seconds,
                   const vantu::VantuAnimationCurve& curve, Vector3 deviation) {
    DoAnimate(transform, marker.localPosition(), AnimationMode::LocalPosition, false, delay, curve, seconds, deviation);
}

void Race::showDice(bool shown) {
    DiceIndicatorObject->setActive(shown);
}

void Race::diceCollider(bool on) {
    // With one child, the dice takes taps only in the child's turn: a tap in the computer's would roll twice.
    if (on && Is_Game_in_SinglePlayerMode && !player1Moves()) on = false;
    DiceIndicatorObject->getComponent<engine::Collider>()->setEnabled(on);
}

// Does nothing with two players or in the computer's turn, and leaves the collider as it was.
void Race::enableDiceInSinglePlayerTurn() {
    if (Is_Game_in_SinglePlayerMode && player1Moves()) diceCollider(true);
}

void Race::GenerateRendomNumberToDiceWithAnimation() {
    // After the finish the dice may still show a moment: a roll then would walk a car on the completion screen.
    if (!AIAutometicTurnCheckTurn::is_game_Start) return;
    animationCounter = 0;
    lastRandomGenerated = 0;
    // Taps are shut off before the first flip; a second roll during the flips would start another
    // chain on the same counters.
    DiceIndicatorObject->getComponent<engine::Collider>()->setEnabled(false);
    effect(clip_Dice_Rolling);
    invoke("diceAnimation", diceAnimationRate);
}

// Calls itself by timer for twelve flips; the thirteenth call draws the value that counts.
void Race::diceAnimation() {
    if (animationCounter < rollFaces) {
        ++animationCounter;
        // Drawn again until it differs from the last face, so that each flip after the first shows
        // a change.
        int face = engine::Random::range(0, faces);
        while (face == lastRandomGenerated) face = engine::Random::range(0, faces);
        lastRandomGenerated = face;
        DiceMaterial->setSprite(DiceTextures.at(static_cast<std::size_t>(face)));
        invoke("diceAnimation", diceAnimationRate);
        return;
    }
    // Heard 0.2 seconds before the car's first step, which comes after 1.5 seconds here and 1.2
    // more in callMovement.
    invoke("playMovementSound", 2.5f);
    animationCounter = 0;
    // Drawn apart from the flips, so it may repeat the last face shown. A result of 3 shows the
    // texture at index 3 and gives 4 steps.
    const int result = engine::Random::range(0, faces);
    DiceMaterial->setSprite(DiceTextures.at(static_cast<std::size_t>(result)));
    DiceValueToBemoved = result + 1;
    invoke(player1Moves() ? "callMovementForPlaye_1" : "callMovementForPlaye_2", 1.5f);
}

void Race::callMovement(int player) {
    const Vector3 car = carOf(player)->transform().position();
    // The target is worked out for the size at the zoom's end, so the view arrives where
    // onLateFrame will want it once the camera hangs on the car.
    vantu::VantuZoomExtended::DoZoom(uiCamera, ZoomInSize, clearOfTheBackArrow(car, ZoomInSize, car), 1);
    const Handle<Transform> dice = &DiceIndicatorObject->transform();
    dice->setLocalPosition(DiceIndicatorObject_Destination_Position->localPosition());
    tweenTo(dice, *DiceIndicatorObject_Source_Position, 0.2f, 1, CameraTransectionEffectCurve);
    // Leaves time for the zoom's 1 second and for the dice's 0.2 delay plus 1 second; the first
    // step stops any zoom still running.
    invoke(player == 1 ? "movePawnWithAnimationPlayer1" : "movePawnWithAnimationPlayer2", 1.2f);
}

void Race::makeCamPerent(int player) {
    uiCamera->transform().setParent(&carOf(player)->transform());
}

// Once the camera is back under this component's parent, onLateFrame no longer takes it for
// following a car.
void Race::RemoveCamPerent() {
    uiCamera->transform().setParent(nullptr);
    uiCamera->transform().setParent(sceneObject().transform().parent());
}

void Race::zoomOut() {
    vantu::VantuZoomExtended::DoZoom(uiCamera, ZoomOutSize, uiCameraZoomOutPosition->position(), 1);
}

// Each call walks one square and books the next. A value of 3 steps at 0, 0.4 and 0.8 seconds, and
// the call at 1.2 ends the move.
void Race::movePawnWithAnimation(int player) {
    vantu::VantuZoomExtended::StopZoom(uiCamera);
    makeCamPerent(player);
    showDice(false);
    int& n = counterOf(player);
    const Handle<Transform> car = &carOf(player)->transform();
    // Tested before the steps left, so no exact roll is needed: two squares short with a 5, the
    // car takes two steps and the other three are dropped.
    if (n == finish) {
        engine::logInfo(player == 1 ? "Congratulation Player one Finished First....... Game Over"
                                    : "Congratulation Player Two Finished First....... Game Over");
        levelComplitionProcess(player);
        return endOfMove(player);
    }
    if (DiceValueToBemoved < 1) return endOfMove(player);
    // A car going back halts on square 1 and does not return to the start. From 3 with 5 steps
    // back it goes to 2, then 1, and the last three are dropped.
    if (!forwardOf(player) && n == 1) return backwardStop(player);
    // The counter changes as the tween begins, so during a step it already names the square the
    // car is heading for.
    n += forwardOf(player) ? 1 : -1;
    DoAnimate(car, SetpPositionTransform.at(static_cast<std::size_t>(n))->localPosition(), AnimationMode::LocalPosition,
              false, 0, MovementAnimationCurve, stepSeconds);
    invoke("playStepSoundatEveryPlayerMove", 0.1f);
    --DiceValueToBemoved;
    invoke(player == 1 ? "movePawnWithAnimationPlayer1" : "movePawnWithAnimationPlayer2", stepSeconds);
}

void Race::passTurn(int player) {
    // The roll that led to the card has already passed the turn; passing it again would give the
    // same player another go.
    if (fromCardOf(player)) return;
    (player == 1 ? turn_Counter_Player_1 : turn_Counter_Player_2) -= 1;
    (player == 1 ? turn_Counter_Player_2 : turn_Counter_Player_1) += 1;
}

void Race::endOfMove(int player) {
    forwardOf(player) = true;
    passTurn(player);
    // Cleared only after passTurn, which reads it to tell a card's move from a roll's.
    fromCardOf(player) = false;
    showDice(true);
    // With one child the dice stays shut here, until checkForPossibleMovements has dealt with the
    // landing square and opens it in the child's turn.
    if (!Is_Game_in_SinglePlayerMode) diceCollider(true);
    vantu::VantuZoomExtended::StopZoom(uiCamera);
    RemoveCamPerent();
    invoke(player == 1 ? "checkForPossibleMovements_1" : "checkForPossibleMovements_2", 1.2f);
}

// Ends a backward walk cut short at square 1. Cards and arrows are passed over, and only a shared
// square is checked, at once.
void Race::backwardStop(int player) {
    DiceValueToBemoved = 0;
    forwardOf(player) = true;
    passTurn(player);
    fromCardOf(player) = false;
    if (player == 1) {
        vantu::VantuZoomExtended::StopZoom(uiCamera);
        RemoveCamPerent();
        zoomOut();
        if (!Is_Game_in_SinglePlayerMode) diceCollider(true);
        showDice(true);
    } else {
        showDice(true);
        // Called in both modes, after passTurn: with one child, diceCollider opens the dice only
        // if the turn now lies with the child.
        diceCollider(true);
        vantu::VantuZoomExtended::StopZoom(uiCamera);
        RemoveCamPerent();
        zoomOut();
    }
    checkForOppontPosition(player);
}

// Both decks are shown for the square the walk ended on. The arrow comes before the clash, so the
// clash is judged on the square the arrow led to.
void Race::checkForPossibleMovements(int player) {
    const int n = counterOf(player);
    showDeck(player, true, n);
    showDeck(player, false, n);
    checkFor_Red_Green_Arrow(player);
    checkForOppontPosition(player);
    enableDiceInSinglePlayerTurn();
}

void Race::moveLane(int player, int to) {
    counterOf(player) = to;
    const Handle<Transform> car = &carOf(player)->transform();
    // A tween still running on the car's position would pull against the new one. The turn's pulse
    // works on the scale and goes on.
    vantu::Animation2D::StopAndRemoveAnimations(car, AnimationMode::LocalPosition);
    DoAnimate(car, SetpPositionTransform.at(static_cast<std::size_t>(to))->localPosition(),
              AnimationMode::LocalPosition, false, 0, MovementAnimationCurve, stepSeconds);
}

// Looks once at the landing square, so one call follows a single arrow and does not go on from
// where it leads.
void Race::checkFor_Red_Green_Arrow(int player) {
    const int n = counterOf(player);
    if (among(arrowsIn, n)) {
        moveLane(player, n + laneStep);
        effect(clip_SlidUp);
    } else if (among(arrowsOut, n)) {
        moveLane(player, n - laneStep);
        effect(clip_SlidDown);
    }
}

// When both cars share a square below laneStep, the one that just moved jumps up by laneStep; from
// laneStep on, the other car drops back by it instead.
void Race::checkForOppontPosition(int player) {
    const int other = 3 - player;
    const int n = counterOf(player);
    // On the start nobody moves; on 40 the jump would lead off the board, so nobody moves there either.
    if (n != counterOf(other) || n == 0 || n == 40) return;
    if (n < laneStep) {
        moveLane(player, n + laneStep);
        effect(clip_SlidUp);
        // A jump can win too. The walk's own test for the finish has no call booked at this point,
        // so the level is ended here.
        if (n + laneStep == finish) {
            TrophyObjectRenderer->setSprite((player == 1) == is_Kraxo_Player_1 ? Kraxo_Trophy : Police_Trophy);
            levelComplitionProcess(player);
        }
    } else {
        moveLane(other, n - laneStep);
        effect(clip_SlidDown);
    }
}

void Race::levelComplitionProcess(int winner) {
    // Equal sides mean the winner drives kraxo: player one with the flag set, or player two with
    // it clear.
    TrophyObjectRenderer->setSprite((winner == 1) == is_Kraxo_Player_1 ? Kraxo_Trophy : Police_Trophy);
    effect(clip_FireWork);
    effect(clip_yeahChield);
    AIAutometicTurnCheckTurn::is_game_Start = false;
    RemoveCamPerent();
    vantu::VantuZoomExtended::StopZoom(uiCamera);
    // Must come before the invokes below, which it would otherwise drop along with what is left of
    // the turn.
    cancelInvoke();
    PocessINPUT_Camera = uiCamera;
    SecondaryCamera->sceneObject().setActive(false);
    tweenTo(&EveryTurnIndicatorObject->transform(), *EveryTurnIndicatorObject_Source_Position, 0, 1,
            CameraTransectionEffectCurve);
    invoke("setOffDiceObject", 1.1f);
    invoke("zoomoutAtLevelComplition", 0.5f);
    temp_FireWork_Counter = 0;
    invoke("FireWorkAtLevelComplition", 0.3f);
    tweenTo(&DiceIndicatorObject->transform(), *DiceIndicatorObject_Source_Position, 0, 1,
            CameraTransectionEffectCurve);
    // Waits 5 seconds, so the fireworks, over after 2.7, are seen from the zoomed-out view first.
    DoAnimate(&uiCamera->transform(), MainCameraAtGameCompletionScreenPosition->position(),
              AnimationMode::LocalPosition, false, 5, CameraTransectionEffectCurve, 1);
}

// Lights one firework every 0.3 seconds, from 0.3 to 2.4 after the win; the ninth call puts them
// all out.
void Race::FireWorkAtLevelComplition() {
    if (temp_FireWork_Counter < fireworks) {
        FireWorkParticle.at(static_cast<std::size_t>(temp_FireWork_Counter++))->setActive(true);
        invoke("FireWorkAtLevelComplition", 0.3f);
        return;
    }
    for (const auto& firework : FireWorkParticle) firework->setActive(false);
    // The score screen is for player one at the finish; a win by player two ends with the
    // fireworks.
    if (player_1_CurrentPosition_Counter == finish && StarScoreScreen::singleton) StarScoreScreen::singleton->Show(15);
}

void Race::setOffFireWorkParticles() {
    // Counts to a fixed eight with checked access, so a shorter FireWorkParticle list throws.
    for (int i = 0; i < fireworks; ++i) FireWorkParticle.at(static_cast<std::size_t>(i))->setActive(false);
}

void Race::checkForPlayerPiceAnimationToIndicateTurn() {
    const Handle<Transform> tobbo = &tobie_Object_to_Assign->transform();
    const Handle<Transform> kraxo = &Kraxo_Object_to_Assign->transform();
    // Only the pulse: a lane move may still be on its way.
    vantu::Animation2D::StopAndRemoveAnimations(tobbo, AnimationMode::LocalScale);
    vantu::Animation2D::StopAndRemoveAnimations(kraxo, AnimationMode::LocalScale);
    // A pulse stopped midway leaves a car at some size in between; both go back to rest, so that
    // the new pulse starts from the right scale.
    tobbo->setLocalScale(tobboScale);
    kraxo->setLocalScale(kraxoScale);
    const Handle<SceneObject>& owner = turn_Counter_Player_1 < turn_Counter_Player_2 ? player_2_Car : player_1_Car;
    DoAnimate(&owner->transform(), pulseScale, AnimationMode::LocalScale, true, 0, PlayerContinousAnimation, 0.8f,
              {1, 1, 0});
}

}  // namespace tovemark::IndiaGames
