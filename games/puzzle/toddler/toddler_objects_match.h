#pragma once

#include <vector>

#include "app/game/mini_game.h"

namespace engine {
class AudioClip;
class ParticleSystem;
}  // namespace engine

namespace tovemark {

/// A row of shapes to drag onto a row of matching holes, set after set without end.
class ToddlerObjectsMatch : public miniGame {
public:
    static void describe(engine::TypeBuilder<ToddlerObjectsMatch>& type);

    void initializeGame() override {}
    /// Deals a new set.
    void resetGame() override;
    void unloadGame() override;
    void clearGame() override {}
    void nextLevel() override {}
    void quitLevel() override {}

    bool assignPointer(quern::inputPointer2& pointer) override;
    void releasePointer(quern::inputPointer2& pointer) override;
    /// Lets go of the dragged shape, which slides in when it is near its hole.
    void DropObject();

    std::vector<Handle<engine::SceneObject>> ShapeSprites;
    std::vector<Handle<engine::SceneObject>> ShapeHoleSprites;  ///< The hole of each shape, under the same name.
    std::vector<Handle<engine::Transform>> Positions;           ///< Where shapes start; the holes mirror them in y.
    std::vector<Handle<engine::ParticleSystem>> Particles;      ///< The celebration, which fills `LevelBounds`.
    engine::Vector2 LevelBounds;
    Handle<engine::AudioClip> GrabSfx;
    Handle<engine::AudioClip> DropSfx;
    Handle<engine::AudioClip> Applause;
    float SnapPieceThreshold = 10;
    float GrabRadius = 400;
    float DropRadius = 80;

private:
    struct piece {
        Handle<engine::Transform> shape;
        Handle<engine::Transform> hole;
        bool dropped = false;
    };

    void onEnable() override;
    void onFrame() override;
    void hideSet();
    bool isSetWon() const { return _score >= std::ssize(_pieces); }
    void slideIn();
    void celebrate();
    void play(const Handle<engine::AudioClip>& clip) const;

    std::vector<piece> _pieces;
    std::vector<int> _indexList;  ///< The shapes not yet used since the last refill.
    Handle<quern::inputPointer2> _dragPointer;
    Handle<engine::Transform> _selectedObject;
    Handle<engine::Transform> _slideTar;
    float _timer = 0;
    int _score = 0;
    std::size_t _spawnerIndex = 0;
};

}  // namespace tovemark
