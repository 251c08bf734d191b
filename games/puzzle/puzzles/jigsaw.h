#pragma once

#include <string>
#include <vector>

#include "engine/scene/type_builder.h"
#include "quern/audio/audio_reference.h"
#include "quern/effects/particle_type.h"
#include "quern/input/input_pointer2.h"

namespace quern {
class spriteQuad;
}

namespace tovemark {

using engine::Handle;

/// One picture of a jigsaw.
struct PuzzleLevel {
    static void describe(engine::TypeBuilder<PuzzleLevel>& type);

    std::string Background;
    std::vector<std::string> Pieces;           ///< One image for each holder.
    Handle<engine::Transform> PiecePositions;  ///< Its child i is the place of outline i.
};

/// What the two jigsaws share: dragging pieces from the tray to their outlines, the stars, and the next picture.
/// A holder fits the outline whose name ends in the same character as its own.
class Jigsaw {
public:
    enum class State { Playing = 0, Win = 1 };

    virtual ~Jigsaw() = default;

    /// Loads the images of the next level, which after the last is the first.
    virtual void LoadNext();
    /// Puts every piece into the tray.
    virtual void Reset();
    /// Frees the images.
    void Unload();
    /// Celebrates, and then goes on to the next picture.
    void Win();

    State state() const { return _state; }
    int currentLevelIndex() const { return _currentLevelIndex; }

    std::string RootPath;
    std::string RootPathPieces;
    std::vector<PuzzleLevel> Levels;
    engine::Vector2 SmallSize{140, 140};
    engine::Vector2 BigSize{250, 250};
    Handle<quern::spriteQuad> BackgroundQuad;
    std::vector<Handle<quern::spriteQuad>> PieceHolders;  ///< The pieces, each at rest at the origin of its tray slot.
    std::vector<Handle<quern::spriteQuad>> Pieces;        ///< Their outlines.
    float HitRadius = 50;
    float TargetRadius = 80;
    quern::audioReference WinSound;
    quern::audioReference DropSound;
    quern::audioReference DropFailSound;
    quern::audioReference SparkleSound;
    quern::particleType StarEffect;
    engine::Vector2 MinRandomSpawnBounds;  ///< The box in which the stars of a win appear.
    engine::Vector2 MaxRandomSpawnBounds;

protected:
    /// Declares these fields for the component that is a jigsaw.
    template <class Game>
    static void describeJigsaw(engine::TypeBuilder<Game>& type) {
        type.field("RootPath", &Jigsaw::RootPath)
            .field("RootPathPieces", &Jigsaw::RootPathPieces)
            .field("Levels", &Jigsaw::Levels)
            .field("SmallSize", &Jigsaw::SmallSize)
            .field("BigSize", &Jigsaw::BigSize)
            .field("BackgroundQuad", &Jigsaw::BackgroundQuad)
            .field("PieceHolders", &Jigsaw::PieceHolders)
            .field("Pieces", &Jigsaw::Pieces)
            .field("HitRadius", &Jigsaw::HitRadius)
            .field("TargetRadius", &Jigsaw::TargetRadius)
            .field("WinSound", &Jigsaw::WinSound)
            .field("DropSound", &Jigsaw::DropSound)
            .field("DropFailSound", &Jigsaw::DropFailSound)
            .field("SparkleSound", &Jigsaw::SparkleSound)
            .field("StarEffect", &Jigsaw::StarEffect)
            .field("MinRandomSpawnBounds", &Jigsaw::MinRandomSpawnBounds)
            .field("MaxRandomSpawnBounds", &Jigsaw::MaxRandomSpawnBounds);
    }

    void initializeEffects(quern::iObject* sender);
    /// Takes the piece under a new finger, unless one is being dragged.
    void pickUp(quern::inputPointer2& pointer);
    /// One frame of dragging or of celebrating.
    void step();

    virtual std::string outlineImage(const std::string& piece) const = 0;
    virtual bool isPlaced(std::size_t piece) const = 0;
    /// The size of a piece in the tray, and of a dragged piece or an outline.
    virtual engine::Vector2 restingSize(const quern::spriteQuad&) const { return SmallSize; }
    virtual engine::Vector2 fullSize(const quern::spriteQuad&) const { return BigSize; }
    /// Makes an outline show the holder's image.
    virtual void fillOutline(std::size_t outline, const quern::spriteQuad& holder) = 0;

    int _currentLevelIndex = 0;

private:
    void drag();
    void drop();
    void place(quern::spriteQuad& holder, std::size_t outline);
    void letGo();
    void celebrate();

    State _state = State::Playing;
    Handle<quern::inputPointer2> _dragPointer;
    Handle<quern::spriteQuad> _dragQuad;
    std::size_t _solvedCount = 0;
    float _timer = 0;       ///< Time since the win.
    float _stateTimer = 0;  ///< Time left of its stars.
};

}  // namespace tovemark
