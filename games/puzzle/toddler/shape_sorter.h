#pragma once

// The shape sorter. It is no mini-game: these components run for as long as their template is in the scene, and follow
// the first finger. A shape and the hole of its kind carry the same tag.

#include <array>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/scene.h"

namespace engine {
class AudioClip;
class Camera;
class TextAsset;
}  // namespace engine

namespace tovemark {

using engine::Handle;

/// Marks a shape.
class ShapeMoverScript : public engine::Component {
public:
    bool AtEnd = false;  ///< It lies in its hole.
};

/// On the object "MovmentManager": drags the shape under the finger.
class ShapeMovment : public engine::Component {
public:
    static constexpr int shapeLayer = 31;

    static void describe(engine::TypeBuilder<ShapeMovment>& type);

    Handle<engine::Camera> MainCamera;
    Handle<engine::SceneObject> SelectedObject;

private:
    void onFrame() override;
};

/// On the object "SpawnManager": lays out three holes and their shapes, and a new set when those are in.
class ShapeSpawner : public engine::Component {
public:
    static constexpr int setSize = 3;
    using places = std::array<Handle<engine::Transform>, setSize>;

    static void describe(engine::TypeBuilder<ShapeSpawner>& type);

    void SpawnShapes();
    /// Replaces the set.
    void ReSpawn();
    void Unload();
    /// Each draws one side of the next set: its kinds, and the order of the places.
    void RandomSpawner();
    void RandomPosHoles();
    void RandomPosFulls();
    /// Puts a shape of the set back where it started.
    void sendBack(const Handle<engine::SceneObject>& shape);

    Handle<engine::SceneObject> ParticelManager;  ///< Its children carry the celebration.
    places ShapeSpawnHoles;
    places ShapeSpawnFull;
    std::vector<Handle<engine::SceneObject>> ShapeHoles;  ///< Templates, by kind.
    std::vector<Handle<engine::SceneObject>> ShapeFulls;
    Handle<engine::AudioClip> Applaus;

    std::array<Handle<engine::SceneObject>, 2 * setSize> ObjList;  ///< The holes, then their shapes.
    int CorrectShapes = 0;

private:
    void onFirstFrame() override { SpawnShapes(); }
    void onFrame() override;
    void onDestroy() override { Unload(); }

    std::array<int, setSize> SpawnNr{};
    std::array<engine::Vector3, setSize> SpawnPosHoles;
    std::array<engine::Vector3, setSize> SpawnPosFull;
    float Timer = 0;
    bool Clapped = false;
};

/// On a hole: takes in the shape of its kind, and sends others back.
class DetectionScript : public engine::Component {
public:
    bool FoundShape = false;

private:
    void onFirstFrame() override;
    void onFrame() override;
    bool isNear(const Handle<engine::SceneObject>& shape) const;
    void takeCorrectShape();

    Handle<ShapeSpawner> Spawner;
    Handle<ShapeMovment> MovmentManager;
    Handle<engine::SceneObject> CorrectShape;  ///< Known once it has been picked up.
    Handle<engine::SceneObject> LastShape;
};

namespace ToddlerApp {

/// Gives its object's sprite renderer the picture in the bytes of an image file.
class Spriteloader : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Spriteloader>& type);

    Handle<engine::TextAsset> TextureAsset;
    int PixeltoPlinths = 100;  ///< Pixels per world unit, times the scale below.
    float PixeltoPlinthsScale = 1;

private:
    void onFirstFrame() override;
    void onDestroy() override { engine::destroy(_sprite); }

    Handle<engine::Asset> _sprite;
};

}  // namespace ToddlerApp
}  // namespace tovemark
