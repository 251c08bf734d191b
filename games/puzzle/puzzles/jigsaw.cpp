/*
 * Moves pieces from a tray onto matching outlines and goes on to the next picture once as many are
 * placed as there are holders. pickUp ties one holder to one pointer, and step then follows that
 * pointer each frame until its state changes, when drop either places the holder or sends it back.
 * LoadNext sets only the images and the outlines' places, so Reset has to follow it to bring back
 * the hidden holders and restart the count.
 */
#include "games/puzzle/puzzles/jigsaw.h"

#include "app/components/app_utils.h"
#include "engine/assets/resources.h"
#include "engine/math/random.h"
#include "games/puzzle/puzzles/star_shower.h"
#include "quern/render/sprite_quad.h"

namespace tovemark {

using engine::Random;
using engine::Vector2;
using quern::spriteQuad;

namespace {

constexpr int carryingPiece = 20;  // A pointer state.
constexpr int restingOrder = 1;    // Pieces cover outlines, and the dragged piece covers the others.
constexpr int draggedOrder = 2;
constexpr float starSeconds = 2;
constexpr float nextPictureSeconds = 3;
constexpr float winStarZ = -5;
constexpr engine::Vector3 dropStarOffset{0, 0, -20};

void showImage(spriteQuad& quad, const std::string& path) {
    appUtils::loadTexture(quad.renderer()->material(), path, true);
}

void dropImage(spriteQuad& quad) {
    if (const auto& material = quad.renderer()->sharedMaterial()) engine::destroy(material->mainTexture());
}

// Only the last character counts, so a holder "a13" fits an outline "b3". The check for an empty
// name comes first because back() on an empty string is undefined.
bool belongTogether(const spriteQuad& holder, const spriteQuad& outline) {
    return !holder.name().empty() && outline.name().ends_with(holder.name().back());
}

}  // namespace

void PuzzleLevel::describe(engine::TypeBuilder<PuzzleLevel>& type) {
    type.field("Background", &PuzzleLevel::Background)
        .field("Pieces", &PuzzleLevel::Pieces)
        .field("PiecePositions", &PuzzleLevel::PiecePositions);
}

void Jigsaw::initializeEffects(quern::iObject* sender) {
    for (auto* sound : {&WinSound, &DropSound, &DropFailSound, &SparkleSound}) sound->initialize(sender);
    StarEffect.initialize(sender);
}

void Jigsaw::LoadNext() {
    // The index advances before use: with three levels, 2 becomes 3 and wraps to 0. An empty list
    // makes at() below throw.
    if (++_currentLevelIndex >= std::ssize(Levels)) _currentLevelIndex = 0;
    const PuzzleLevel& level = Levels.at(_currentLevelIndex);

    showImage(*BackgroundQuad, RootPath + level.Background);
    for (std::size_t i = 0; i < PieceHolders.size(); ++i) {
        // Every holder needs an image in the level and an outline at the same index, or at()
        // throws.
        showImage(*PieceHolders[i], RootPathPieces + level.Pieces.at(i));
        showImage(*Pieces.at(i), RootPathPieces + outlineImage(level.Pieces[i]));
    }
    for (int i = 0; i < std::ssize(Pieces); ++i) {
        Pieces[i]->transform().setParent(&level.PiecePositions->child(i), false);
        Pieces[i]->transform().setLocalPosition({});
    }
}

void Jigsaw::Reset() {
    letGo();
    _state = State::Playing;
    _solvedCount = 0;
    _timer = 0;

    for (const auto& holder : PieceHolders) {
        holder->setSize2(restingSize(*holder));
        holder->transform().setLocalPosition({});
        holder->renderer()->setSortingOrder(restingOrder);
        holder->setActive(true);
    }
    for (const auto& outline : Pieces) outline->setSize2(fullSize(*outline));
}

void Jigsaw::Unload() {
    dropImage(*BackgroundQuad);
    for (const auto& holder : PieceHolders) dropImage(*holder);
    for (const auto& outline : Pieces) dropImage(*outline);
    engine::Resources::sweepUnused();
}

void Jigsaw::pickUp(quern::inputPointer2& pointer) {
    if (_dragQuad) return;

    const Vector2 point = appUtils::worldPoint(pointer);
    for (std::size_t i = 0; i < PieceHolders.size(); ++i) {
        // Compares squares to avoid a root: with a HitRadius of 50, a finger off by (30, 40) gives
        // 2500 and still hits. Where holders overlap, the first in the list wins, not the nearest.
        if (isPlaced(i) || (PieceHolders[i]->position2() - point).lengthSquared() > HitRadius * HitRadius) continue;

        pointer.setState(carryingPiece);
        _dragPointer = &pointer;
        _dragQuad = PieceHolders[i];
        _dragQuad->setSize2(fullSize(*_dragQuad));
        _dragQuad->setPosition2(point);
        _dragQuad->renderer()->setSortingOrder(draggedOrder);
        return;
    }
}

void Jigsaw::step() {
    if (_state == State::Win) {
        celebrate();
    } else if (_dragQuad) {
        drag();
    }
}

void Jigsaw::drag() {
    // In any other state the finger has lifted, even if its pointer already serves a new one.
    if (_dragPointer && _dragPointer->state() == carryingPiece) {
        _dragQuad->setPosition2(appUtils::worldPoint(*_dragPointer));
    } else {
        drop();
    }
}

void Jigsaw::drop() {
    // The reference is taken first because letGo clears _dragQuad. letGo leaves the position
    // alone, so the distances below are measured from where the piece was dropped.
    spriteQuad& holder = *_dragQuad;
    letGo();

    for (std::size_t i = 0; i < Pieces.size(); ++i) {
        const bool isNear =
            (Pieces[i]->position3() - holder.position3()).lengthSquared() <= TargetRadius * TargetRadius;
        // A near outline that doesn't match doesn't end the search, since a matching one may also
        // be in range.
        if (isNear && belongTogether(holder, *Pieces[i])) return place(holder, i);
    }
    holder.transform().setLocalPosition({});
    DropFailSound.play();
}

void Jigsaw::place(spriteQuad& holder, std::size_t outline) {
    // The outline's old image has to go before fillOutline replaces it, as dropImage destroys
    // whatever the quad shows at that moment.
    dropImage(*Pieces[outline]);
    fillOutline(outline, holder);
    holder.setActive(false);

    StarEffect.spawn(Pieces[outline]->position3() + dropStarOffset);
    DropSound.play();
    if (++_solvedCount == PieceHolders.size()) Win();
}

void Jigsaw::letGo() {
    if (_dragQuad) {
        _dragQuad->setSize2(restingSize(*_dragQuad));
        _dragQuad->renderer()->setSortingOrder(restingOrder);
    }
    _dragQuad = nullptr;
    _dragPointer = nullptr;
}

void Jigsaw::Win() {
    _state = State::Win;
    _stateTimer = starSeconds;
    WinSound.play();
    SparkleSound.play();
}

void Jigsaw::celebrate() {
    _stateTimer -= quern::rtime::delta;
    if (starsAreDue(_stateTimer)) {
        StarEffect.spawn(engine::Vector3{Random::range(MinRandomSpawnBounds.x, MaxRandomSpawnBounds.x),
                                         Random::range(MinRandomSpawnBounds.y, MaxRandomSpawnBounds.y), winStarZ});
    }

    _timer += quern::rtime::delta;
    // Reset ends the celebration by setting the state back to Playing and zeroing _timer; without
    // it the next frame would load yet another picture.
    if (_timer > nextPictureSeconds) {
        LoadNext();
        Reset();
    }
}

}  // namespace tovemark
