/*
 * Runs a puzzle in which loose pieces are dragged from a tray to their places in a picture. turnTo
 * opens a puzzle and initPuzzle loads its textures and spreads its pieces; assignPointer then
 * picks one up, drag moves it each frame, and releasePointer either hands it to slideHome or
 * leaves it lying. A piece is home at local position zero, so the length of that position is its
 * distance from home. When slideHome lays the last piece the state turns to Solved, and onFrame
 * only celebrates until turnTo sets it running again.
 */
#include "games/puzzle/puzzles/cutout_game.h"

#include <algorithm>
#include <limits>

#include "app/components/app_utils.h"
#include "app/components/play_area.h"
#include "app/components/texture_resourced.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/math/random.h"
#include "games/puzzle/puzzles/star_shower.h"
#include "quern/render/drawing.h"

namespace tovemark::movies {

using engine::Vector2;
using engine::Vector3;
using quern::inputPointer2;

namespace {

const std::string pictureFolder = "puzzles_cutouts/";
constexpr float slideSpeed = 0.6f;
constexpr float starSeconds = 3;
constexpr int starsPerBurst = 30;

}  // namespace

void puzzleGame1::describe(engine::TypeBuilder<puzzleGame1>& type) {
    type.base<miniGame>()
        .field("Background", &puzzleGame1::Background)
        .field("BackgroundRes", &puzzleGame1::BackgroundRes)
        .field("OutlineRes", &puzzleGame1::OutlineRes)
        .field("OutlineMat", &puzzleGame1::OutlineMat)
        .field("PieceColors", &puzzleGame1::PieceColors)
        .field("Puzzles", &puzzleGame1::Puzzles)
        .field("ShuffleBoundMin", &puzzleGame1::ShuffleBoundMin)
        .field("ShuffleBoundMax", &puzzleGame1::ShuffleBoundMax)
        .field("PickDistanceThreshold", &puzzleGame1::PickDistanceThreshold)
        .field("SnapPieceThreshold", &puzzleGame1::SnapPieceThreshold)
        .field("starParticles", &puzzleGame1::starParticles)
        .field("BoardBoundMin", &puzzleGame1::BoardBoundMin)
        .field("BoardBoundMax", &puzzleGame1::BoardBoundMax)
        .field("LaidPieceSound", &puzzleGame1::LaidPieceSound)
        .field("SolvedSound", &puzzleGame1::SolvedSound);
}

void puzzleGame1::setActive(bool active) {
    Background->setActive(active);
    miniGame::setActive(active);
}

void puzzleGame1::initializeGame() {
    starParticles.initialize(this);
    LaidPieceSound.initialize(this);
    SolvedSound.initialize(this);
    // All puzzles start closed; turnTo opens the one to be played.
    for (const auto& puzzle : Puzzles) puzzle->close();
}

void puzzleGame1::resetGame() {
    _stateTimer = 0;
    // The pick is random and may repeat the last puzzle. Puzzles must not be empty, as turnTo
    // divides by its size.
    turnTo(engine::Random::range(0, static_cast<int>(Puzzles.size())));
}

void puzzleGame1::postLoadGame() {
    initializeSprites();
    setEnabled(false);
}

void puzzleGame1::unloadGame() {
    miniGame::unloadGame();
    Background->setActive(false);
}

void puzzleGame1::quitGame() {
    miniGame::quitGame();
    Background->setActive(false);
    for (const auto& puzzle : Puzzles) puzzle->close();
}

void puzzleGame1::turnTo(int index) {
    // The old puzzle is closed before the index moves, as CurrentPuzzle follows the index.
    CurrentPuzzle().close();
    const int count = static_cast<int>(Puzzles.size());
    // Adding the count lets one step back from the first puzzle wrap round: of five, -1 becomes 4
    // and 5 becomes 0.
    _currentIndex = (index + count) % count;
    initPuzzle();
    _state = State::Running;
}

void puzzleGame1::initPuzzle() {
    // Both handles may still point at pieces of the puzzle just closed, and onFrame would go on
    // moving them.
    endDrag();
    _snappingPiece = nullptr;

    Game1PuzzleContainer& puzzle = CurrentPuzzle();
    puzzle.setActive(true);
    puzzle.reset();

    BackgroundRes->LoadResource(pictureFolder + puzzle.BackgroundPath);
    OutlineRes->LoadResource(pictureFolder + puzzle.OutlinePath);
    // The outline has to be loaded before its texture is handed to the material and the pieces.
    OutlineMat->setMainTexture(OutlineRes->Texture());
    puzzle.setTexture(OutlineRes->Texture(), OutlineMat);

    _randomizer.Prizes = PieceColors;
    // Reset after the colours are set, so each puzzle starts with a new deal of them.
    _randomizer.Reset();
    puzzle.shufflePieces(ShuffleBoundMin, ShuffleBoundMax, _randomizer);
}

bool puzzleGame1::isSolved() const {
    // A puzzle is solved when no piece is loose, so one without pieces would count as solved.
    return std::ranges::none_of(CurrentPuzzle().Pieces, [](const auto& piece) { return piece->isLoose(); });
}

Handle<Game1PuzzlePiece> puzzleGame1::getClosest(Vector2 pos, float& squaredDistance) const {
    return closest(pos, true, squaredDistance);
}

Handle<Game1PuzzlePiece> puzzleGame1::getClosestSolved(Vector2 pos, float& squaredDistance) const {
    return closest(pos, false, squaredDistance);
}

// Returns the nearest piece that is loose, or laid, as asked. With none of that kind the handle is
// empty and the distance stays at the largest float. On a tie the earlier piece wins.
Handle<Game1PuzzlePiece> puzzleGame1::closest(Vector2 pos, bool loose, float& squaredDistance) const {
    Handle<Game1PuzzlePiece> best;
    squaredDistance = std::numeric_limits<float>::max();
    for (const auto& piece : CurrentPuzzle().Pieces) {
        const float distance = piece->CenterDistanceSquared(pos);
        if (piece->isLoose() != loose || distance >= squaredDistance) continue;
        best = piece;
        squaredDistance = distance;
    }
    return best;
}

bool puzzleGame1::assignPointer(inputPointer2& pointer) {
    // Only one piece is held at a time: a new touch drops the earlier one where it is.
    endDrag();
    if (!active() || Puzzles.empty()) return false;

    _lastWorldPos = appUtils::worldPoint(pointer);
    float distance = 0;
    const auto piece = getClosest(_lastWorldPos, distance);
    // Loose pieces go first; the finished parts of the picture get the touch only when none is in
    // reach.
    if (!piece || !isInReach(distance)) return touchPicture(_lastWorldPos);
    pickUp(*piece, pointer);
    return true;
}

void puzzleGame1::pickUp(Game1PuzzlePiece& piece, inputPointer2& pointer) {
    pointer.setState(inputPointer2::dragging);
    // The pointer is kept by address, so it has to outlive the drag.
    _dragPointer = &pointer;
    _currentDragPiece = &piece;
    piece.transform().setLocalScale(engine::Vector3::one());  // From its size in the tray, around its middle.
    // The held piece is drawn over the rest, and the one held before goes back to the common
    // level.
    for (const auto& other : CurrentPuzzle().Pieces) other->renderer()->setSortingOrder(other == &piece ? 1 : 0);
}

bool puzzleGame1::touchPicture(Vector2 point) {
    float distance = 0;
    // Before the end only touches near a laid piece count; once the puzzle is solved, a touch
    // anywhere brings stars. With no piece laid there is nothing to touch.
    if (!getClosestSolved(point, distance) || !(isInReach(distance) || isSolved())) return false;

    starParticles.spawn(Vector3(point));
    if (isInReach(distance) && isSolved()) CurrentPuzzle().doTheHonk();
    return true;
}

void puzzleGame1::releasePointer(inputPointer2&) {
    if (_currentDragPiece) {
        const float fromHomeSquared = _currentDragPiece->transform().localPosition().lengthSquared();
        // Squares are compared to spare the root. With a threshold of 50, a piece off by (30, 40)
        // gives 2500 against 2500 and still snaps.
        if (fromHomeSquared <= SnapPieceThreshold * SnapPieceThreshold) {
            // Only marked here; slideHome moves it over the coming frames.
            _snappingPiece = _currentDragPiece;
        } else {
            // A piece let go of stays where it is; back in the tray it takes the tray's size again, around its middle,
            // so that it does not cover the pieces lying there.
            const Vector2 center = _currentDragPiece->getCenter2();
            // The piece's centre decides, with the tray's edges counted as inside.
            const bool inTray = center.x >= ShuffleBoundMin.x && center.x <= ShuffleBoundMax.x &&
                                center.y >= ShuffleBoundMin.y && center.y <= ShuffleBoundMax.y;
            if (inTray) {
                const float scale = CurrentPuzzle().trayScale();
                _currentDragPiece->transform().setLocalScale({scale, scale, 1});
            }
            playArea::settle(_currentDragPiece->sceneObject(), *engine::Camera::main());
        }
    }
    endDrag();
}

void puzzleGame1::endDrag() {
    _dragPointer = nullptr;
    _currentDragPiece = nullptr;
}

void puzzleGame1::OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) {
    miniGame::OnClick(sender, pointer);
    if (sender.Name() == "next") nextLevel();
    if (sender.Name() == "prev") previousPuzzle();
}

