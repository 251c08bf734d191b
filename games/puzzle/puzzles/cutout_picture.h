#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "quern/audio/audio_reference.h"
#include "quern/engine/component_extended.h"

namespace engine {
class AudioSource;
class BoxCollider;
class Material;
class MeshRenderer;
class Texture;
}  // namespace engine
namespace quern {
template <class T>
class randomizerLottery;
}

namespace tovemark::movies {

using engine::Handle;
using colorLottery = quern::randomizerLottery<engine::Color>;

/// A mesh cut from a line drawing. Its home is its parent's origin.
class Game1PuzzlePiece : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<Game1PuzzlePiece>& type);

    void cacheComponents() override;

    /// The middle of its collider, in the world.
    engine::Vector2 getCenter2() const override;
    void SetCenter(engine::Vector2 point) { setPosition2(position2() + point - getCenter2()); }
    float CenterDistanceSquared(engine::Vector2 point) const { return (getCenter2() - point).lengthSquared(); }

    /// Shows the piece and its cover; solving hides both.
    void Show() { showWithCover(true); }
    void Solved() { showWithCover(false); }
    bool isLoose() const { return sceneObject().activeSelf(); }
    void SetColor(engine::Color color);

    Handle<engine::BoxCollider> Collider;
    Handle<engine::SceneObject> HidenPiece;  ///< The copy that covers its part of the picture.

private:
    void showWithCover(bool show);

    Handle<engine::MeshRenderer> _meshFilter;
};

/// One picture of the cut-out puzzle: its pieces, their covers and its sound.
class Game1PuzzleContainer : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<Game1PuzzleContainer>& type);

    /// Finds the pieces and makes their covers.
    void Init();
    /// Loads the sound and shows every piece.
    void reset();
    /// Gives the pieces the line drawing, and the covers their material.
    void setTexture(const Handle<engine::Texture>& drawing, const Handle<engine::Material>& outline);
    /// Lays the pieces out in rows in a box, each whole and apart from the others, in a colour of its own.
    void shufflePieces(engine::Vector2 min, engine::Vector2 max, colorLottery& colors);
    /// The size at which the last shuffle laid the pieces in the tray, of their full size.
    float trayScale() const { return _trayScale; }
    /// Plays the picture's sound, or `HonkInternal` when it has none.
    void doTheHonk();

    /// Hiding it lets go of the sound.
    void setActive(bool active) override;
    void close() { setActive(false); }

    void onWake() override;
    void onAppQuit() override { dropSound(); }

    std::string BackgroundPath;
    std::string OutlinePath;
    std::vector<Handle<Game1PuzzlePiece>> Pieces;
    Handle<engine::Renderer> AnyPiece;  ///< All pieces share its material.
    Handle<engine::AudioSource> Honk;
    std::string AudioClipResource;
    quern::audioReference HonkInternal;

private:
    void loadSound();
    void dropSound();

    std::vector<Handle<engine::SceneObject>> _hidePieces;
    float _trayScale = 1;
};

}  // namespace tovemark::movies
