/*
 * Deals a few shapes with their holes, follows the finger that grabbed a shape, and slides a well
 * dropped one into place. assignPointer selects a piece, DropObject judges it, and onFrame moves
 * the selection or the slide and runs the celebration, which ends in resetGame. The pieces are
 * existing scene objects that are switched on and off, not created. _selectedObject must stay set
 * while _slideTar is, because the slide moves it.
 */
#include "games/puzzle/toddler/toddler_objects_match.h"

#include <algorithm>
#include <numeric>

#include "app/components/play_area.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/math/random.h"

namespace tovemark {

using engine::Random;
using engine::Vector3;

namespace {

constexpr std::size_t refillAt = 2;
constexpr float draggedZ = -1;
constexpr float sparkleZ = -51;
constexpr float slideRate = 10;
constexpr float arrivalShare = 0.05f;
constexpr float celebrationSeconds = 3;

std::vector<int> indexesBelow(std::size_t count) {
    std::vector<int> indexes(count);
    std::iota(indexes.begin(), indexes.end(), 0);
    return indexes;
}

/// Takes a random entry out of the list: `avoided` only when it is the last one.
int drawAvoiding(std::vector<int>& list, int avoided) {
    // The entries differ from one another, so a list of two or more has another value to find and
    // the loop can end. An empty list makes at throw.
    int drawn = avoided;
    do {
        drawn = list.at(Random::range(0, static_cast<int>(list.size())));
    } while (drawn == avoided && list.size() > 1);
    std::erase(list, drawn);
    return drawn;
}

}  // namespace

void ToddlerObjectsMatch::describe(engine::TypeBuilder<ToddlerObjectsMatch>& type) {
    using self = ToddlerObjectsMatch;
    type.base<miniGame>()
        .field("ShapeSprites", &self::ShapeSprites)
        .field("ShapeHoleSprites", &self::ShapeHoleSprites)
        .field("Positions", &self::Positions)
        .field("Particles", &self::Particles)
        .field("LevelBounds", &self::LevelBounds)
        .field("GrabSfx", &self::GrabSfx)
        .field("DropSfx", &self::DropSfx)
        .field("Applause", &self::Applause)
        .field("SnapPieceThreshold", &self::SnapPieceThreshold)
        .field("GrabRadius", &self::GrabRadius)
        .field("DropRadius", &self::DropRadius);
}

void ToddlerObjectsMatch::onEnable() {
    miniGame::onEnable();
    resetGame();
}

void ToddlerObjectsMatch::resetGame() {
    hideSet();
    _timer = 0;
    _score = 0;
    _slideTar = _selectedObject = nullptr;
    // Kinds are used up across sets before they come again. With eight pictures and three
    // positions the list goes 8, 5, 2, and is then refilled, dropping the two left over.
    if (_indexList.size() <= refillAt) _indexList = indexesBelow(ShapeSprites.size());

    std::vector<int> slots = indexesBelow(Positions.size());
    for (int i = 0; i < std::ssize(Positions); ++i) {
        const int kind = drawAvoiding(_indexList, i);
        const piece& dealt =
            _pieces.emplace_back(piece{&ShapeSprites[kind]->transform(), &ShapeHoleSprites.at(kind)->transform()});
        const Vector3 slot = Positions[i]->localPosition();
        // Keeps a shape from facing its own hole where it can. With three slots, if the first
        // shape takes 1 and the second 0, the third is left with 2, its own.
        dealt.shape->setLocalPosition(Positions[drawAvoiding(slots, i)]->localPosition());
        // Holes mirror the slots across the parent's middle line: a slot at y -150 puts its hole
        // at 150.
        dealt.hole->setLocalPosition(slot.withY(-slot.y));
        dealt.shape->sceneObject().setActive(true);
        dealt.hole->sceneObject().setActive(true);
    }
    for (const auto& sparkles : Particles) sparkles->stop();
    setEnabled(true);
}

void ToddlerObjectsMatch::unloadGame() {
    miniGame::unloadGame();
    hideSet();
}

void ToddlerObjectsMatch::hideSet() {
    // Empties the list while hiding it, so a second call finds nothing to do.
    for (const piece& dealt : std::exchange(_pieces, {})) {
        dealt.shape->sceneObject().setActive(false);
        dealt.hole->sceneObject().setActive(false);
    }
}

bool ToddlerObjectsMatch::assignPointer(quern::inputPointer2& pointer) {
    _dragPointer = nullptr;
    if (!active()) return false;
    const engine::Vector2 point = gameCamera()->screenToWorld(pointer.screenPosition()).xy();
    for (const piece& dealt : _pieces) {
        // Pieces already in their holes cannot be grabbed again. Where several are within reach,
        // the first dealt wins, not the nearest.
        if (dealt.dropped || engine::distance(dealt.shape->position().xy(), point) > GrabRadius) continue;
        play(GrabSfx);
        _dragPointer = &pointer;
        _selectedObject = dealt.shape;
        _slideTar = nullptr;
        animateButton(dealt.shape);
        return true;
    }
    return false;
}

void ToddlerObjectsMatch::releasePointer(quern::inputPointer2& pointer) {
    // onFrame watches for the release as well; whichever comes first clears _dragPointer, so the
    // piece is dropped once.
    if (_dragPointer == &pointer) DropObject();
}

void ToddlerObjectsMatch::DropObject() {
    _dragPointer = nullptr;
    const auto dealt = std::ranges::find(_pieces, _selectedObject, &piece::shape);
    // Without a selection from the present set there is nothing to judge.
    if (dealt == _pieces.end()) return;
    _selectedObject->setLocalScale(Vector3::one());
    // A distance of exactly DropRadius still counts as a hit. A miss leaves the piece undropped,
    // so it can be grabbed again.
    if (engine::distance(dealt->hole->position(), _selectedObject->position()) > DropRadius) {
        return playArea::settle(_selectedObject->sceneObject(), *gameCamera());
    }

    _slideTar = dealt->hole;
    // Counted at the drop and not at the end of the slide, so the last piece may still be sliding
    // while the celebration runs.
    dealt->dropped = true;
    play(DropSfx);
    ++_score;
    if (!isSetWon()) return;
    play(Applause);
    for (const auto& sparkles : Particles) sparkles->play();
}

void ToddlerObjectsMatch::onFrame() {
    miniGame::onFrame();
    // A slide comes before the drag, so the finger cannot pull the piece away from its hole.
    if (_slideTar) {
        slideIn();
    } else if (_dragPointer && _dragPointer->isReleased()) {
        DropObject();
    } else if (_dragPointer && _selectedObject) {
        // The finger that grabbed it, which need not be the first one down.
        _selectedObject->setPosition(gameCamera()->screenToWorld(_dragPointer->screenPosition()).withZ(draggedZ));
    }
    if (!_pieces.empty() && isSetWon()) celebrate();
}

void ToddlerObjectsMatch::slideIn() {
    const Vector3 from = _selectedObject->position();
    const float pull = SnapPieceThreshold - std::min(from.length(), SnapPieceThreshold) + 1;
    // Moves by a share of the remaining way, so the piece slows down as it nears the hole: with a
    // pull of 1 and a smoothDelta of 0.02 the share is 0.2.
    _selectedObject->setPosition(
        engine::lerp(from, _slideTar->position(), pull * quern::rtime::smoothDelta * slideRate));
    // Such steps may only approach the target, so arriving means coming within a twentieth of the
    // threshold: 2 units for a threshold of 40.
    if (engine::distance(_selectedObject->position(), _slideTar->position()) > SnapPieceThreshold * arrivalShare)
        return;

    // The first child of a shape must carry both the arrival sound and the particles.
    const engine::SceneObject& arrival = _selectedObject->child(0).sceneObject();
    arrival.getComponent<engine::AudioSource>()->play();
    arrival.getComponent<engine::ParticleSystem>()->play();
    _slideTar = _selectedObject = nullptr;
}

void ToddlerObjectsMatch::celebrate() {
    // Guards the remainder below against a division by zero. The systems take turns, one particle
    // a frame: with three of them, 1, 2, 0 and round again.
    if (!Particles.empty()) {
        _spawnerIndex = (_spawnerIndex + 1) % Particles.size();
        Particles[_spawnerIndex]->transform().setPosition(
            {Random::range(-LevelBounds.x, LevelBounds.x), Random::range(-LevelBounds.y, LevelBounds.y), sparkleZ});
        Particles[_spawnerIndex]->emit(1);
    }
    _timer += engine::Time::delta();
    // resetGame clears the timer and the score along with the old set, which ends the celebration.
    if (_timer >= celebrationSeconds) resetGame();
}

void ToddlerObjectsMatch::play(const Handle<engine::AudioClip>& clip) const {
    const auto source = getComponent<engine::AudioSource>();
    // A clip that is not set, or an object without an audio source, gives silence and no error.
    if (source && clip) source->playOneShot(clip);
}

}  // namespace tovemark
