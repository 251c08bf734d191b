#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/audio/audio_clip.h"
#include "games/garage/car/car_part.h"

namespace tovemark {

enum class SteeringWheelMode { Circle, Stick };

/// All that lies behind one door: the workshop, the parts of its car, its cockpits, and how the car drives.
/// Its path is "Garages/" and its name in lower case.
class Garage : public engine::Asset {
public:
    static void describe(engine::TypeBuilder<Garage>& type);

    /// Loads the atlases, and makes the background, the pools of parts and a hidden instance of each cockpit.
    void Load(const engine::Handle<engine::Transform>& garageRoot);
    void LoadSprites();
    void LoadBackground(const engine::Handle<engine::Transform>& garageRoot);
    void Unload();
    void UnloadBackground();
    void UnloadSprites();

    /// Null when the car has no such slot.
    CarPartCollection* GetCarPartCollection(CarPartId id);
    /// Spawns that variation of every slot, and appends the parts.
    void SpawnCarParts(int index, const engine::Handle<engine::Transform>& root, CarPartList& activeParts);

    /// For authoring: fills `Parts` from the whole cars in `Cars`.
    void AutoSetExteriorVariations();
    /// For authoring: names every icon after its slot, `CarName` and its number.
    void AutoSetIcons();

    std::string PrefId;  ///< The key of the saved car.
    std::string CarName;
    engine::Handle<engine::SceneObject> GarageBg;
    std::vector<engine::Handle<engine::SceneObject>> Cars;  ///< One whole car for each variation.
    std::vector<CarPartCollection> Parts;                   ///< Saved cars rely on their order.
    std::string CarIconSprite;

    std::vector<engine::Handle<engine::SceneObject>> Interiors;  ///< At most ten.
    std::vector<engine::Handle<engine::SceneObject>> InteriorInstances;
    std::vector<std::string> InteriorIcons;
    std::string InteriorIconSprite;

    std::vector<std::string> SpriteAtlases;
    std::vector<std::string> InteriorSpriteAtlases;

    engine::Handle<engine::AudioClip> EngineSlowClip;
    engine::Handle<engine::AudioClip> EngineFastClip;
    std::vector<engine::Handle<engine::AudioClip>> RadioMelodies;
    float SteerToAngle = -10;
    SteeringWheelMode SteerMode = SteeringWheelMode::Circle;
    float SteeringWheelRadiusMax = 480;
    float InteriorOffsetY = 0;  ///< Added to the cockpit's height while driving.

private:
    void addVariation(const engine::Handle<CarPart>& part, std::size_t car);

    engine::Handle<engine::SceneObject> _backgroundInstance;
};

}  // namespace tovemark
