#pragma once

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// A walkable area, built when its object wakes from the colliders below it: those on the floor layers are floor,
/// all others are walls, cut out with their tops. It does not follow later moves of those colliders.
class NavSurface : public Component {
public:
    static void describe(TypeBuilder<NavSurface>& type);

    NavSurface();
    ~NavSurface() override;

    /// The nearest walkable point within `maxDistance` of a point, on any surface whose polygons' area is in the mask.
    /// The polygons of every surface are area 0, which the mask 1 selects.
    static std::optional<Vector3> sample(Vector3 point, float maxDistance, int areaMask = -1);

    /// Builds the area again from the colliders as they stand. False when it came out empty.
    bool build();
    bool hasArea() const;

    /// The nearest walkable point of this surface within `maxDistance`.
    std::optional<Vector3> nearest(Vector3 point, float maxDistance, int areaMask = -1) const;
    /// Where a walk from `from` by `offset` ends along this surface, sliding along its edges; nothing when `from`
    /// lies off it.
    std::optional<Vector3> walk(Vector3 from, Vector3 offset, int areaMask = -1) const;
    /// The point of this surface that something at `at` stands on, within a step up or down; nothing off it.
    std::optional<Vector3> standingPoint(Vector3 at, int areaMask = -1) const;

    float cellSize = 4;
    float agentRadius = 8;
    float agentHeight = 20;
    float agentClimb = 4;
    Vector3 upAxis = Vector3::up();
    LayerMask floorLayers = 1;  ///< Layer `Default`.

    void onWake() override { build(); }
    void onEnable() override;
    void onDisable() override;

private:
    struct Built;

    /// How far up or down from something standing on it the surface is looked for.
    float stepReach() const { return std::max(agentHeight, agentClimb); }

    std::unique_ptr<Built> built_;
};

/// Walks its object over the surfaces. It keeps no place of its own: each move starts where the object stands.
class NavAgent : public Component {
public:
    static void describe(TypeBuilder<NavAgent>& type);

    /// Moves the object by an offset along the surface it stands on, the nearest one up or down, sliding along walls;
    /// it never leaves the area. Off every surface it does not move. False then.
    bool move(Vector3 offset);
    /// Puts the object on the nearest walkable point within a short reach of `point`. False when there is none.
    bool warp(Vector3 point);
    bool isOnNavMesh() const;

    int areaMask = -1;
};

}  // namespace engine