void puzzleGame1::onFrame() {
    miniGame::onFrame();
    // Once solved, dragging and sliding no longer run.
    if (_state == State::Solved) return celebrate();
    if (_dragPointer) drag();
    if (_snappingPiece) slideHome();
}

void puzzleGame1::drag() {
    if (!_dragPointer->isDragging()) {
        // The piece itself is kept, so that releasePointer can still decide whether it snaps.
        _dragPointer = nullptr;
        return;
    }
    const Vector2 point = appUtils::worldPoint(*_dragPointer);
    // The piece moves by the pointer's step rather than jumping to it, so it keeps the spot where
    // it was gripped.
    const Vector2 center = _currentDragPiece->getCenter2() + point - _lastWorldPos;
    _currentDragPiece->SetCenter(engine::min(engine::max(center, BoardBoundMin), BoardBoundMax));
    // Updated even when the board's edge held the piece back, so it follows at once when the
    // finger turns round.
    _lastWorldPos = point;
}

void puzzleGame1::slideHome() {
    engine::Transform& piece = _snappingPiece->transform();
    // Grows as the piece comes closer, from 1 at the threshold to almost the threshold plus 1 at
    // home. With a threshold of 50 and frames of 0.02 seconds, a piece 50 units away covers 1.2%
    // of its way, and one a unit away 60%. The minimum keeps the value at 1 or more for a piece
    // further out.
    const float nearness = SnapPieceThreshold - std::min(piece.localPosition().length(), SnapPieceThreshold) + 1;
    piece.setLocalPosition(piece.localPosition() *
                           (1 - engine::clamp01(nearness * quern::rtime::smoothDelta * slideSpeed)));
    // Less than one unit from home counts as arrived.
    if (piece.localPosition().lengthSquared() >= 1) return;

    starParticles.spawn(Vector3(_snappingPiece->getCenter2()));
    _snappingPiece->Solved();
    // A sliding piece is still loose and may have been picked up again, so that drag ends here.
    // The comparison needs _snappingPiece, which is cleared next.
    if (_currentDragPiece == _snappingPiece) endDrag();
    _snappingPiece = nullptr;
    LaidPieceSound.play();
    if (!isSolved()) return;

    SolvedSound.play();
    _state = State::Solved;
    _stateTimer = starSeconds;
}

void puzzleGame1::celebrate() {
    _stateTimer -= quern::rtime::delta;
    if (!starsAreDue(_stateTimer)) return;

    const auto& pieces = CurrentPuzzle().Pieces;
    // The index is kept from puzzle to puzzle, and the remainder brings it into range: after 7, a
    // puzzle of five pieces goes on with piece 3.
    _spawnerIndex = (_spawnerIndex + 1) % pieces.size();
    starParticles.Emit(Vector3(pieces[_spawnerIndex]->getCenter2()), starsPerBurst);
}

void puzzleGame1::onDrawGizmosSelected() const {
    // Yellow marks the tray where pieces are spread, red the limits for the centre of a dragged
    // piece.
    quern::drawing::gizmosDrawBox(ShuffleBoundMin, ShuffleBoundMax, engine::Color::yellow());
    quern::drawing::gizmosDrawBox(BoardBoundMin, BoardBoundMax, engine::Color::red());
}

}  // namespace tovemark::movies
