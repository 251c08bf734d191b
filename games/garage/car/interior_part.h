#pragma once

#include <vector>

#include "games/garage/car/base_part.h"
#include "quern/engine/pools/pool.h"

namespace tovemark {

enum class InteriorPartId : std::uint8_t { Board, Panel, Levers, SteeringWheel, Radio, SpecialButton, NoPart };

/// A piece of a cockpit that is put together from parts.
class InteriorPart : public BasePart {
public:
    static void describe(engine::TypeBuilder<InteriorPart>& type);

    /// The depth of each kind of part.
    static int GetZ(InteriorPartId id);
    static float GetZf(InteriorPartId id);

    InteriorPartId Id = InteriorPartId::Board;
    bool CanDrop = true;
    engine::Handle<InteriorPart> Prefab;
};

/// One slot of such a cockpit. The garages swap whole cockpits instead.
struct InteriorPartCollection {
    using PartList = std::vector<engine::Handle<InteriorPart>>;

    static void describe(engine::TypeBuilder<InteriorPartCollection>& type);

    /// An inactive copy without GUI controls, moved by `offset` and scaled.
    static engine::Handle<engine::SceneObject> CloneCentered(const engine::Handle<engine::SceneObject>& obj,
                                                             engine::Vector2 offset, float scale);

    /// Makes the pools and two copies of each icon, and destroys them.
    void Load();
    void Unload();

    /// A part under `root`, its template's place scaled and moved; none when its pool is full.
    engine::Handle<InteriorPart> GetPart(int index, const engine::Handle<engine::Transform>& root, float scale,
                                         engine::Vector3 offset);
    void SpawnPart(int index, const engine::Handle<engine::Transform>& root, engine::Vector3 offset,
                   PartList& activeParts);

    InteriorPartId Id = InteriorPartId::Board;
    PartList Variations;
    std::vector<engine::Handle<engine::SceneObject>> Icons;  ///< Where one is none, the variation is its own icon.
    std::vector<std::string> IconSprites;
    std::vector<engine::Vector2> IconOffsets;
    std::vector<float> IconScales;

    std::vector<engine::Handle<quern::pool>> VariationPools;
    std::vector<engine::Handle<engine::SceneObject>> IconInstances;
    PartList IconInstances2;

private:
    void copyIcon(int index);
};

}  // namespace tovemark
