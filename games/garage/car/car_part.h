#pragma once

#include <vector>

#include "games/garage/car/base_part.h"
#include "quern/engine/pools/pool.h"

namespace tovemark {

/// The slots of a car's outside. Saved cars hold these numbers.
enum class CarPartId { Front, Side, Door, Roof, Body5, Wheels, NoPart };

/// A piece of a car's outside.
class CarPart : public BasePart {
public:
    static void describe(engine::TypeBuilder<CarPart>& type);

    CarPartId Id = CarPartId::Front;
    bool CanDrop = true;             ///< A dragged part may be dropped on this one.
    engine::Handle<CarPart> Prefab;  ///< The template that it came from.
};

using CarPartList = std::vector<engine::Handle<CarPart>>;

/// The positions of one wheel variation beyond its first.
struct CarPartVariations {
    static void describe(engine::TypeBuilder<CarPartVariations>& type);

    CarPartList Variations;
};

/// One slot of a car's outside: its variations, their icons, and a pool for each.
struct CarPartCollection {
    static constexpr float defaultUiScale = 0.5f;

    static void describe(engine::TypeBuilder<CarPartCollection>& type);

    /// Makes the pools, and destroys them.
    void Load();
    void Unload();

    /// Throws unless it has that variation, with that position. A negative `extraIndex` means no position.
    void RequirePart(int index, int extraIndex) const;
    /// A part of that variation, reserved until it is despawned; none when its pool is full.
    engine::Handle<CarPart> TakePart(int index);
    /// The same under `root`, where its template stands in the world.
    engine::Handle<CarPart> GetPart(int index, int extraIndex, const engine::Handle<engine::Transform>& root);
    /// Spawns that variation on each of its positions, and appends the parts.
    void SpawnPart(int index, const engine::Handle<engine::Transform>& root, CarPartList& activeParts);

    float UiScale(int index) const { return index < std::ssize(UiScales) ? UiScales[index] : defaultUiScale; }

    CarPartId Id = CarPartId::Front;
    CarPartList Variations;                          ///< Templates.
    std::vector<CarPartVariations> ExtraVariations;  ///< One for each variation, and only for wheels.
    std::vector<float> UiScales;
    std::vector<std::string> IconSprites;
    std::vector<engine::Handle<quern::pool>> VariationPools;

private:
    engine::Handle<CarPart> positionTemplate(int index, int extraIndex) const;
};

}  // namespace tovemark
