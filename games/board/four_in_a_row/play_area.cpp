/*
 * Runs the play screen as a best-of-three match, driven by frame input and timed coroutines.
 * putTokenInBox() hands out a token, press() and release() turn a drag into drop() or GoBack(),
 * and afterTokenDrop() passes the turn on and asks the board for the result. Against the computer,
 * Act() picks a cell and AIDragDrop() plays the move out before judge() hands the turn back. These
 * steps share `turn` and currentDraggingToken. They are timed by fixed delays more than by waiting
 * for one another, so durations and waits have to change together.
 */
#include "games/board/four_in_a_row/play_area.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "games/board/common/one_shot.h"
#include "games/board/common/star_bank.h"
#include "games/board/four_in_a_row/menu.h"
#include "games/garage/star_score_screen.h"
#include "vantu/animation2d.h"
#include "vantu/button_x.h"
#include "vantu/input_x.h"
#include "vantu/touch_drag.h"
#include "vantu/ui.h"

namespace tovemark::FIARN {
namespace {

using engine::Routine;
using engine::seconds;
using vantu::AnimationMode;
using vantu::Animation2D::DoAnimate;

constexpr Vector3 viewDistance{0, 0, 20};
constexpr Vector3 cameraHome{0, 0, -20};
constexpr float nearTokenPlane = -2;
constexpr float dragPlane = -5;
// This and boxRest differ only in y, so a new token falls straight down by 2 units while it stays
// 6 units deeper than the box.
constexpr Vector3 boxRise{0, 2, 6};
constexpr Vector3 boxRest{0, 0, 6};
constexpr float lowRelease = 0.4f;  ///< Above the board's top edge, a token drops straight.
constexpr float liftAbove = 1.5f;
constexpr float hoverAbove = 0.5f;
constexpr float judgeDelay = 2.2f;
constexpr float slideSeconds = 0.5f;
constexpr float dropSeconds = 1.5f;
constexpr float templateAway = 100;
constexpr int fireworkCount = 5;
constexpr float fireworkLifetime = 3;
constexpr float blinkAlpha = 0.2f;
constexpr Vector3 sideways{1, 0, 0};
constexpr int gamesToWin = 2;

// Any level other than easy or medium gives 15.
int starsFor(FIAR::difficulty level) {
    return level == FIAR::difficulty::easy ? 5 : level == FIAR::difficulty::medium ? 10 : 15;
}

void hideFinishedBank() {
    boardGames::hideDoneStarBank();
}

}  // namespace

// The string keys are separate from the C++ names, so renaming a member leaves its key as it was.
void PlayArea::describe(engine::TypeBuilder<PlayArea>& type) {
    type.named("FIARN.PlayArea")
        .field("sounds", &PlayArea::sounds)
        .field("BG", &PlayArea::BG)
        .field("DropBoxCol", &PlayArea::DropBoxCol)
        .field("player1Character", &PlayArea::player1Character)
        .field("player2Character", &PlayArea::player2Character)
        .field("player1CharTrans", &PlayArea::player1CharTrans)
        .field("player2CharTrans", &PlayArea::player2CharTrans)
        .field("leftDown", &PlayArea::leftDown)
        .field("refForColumnCount", &PlayArea::refForColumnCount)
        .field("bounce", &PlayArea::bounce)
        .field("linear", &PlayArea::linear)
        .field("columnColls", &PlayArea::columnColls)
        .field("winMaterial", &PlayArea::winMaterial)
        .field("WinTransform", &PlayArea::WinTransform)
        .field("mainCam", &PlayArea::mainCam)
        .field("that", &PlayArea::that)
        .field("play", &PlayArea::play)
        .field("diff", &PlayArea::diff)
        .field("winTrans", &PlayArea::winTrans)
        .field("winScreen", &PlayArea::winScreen)
        .field("musicButtonMaterial", &PlayArea::musicButtonMaterial)
        .field("musicOn", &PlayArea::musicOn)
        .field("musicOff", &PlayArea::musicOff)
        .field("player1Box", &PlayArea::player1Box)
        .field("player2Box", &PlayArea::player2Box)
        .field("p1Scores", &PlayArea::p1Scores)
        .field("p2Scores", &PlayArea::p2Scores)
        .field("numbersScore", &PlayArea::numbersScore)
        .field("greenScore", &PlayArea::greenScore)
        .field("redScore", &PlayArea::redScore)
        .field("fireWork", &PlayArea::fireWork)
        .action("Action_Back_PA", &PlayArea::Action_Back_PA)
        .action("Action_Back_WS", &PlayArea::Action_Back_WS)
        .action("Action_Music", &PlayArea::Action_Music)
        .action("Act", &PlayArea::Act)
        .action("GoBack", &PlayArea::GoBack)
        .action("nextTurn", &PlayArea::nextTurn);
    // The menu's buttons pass under the finger while the camera slides in.
    for (const char* button : {"Single", "Multi", "Quit", "Easy", "Medium", "Hard", "Back", "BackPC"})
        type.action(std::string("Action_") + button, [](PlayArea&) {});
}

void PlayArea::onWake() {
    mainCamTrans = &mainCam->transform();
}

void PlayArea::onFirstFrame() {
    vantu::TouchDragManager::Instance()->setEnabled(true);
    vantu::TouchDragManager::Instance()->SetCamera(mainCam);
    Transform& away = leftDown->transform();
    // Copies get an explicit position when they are instantiated, so the template itself can sit
    // 100 units out to the side.
    away.setPosition(away.position() + away.right() * templateAway);
    // The bounds are read before the box and column colliders are switched off, and are kept as
    // fixed world boxes. Moving a box or column later would not move the area that press() or
    // getColumn() tests.
    DropBox = DropBoxCol->bounds();
    player1BoxBounds = player1Box->getComponent<engine::Collider>()->bounds();
    player2BoxBounds = player2Box->getComponent<engine::Collider>()->bounds();
    player1Box->getComponent<engine::Collider>()->setEnabled(false);
    player2Box->getComponent<engine::Collider>()->setEnabled(false);
    for (std::size_t c = 0; c < columnBounds.size(); ++c) {
        columnBounds[c] = columnColls.at(c)->bounds();
        columnColls[c]->setEnabled(false);
    }
    turn = 1;
    vantu::InputX::setEnabled(true);
    z = away.position().z;
}

void PlayArea::onEnable() {
    const auto fit = [](Transform& picture, const Handle<engine::Sprite>& character) {
        const auto& texture = character->texture();
        // A texture 200 wide and 300 high has an aspect of 1.5 and gets the scale {2, 3, 2}: the
        // width stays fixed and the height follows the picture.
        const float aspect = static_cast<float>(texture->height()) / static_cast<float>(texture->width());
        picture.setLocalScale({2, 2 * aspect, 2});
    };
    const FIAR& board = *FIAR::X;
    fit(*player1CharTrans, board.player1Character);
    fit(*player2CharTrans, board.player2Character);
    player1Character->setSprite(board.player1Character);
    player2Character->setSprite(board.player2Character);
    // leave() sets this flag and nothing else here clears it, so input stays ignored until the
    // component is enabled again.
    leaving = false;
    dragging = false;
    turn = 1;
    startRoutine(putTokenInBox(1, 1));
    // Enabling the component starts a new match. gameCount is also the index of the next score
    // slot, so it goes back to 0 together with the wins.
    gameCount = p1WinCount = p2WinCount = 0;
    for (std::size_t i = 0; i < p1Scores.size(); ++i) {
        p1Scores[i]->setSprite(numbersScore.at(i));
        p2Scores.at(i)->setSprite(numbersScore.at(i));
    }
}

void PlayArea::onFrame() {
    hideFinishedBank();
    if (leaving) return;
    // Input is processed before press(), which reads the last hit from the same extension.
    vantu::ButtonXExtension::ProcessInput(this, mainCam);
    if (vantu::InputX::GetMouseButtonDown(0)) press();
    if (vantu::InputX::GetMouseButtonUp(0)) release();
}

// A depth of 20 is the distance the camera keeps from a screen, so the point lies in that screen's
// plane: z 0 for a camera at z -20. press() and getColumn() replace this z before testing bounds.
Vector3 PlayArea::pointerInWorld() const {
    const engine::Vector2 pointer = engine::Input::mousePosition();
    return mainCam->screenToWorld({pointer.x, pointer.y, viewDistance.z});
}

Vector3 PlayArea::boxOf(int player) const {
    return (player == 1 ? player1Box : player2Box)->transform().position();
}

void PlayArea::press() {
    const auto& hit = vantu::ButtonXExtension::lastHitInfo().collider;
    if (!hit || hit->sceneObject().name() != "Token(Clone)") return;
    const Vector3 w = pointerInWorld();
    const Vector3 inPlane{w.x, w.y, dragPlane};
    // A drag starts only inside the box of the player on turn. The z is fixed at dragPlane, so the
    // box bounds must include z -5.
    dragging = (turn == 1 && player1BoxBounds.contains(inPlane)) || (turn == 2 && player2BoxBounds.contains(inPlane));
    caughtOutside = !dragging && currentDraggingToken && hit == currentDraggingToken->collider;
}

// Both flags are cleared as they are read, so one press leads to at most one drop or return.
void PlayArea::release() {
    if (!currentDraggingToken || !currentDraggingToken->gobject) return;
    const Token& token = *currentDraggingToken;
    if (!std::exchange(dragging, false)) {
        // Picked up on its way back to the box: it flies back again, and waits there to be dragged.
        if (std::exchange(caughtOutside, false)) GoBack();
        return;
    }
    const Vector3 w = pointerInWorld();
    const int c = getColumn(w);
    // The token has to be inside DropBox, but the pointer picks the column. The test for c >= 0
    // must come before the lookup, because getColumn() returns -1 outside the columns.
    // lastPosInColumn is the next free row: 2 means that rows 0 and 1 are taken, and FIAR::rows
    // means that the column is full.
    const bool valid = DropBox.contains(token.position()) && c >= 0 && FIAR::X->lastPosInColumn.at(c) < FIAR::rows;
    valid ? drop(FIAR::X->lastPosInColumn[c], c, w) : GoBack();
}

// Claims the cell at once and leaves the rest to timed steps: the animation moves the token while
// afterTokenDrop() counts down to the result. `turn` must still name the mover here, since it is
// stored as the cell's owner.
void PlayArea::drop(int row, int col, Vector3 pointer) {
    FIAR& board = *FIAR::X;
    Node& cell = board.at(row, col);
    const auto token = currentDraggingToken;
    cell.token = token;
    cell.ofPlayer = turn;
    // The drag listener and any running animation go first, so that neither pulls the token away
    // from the drop started below.
    vantu::TouchDragExtensions::RemoveDragListener(token->transform);
    vantu::Animation2D::StopAndRemoveAllAnimations(token->transform);
    // With the reference at y 3, a token released at 3.3 is under the limit of 3.4 and first rises
    // over the board. One released at 3.5 falls straight from the pointer's height.
    if (token->position().y < refForColumnCount->position().y + lowRelease) {
        sounds->Play(sounds->tokenDrop, 1, 1);
        startRoutine(upAndDrop(row, col, pointer));
    } else {
        token->transform->setPosition({cell.pos.x, pointer.y, nearTokenPlane});
        sounds->Play(sounds->tokenDrop, 1, 0.5f);
        DoAnimate(token->transform, cell.pos, AnimationMode::Position, false, 0, bounce, dropSeconds);
    }
    token->collider->setEnabled(false);
    board.lastPosInColumn[col] = std::min(board.lastPosInColumn[col] + 1, FIAR::rows);
    // winEvent() later passes this cell to GetFour() to get the line that blinks.
    aa = &cell;
    startRoutine(afterTokenDrop(row, col));
}

// Only x and y decide: z is taken from the first column's centre, so the bounds of all columns
// must include that depth. Where two columns overlap, the lower index wins.
int PlayArea::getColumn(Vector3 pos) const {
    const float z0 = columnBounds[0].center.z;
    for (int c = 0; c < FIAR::cols; ++c) {
        if (columnBounds[static_cast<std::size_t>(c)].contains({pos.x, pos.y, z0})) return c;
    }
    return -1;
}

void PlayArea::GoBack() {
    if (!currentDraggingToken || !currentDraggingToken->transform) return;
    // Stopping the old animation lets a token caught in flight start again from where it is. The
    // goal is the box of `turn`, so this has to run before the turn passes on.
    vantu::Animation2D::StopAndRemoveAllAnimations(currentDraggingToken->transform);
    DoAnimate(currentDraggingToken->transform, boxOf(turn), AnimationMode::Position, false, 0, linear, slideSeconds);
}

Routine PlayArea::putTokenInBox(int player, float delay) {
    if (delay != 0) co_await seconds(delay);
    if (player != 1 && player != 2) co_return;
    const Vector3 box = boxOf(player);
    const auto object = engine::instantiate(leftDown, {.parent = &play->transform(), .position = box + boxRise});
    currentDraggingToken = std::make_shared<Token>(object);
    // The local copy keeps this routine on its own token across the wait, even if
    // currentDraggingToken is replaced or cleared meanwhile.
    const auto token = currentDraggingToken;
    sounds->Play(sounds->tokenInBox, 1);
    token->renderer->setSprite(player == 1 ? FIAR::X->player1TokenTexture : FIAR::X->player2TokenTexture);
    DoAnimate(token->transform, box + boxRest, AnimationMode::Position, false, 0, bounce, 1);
    // The fall lasts 1 s. Only after 1.1 s does the token move to the box's own depth and become
    // draggable, so a drag cannot compete with the fall.
    co_await seconds(1.1f);
    if (!token->transform) co_return;
    token->transform->setPosition(box);
    vantu::TouchDragExtensions::AddDragListener(token->transform);
}

Routine PlayArea::upAndDrop(int row, int col, Vector3 pos) {
    const auto token = FIAR::X->at(row, col).token;
    // Row FIAR::rows - 1 is the top one, so the token rises 1.5 above the highest cell whichever
    // row it is meant for.
    Vector3 target = FIAR::X->at(FIAR::rows - 1, col).pos + Vector3{0, liftAbove, 0};
    target.z = dragPlane;
    DoAnimate(token->transform, target, AnimationMode::Position, false, 0, linear, slideSeconds);
    while (token->transform && token->position().y < target.y) co_await engine::nextFrame();
    if (!token->transform) co_return;
    // The fall starts at the pointer's x and ends at the cell's, so it also evens out a release
    // beside the column's middle.
    token->transform->setPosition({pos.x, target.y, nearTokenPlane});
    DoAnimate(token->transform, FIAR::X->at(row, col).pos, AnimationMode::Position, false, 0, bounce, dropSeconds);
}

Routine PlayArea::afterTokenDrop(int row, int col) {
    co_await seconds(judgeDelay);
    // The mover is saved because nextTurn() changes `turn`. From there on, `turn` names the player
    // who moves next, which Act() and putTokenInBox() rely on.
    const int mover = turn;
    nextTurn();
    const int result = FIAR::X->UpdatePriorities(row, col);
    if (FIAR::X->singlePlayer && mover == 1) {
        if (result == 0)
            Act();
        else
            judge(result, false);
        co_return;
    }
    result == 0 ? static_cast<void>(startRoutine(putTokenInBox(turn, 0))) : judge(result, false);
    vantu::InputX::setEnabled(true);
}

// A result of 1 or 2 names the winner, and 3 starts a new game without a point. gameCount stays as
// it is after a 3, so the next game fills the same score slot. With 0 the game goes on, and only
// the computer's move still has to pass the turn here; afterTokenDrop() has already done so for a
// person's.
void PlayArea::judge(int result, bool computerMoved) {
    if (result == 1 || result == 2) {
        winEvent(result);
        startRoutine(UpdateScoreBoard(result));
    } else if (result == 3) {
        newGame();
    } else if (computerMoved) {
        nextTurn();
        startRoutine(putTokenInBox(turn, 0));
    }
}

void PlayArea::newGame() {
    FIAR::X->reset();
    turn = 1;
    startRoutine(putTokenInBox(1, 1));
}

void PlayArea::Act() {
    Node& cell = FIAR::X->decision(turn);
    aa = &cell;
    cell.ofPlayer = turn;
    // The token is still without a scene object here; AIDragDrop() gives it one.
    cell.token = std::make_shared<Token>();
    startRoutine(AIDragDrop(&cell));
}

Routine PlayArea::AIDragDrop(Node* decidedNode) {
    Node& target = *decidedNode;
    const float hover = refForColumnCount->position().y + hoverAbove;
    const Vector3 box = boxOf(2);
    const auto token = target.token;
    sounds->Play(sounds->tokenInBox, 1);
    token->setObject(engine::instantiate(leftDown, {.parent = &play->transform(), .position = box + boxRise}));
    // Registering the computer's token as the current one lets leave() destroy it if the player
    // quits during the move.
    currentDraggingToken = token;
    token->collider->setEnabled(false);
    token->renderer->setSprite(FIAR::X->player2TokenTexture);
    DoAnimate(token->transform, box + boxRest, AnimationMode::Position, false, 0, bounce, 1);
    co_await seconds(2.1f);

    token->transform->setPosition(box);
    const auto otherColumn = [&target] {
        int c = engine::Random::range(0, FIAR::cols - 1);
        // The shift steps over the target column: with target 3, a draw of 2 stays 2 and a draw of
        // 3 becomes 4. The two detours are drawn separately and may be the same column.
        return c >= target.col ? c + 1 : c;
    };
    const auto xOf = [](int c) { return FIAR::X->at(0, c).pos.x; };
    DoAnimate(token->transform, {xOf(otherColumn()), hover, dragPlane}, AnimationMode::Position, false, 0, linear, 1);
    co_await seconds(1.1f);
    const int second = otherColumn();
    DoAnimate(token->transform, {xOf(second), hover, FIAR::X->at(0, second).pos.z}, AnimationMode::Position, false, 0,
              linear, 1);
    co_await seconds(1.1f);
    DoAnimate(token->transform, {target.pos.x, hover, target.pos.z}, AnimationMode::Position, false, 0, linear, 1);
    co_await seconds(1.1f);

    token->transform->setPosition({target.pos.x, hover, nearTokenPlane});
    sounds->Play(sounds->tokenDrop, 1, 0.5f);
    DoAnimate(token->transform, target.pos, AnimationMode::Position, false, 0, bounce, dropSeconds);
    FIAR& board = *FIAR::X;
    // The column's count rises only when the fall begins, about 5.4 s after the move was chosen
    // (2.1 + 3 × 1.1).
    board.lastPosInColumn.at(target.col) = std::min(board.lastPosInColumn[target.col] + 1, FIAR::rows);
    aa = &target;
    co_await seconds(judgeDelay);

    judge(board.UpdatePriorities(target.row, target.col), true);
}

void PlayArea::winEvent(int) {
    if (!aa) return;
    std::vector<Node*> line = FIAR::X->GetFour(*aa);
    if (!line.empty()) startRoutine(blink(std::move(line)));
}

// The list is taken by value because the routine outlives winEvent(), whose own vector is gone
// after the first wait. The last alpha is 1, so the line ends fully opaque.
Routine PlayArea::blink(std::vector<Node*> x) {
    sounds->Play(sounds->blink, 1);
    constexpr std::array<float, 4> alphas{blinkAlpha, 1, blinkAlpha, 1};
    for (std::size_t i = 0; i < alphas.size(); ++i) {
        if (i > 0) co_await seconds(0.5f);
        for (const Node* cell : x) {
            if (cell->token && cell->token->renderer) cell->token->renderer->setColor({1, 1, 1, alphas[i]});
        }
    }
}

Routine PlayArea::UpdateScoreBoard(int winner) {
    // The blinking takes 1.5 s, so it is over before the tokens fly off.
    co_await seconds(2);
    const float h = mainCam->orthographicSize();
    float delay = 0;
    FIAR& board = *FIAR::X;
    // The board empties from the top row down, each token starting 0.05 s after the one before.
    // With 10 tokens the last starts at 0.45 s and arrives at 0.95 s, and the wait below lasts 1.5
    // s.
    for (int r = FIAR::rows - 1; r >= 0; --r) {
        for (int c = 0; c < FIAR::cols; ++c) {
            const Node& cell = board.at(r, c);
            if (!cell.token || !cell.token->gobject) continue;
            const Vector3 at = cell.token->position();
            DoAnimate(cell.token->transform, {at.x, h + 1, at.z}, AnimationMode::Position, false, delay, linear,
                      slideSeconds);
            delay += 0.05f;
        }
    }
    co_await seconds(delay + 1);

    if (gameCount > 2) co_return;
    const auto slot = static_cast<std::size_t>(gameCount);
    p1Scores.at(slot)->setSprite(winner == 1 ? greenScore : redScore);
    p2Scores.at(slot)->setSprite(winner == 1 ? redScore : greenScore);
    ++(winner == 1 ? p1WinCount : p2WinCount);

    // Two wins end the match. After 1-0 and 1-1 the third game makes it 2-1, so the three slots 0
    // to 2 are enough.
    if (p1WinCount < gamesToWin && p2WinCount < gamesToWin) {
        if (gameCount != 2) {
            newGame();
            ++gameCount;
        }
        co_return;
    }
    const bool player1Won = p1WinCount > p2WinCount;
    const auto& character = player1Won ? board.player1Character : board.player2Character;
    winMaterial->setSprite(character);
    WinTransform->setLocalScale((player1Won ? player1CharTrans : player2CharTrans)->localScale());
    startRoutine(startFireWorks());
    // The fireworks routine needs 0.5 s plus 5 × 1 s, so it has finished before the camera slides
    // to the win screen.
    co_await seconds(6);

    sounds->Play(sounds->clap, 1);
    DoAnimate(mainCamTrans, winScreen->position() - viewDistance, AnimationMode::Position, false, 0, linear,
              slideSeconds);
    // Stars are given only when player 1 beats the computer, and only if the score screen exists.
    if (player1Won && board.singlePlayer && StarScoreScreen::singleton)
        StarScoreScreen::singleton->Show(starsFor(board.diffMode));
}

Routine PlayArea::startFireWorks() {
    co_await seconds(0.5f);
    const float yBound = mainCam->orthographicSize();
    // The orthographic size is half the view's height, so a size of 5 at an aspect of 1.6 gives x
    // offsets from -8 to 8.
    const float xBound = vantu::UI::aspectRatio() * yBound;
    boardGames::PlayAudioClipParent3D(sounds->firework, mainCamTrans, 1);
    const Handle<Transform> parent = &sceneObject().transform().root();
    for (int i = 0; i < fireworkCount; ++i) {
        const Vector3 at{engine::Random::range(-xBound, xBound) + mainCamTrans->position().x,
                         engine::Random::range(-yBound, yBound), fireWork->transform().position().z};
        const auto firework = engine::instantiate(fireWork, {.parent = parent, .position = at});
        firework->setActive(true);
        engine::destroy(firework, fireworkLifetime);
        co_await seconds(1);
    }
    vantu::InputX::setEnabled(true);
}

void PlayArea::Action_Back_PA() {
    if (leave()) startRoutine(PAtoMain());
}

void PlayArea::Action_Back_WS() {
    if (leave()) startRoutine(WStoMain());
}

// Returns false when leaving has already begun, so a second click cannot start another slide.
bool PlayArea::leave() {
    if (leaving) return false;
    leaving = true;
    boardGames::PlayAudioClipParent3D(sounds->click, mainCamTrans, 1);
    if (currentDraggingToken && currentDraggingToken->gobject) {
        vantu::TouchDragExtensions::RemoveDragListener(currentDraggingToken->transform);
        engine::destroy(currentDraggingToken->gobject);
    }
    currentDraggingToken = nullptr;
    dragging = false;
    aa = nullptr;
    FIAR::X->reset();
    // This also stops routines that would have turned input on again, hence the call below. The
    // callers start their slide only after this returns, or it would be stopped too.
    stopAllRoutines();
    if (sounds->source) sounds->source->stop();
    vantu::InputX::setEnabled(true);
    return true;
}

Routine PlayArea::PAtoMain() {
    return backToMain(play);
}

Routine PlayArea::WStoMain() {
    return backToMain(winTrans);
}

// Puts the screen in front of the difficulty screen and the camera in front of that, so the slide
// home starts from there wherever the player left.
Routine PlayArea::backToMain(Handle<engine::SceneObject> screen) {
    Transform& moved = screen->transform();
    const Vector3 home = moved.position();
    moved.setPosition(diff->transform().position() - viewDistance);
    vantu::Animation2D::StopAndRemoveAllAnimations(mainCamTrans);
    mainCamTrans->setPosition(moved.position() - viewDistance);
    DoAnimate(mainCamTrans, cameraHome, AnimationMode::Position, false, 0, linear, slideSeconds, sideways);
    co_await seconds(0.6f);
    // The 0.5 s slide is over by now. Without this step the next call would save the moved place
    // as the screen's home.
    moved.setPosition(home);
    that->setEnabled(true);
    setEnabled(false);
}

void PlayArea::Action_Music() {
    // Any volume other than 1 counts as off: 0.5 goes to 1, and the next press sets 0.
    const bool on = BG->volume() != 1;
    BG->setVolume(on ? 1.0f : 0.0f);
    musicButtonMaterial->setSprite(on ? musicOn : musicOff);
}

}  // namespace tovemark::FIARN
