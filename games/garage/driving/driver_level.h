#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "games/garage/driving/cylinder_world.h"
#include "quern/engine/pools/pool_reference.h"

namespace quern {
class spriteSheet;
}

namespace tovemark {

using RoadObject = engine::Handle<quern::pooledObject>;
using RoadObjects = std::vector<RoadObject>;

/// A line beyond the road, from which things are dropped onto it along -z.
struct SpawnLine {
    static void describe(engine::TypeBuilder<SpawnLine>& type);

    /// A point between two shares of the way along it.
    engine::Vector3 GetRandomSpawnPoint(float min = 0, float max = 1) const;
    void DebugDraw(engine::Color color) const;

    engine::Handle<engine::Transform> Point1;
    engine::Handle<engine::Transform> point2;
    float GroundOffset = 0;  ///< Added to the z of the point on the road.
};

/// One landscape of the driving game. It knows where things go; the game decides when.
class DriverLevel : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<DriverLevel>& type);

    /// Loads its atlases and finds its pools; releases the atlases' textures.
    void Load();
    void Unload();
    /// Dresses half of the road with props, and appends them.
    void WarmUp(RoadObjects& list, quern::poolReference& plainPool, quern::poolReference& bobbingPool);

    // Each puts one thing on the road, at the next of its lines. A full pool gives none.
    RoadObject SpawnProp(quern::poolReference& plainPool, quern::poolReference& bobbingPool);
    RoadObject SpawnPuddle(quern::poolReference& pool);
    RoadObject SpawnCollidable(quern::poolReference& pool);
    RoadObject SpawnItem(quern::poolReference& pool);

    /// Where a ray along -z meets the road; the point itself when it does not.
    engine::Vector3 GetSurfacePoint(engine::Vector3 point) const;
    engine::Vector3 GetPropRandomSpawnSurfacePoint() { return nextSpawnPosition(SpawnLines, _lastSpawn); }

    engine::Handle<CylinderWorld> Road;
    std::vector<SpawnLine> SpawnLines;        ///< For props.
    std::vector<SpawnLine> ItemSpawnLines;    ///< For stars.
    std::vector<SpawnLine> PuddleSpawnLines;  ///< For puddles and collidable props.

    std::string SpriteAtlas;
    std::string SpriteAtlasBuoyancy;    ///< Empty for a level without bobbing props.
    std::string SpriteAtlasCollidable;  ///< Empty for one without collidable props.
    std::vector<std::string> OtherSpriteAtlases;
    engine::Handle<quern::spriteSheet> SpriteSheet;
    engine::Handle<quern::spriteSheet> SpriteSheetBuoyancy;
    engine::Handle<quern::spriteSheet> SpriteSheetCollidable;

    float SpawnRateScale = 1;
    int SpawnBuoyancyPropsRatio = 2;  ///< Bobbing props before each plain one.
    bool SpawnsBirds = true;
    bool SpawnsPuddles = true;
    float PuddleSpawnInterval = 17;  ///< Road distance.
    float HitDist = 1.4f;            ///< The reach of a puddle or a collidable prop.
    quern::poolReference MudSplashPool;
    quern::poolReference PropPoolCollidable;  ///< Its own collidable props, if it has any.
    std::string GarageHousePath;

private:
    engine::Vector3 nextSpawnPosition(const std::vector<SpawnLine>& lines, int& last);
    RoadObject stand(quern::poolReference& pool, engine::Vector3 position,
                     const engine::Handle<quern::spriteSheet>& sheet);
    RoadObject lay(quern::poolReference& pool, engine::Vector3 position);

    int _lastSpawn = -1;
    int _lastItemSpawn = -1;
    int _lastPuddleSpawn = -1;
    int _spawnBuoyancyTicker = 0;
};

}  // namespace tovemark
