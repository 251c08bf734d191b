/*
 * Puts pooled things on the turning road. Load fetches the sheets and pools and has to come first;
 * after it, WarmUp fills the road in one go and the Spawn methods add single things. Each of them
 * takes the next spawn line in turn, drops a point from it onto the road's collider, and hands
 * that point to stand for upright props or to lay for flat things. Both make the thing a child of
 * the road, so that it travels with the surface.
 */
#include "games/garage/driving/driver_level.h"

#include "engine/graphics/debug_draw.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "games/garage/driving/road_actors.h"
#include "quern/engine/resources/resource_database.h"
#include "quern/engine/sprites/sprite_database.h"
#include "quern/engine/sprites/sprite_sheet.h"
#include "quern/render/sprite.h"

namespace tovemark {

using engine::Handle;
using engine::Quaternion;
using engine::Vector3;
using quern::poolReference;
using quern::resourceDatabase;

namespace {

// A road surface farther than this from the spawn line is missed, and the thing stays at the
// height of the line.
constexpr float dropLength = 5;
constexpr float warmUpDegrees = 180;
constexpr float warmUpStepDegrees = 1.6f;

Handle<quern::spriteSheet> loadSheet(const std::string& id) {
    // A failed load is only logged; the sheet is looked up all the same, and dress copes with a
    // null one.
    if (!resourceDatabase::singleton->loadSpriteAtlas(id)) engine::logWarning("Could not load sprite atlas " + id);
    return quern::spriteDatabase::singleton->findSheet(id);
}

void unloadTextures(const std::string& id) {
    if (id.empty()) return;
    if (const auto atlas = resourceDatabase::singleton->tryFindSpriteAtlas(id)) atlas->unloadTextures();
}

/// Gives it a random picture of the sheet, or without a sheet its own.
void dress(quern::sprite& sprite, const Handle<quern::spriteSheet>& sheet) {
    // An empty sheet counts as none, since there would be no index to draw.
    if (!sheet || sheet->spriteTypes().empty()) {
        sprite.tryInitialize();
        return;
    }
    const auto& types = sheet->spriteTypes();
    sprite.setType(Handle(types[engine::Random::range(0, static_cast<int>(types.size()))].get()));
}

}  // namespace

void SpawnLine::describe(engine::TypeBuilder<SpawnLine>& type) {
    type.field("Point1", &SpawnLine::Point1)
        .field("point2", &SpawnLine::point2)
        .field("GroundOffset", &SpawnLine::GroundOffset);
}

Vector3 SpawnLine::GetRandomSpawnPoint(float min, float max) const {
    // Unclamped, so shares outside 0 to 1 give points beyond the ends: -0.5 lies half a length
    // before Point1.
    return lerpUnclamped(Point1->position(), point2->position(), engine::Random::range(min, max));
}

void SpawnLine::DebugDraw(engine::Color color) const {
    engine::DebugDraw::line(Point1->position(), point2->position(), color);
}

void DriverLevel::describe(engine::TypeBuilder<DriverLevel>& type) {
    type.field("Road", &DriverLevel::Road)
        .field("SpawnLines", &DriverLevel::SpawnLines)
        .field("ItemSpawnLines", &DriverLevel::ItemSpawnLines)
        .field("PuddleSpawnLines", &DriverLevel::PuddleSpawnLines)
        .field("SpriteAtlas", &DriverLevel::SpriteAtlas)
        .field("SpriteAtlasBuoyancy", &DriverLevel::SpriteAtlasBuoyancy)
        .field("SpriteAtlasCollidable", &DriverLevel::SpriteAtlasCollidable)
        .field("OtherSpriteAtlases", &DriverLevel::OtherSpriteAtlases)
        .field("SpawnRateScale", &DriverLevel::SpawnRateScale)
        .field("SpawnBuoyancyPropsRatio", &DriverLevel::SpawnBuoyancyPropsRatio)
        .field("SpawnsBirds", &DriverLevel::SpawnsBirds)
        .field("SpawnsPuddles", &DriverLevel::SpawnsPuddles)
        .field("PuddleSpawnInterval", &DriverLevel::PuddleSpawnInterval)
        .field("HitDist", &DriverLevel::HitDist)
        .field("MudSplashPool", &DriverLevel::MudSplashPool)
        .field("PropPoolCollidable", &DriverLevel::PropPoolCollidable)
        .field("GarageHousePath", &DriverLevel::GarageHousePath);
}

void DriverLevel::Load() {
    SpriteSheet = loadSheet(SpriteAtlas);
    // Left null without an atlas, which makes SpawnProp choose plain props only.
    if (!SpriteAtlasBuoyancy.empty()) SpriteSheetBuoyancy = loadSheet(SpriteAtlasBuoyancy);
    if (!SpriteAtlasCollidable.empty()) SpriteSheetCollidable = loadSheet(SpriteAtlasCollidable);
    for (const std::string& id : OtherSpriteAtlases) resourceDatabase::singleton->loadSpriteAtlas(id);

    MudSplashPool.initialize(this);
    if (!PropPoolCollidable.Id.empty()) PropPoolCollidable.initialize(this);
}

void DriverLevel::Unload() {
    for (const std::string& id : {SpriteAtlas, SpriteAtlasBuoyancy, SpriteAtlasCollidable}) unloadTextures(id);
    for (const std::string& id : OtherSpriteAtlases) unloadTextures(id);
    SpriteSheet = SpriteSheetBuoyancy = SpriteSheetCollidable = nullptr;
}

void DriverLevel::WarmUp(RoadObjects& list, poolReference& plainPool, poolReference& bobbingPool) {
    // A negative rate would give a negative step, and the loop below would never end.
    if (SpawnRateScale <= 0) return;
    // At rate 1 the step is 1.6 degrees, which makes 113 rounds for the half turn; at rate 2 it is
    // 0.8, and the props stand twice as dense.
    const float step = warmUpStepDegrees / SpawnRateScale;
    for (float turned = 0; turned < warmUpDegrees; turned += step) {
        // Counts props only: SpawnProp moves on to the next line by itself, so one round uses each
        // line once.
        for (std::size_t line = 0; line < SpawnLines.size(); ++line) {
            if (const RoadObject prop = SpawnProp(plainPool, bobbingPool)) list.push_back(prop);
        }
        // Negative like the road's own turn rate, so the props are laid out in the sense of
        // driving. The road is not turned back afterwards.
        Road->Rotate(-step);
    }
}

RoadObject DriverLevel::SpawnProp(poolReference& plainPool, poolReference& bobbingPool) {
    const Vector3 position = GetPropRandomSpawnSurfacePoint();
    // With a ratio of 2 the ticker passes at 0 and 1 and fails at 2, where it is reset: two
    // bobbing props, then a plain one.
    if (SpriteSheetBuoyancy && _spawnBuoyancyTicker++ < SpawnBuoyancyPropsRatio) {
        return stand(bobbingPool, position, SpriteSheetBuoyancy);
    }
    _spawnBuoyancyTicker = 0;
    return stand(plainPool, position, SpriteSheet);
}

RoadObject DriverLevel::SpawnPuddle(poolReference& pool) {
    return lay(pool, nextSpawnPosition(PuddleSpawnLines, _lastPuddleSpawn));
}

RoadObject DriverLevel::SpawnCollidable(poolReference& pool) {
    // Shares its counter with SpawnPuddle, so the two kinds take turns on the same lines instead
    // of each going round on its own.
    return stand(pool, nextSpawnPosition(PuddleSpawnLines, _lastPuddleSpawn), SpriteSheetCollidable);
}

RoadObject DriverLevel::SpawnItem(poolReference& pool) {
    return lay(pool, nextSpawnPosition(ItemSpawnLines, _lastItemSpawn));
}

Vector3 DriverLevel::GetSurfacePoint(Vector3 point) const {
    if (!Road->Collider) return point;
    const auto hit = Road->Collider->raycast({point, Vector3::back()}, dropLength);
    return hit ? hit->point : point;
}

Vector3 DriverLevel::nextSpawnPosition(const std::vector<SpawnLine>& lines, int& last) {
    // Starts from -1, so three lines give 0, 1, 2, 0. The list must not be empty, or at throws.
    if (++last >= std::ssize(lines)) last = 0;
    const SpawnLine& line = lines.at(last);
    return GetSurfacePoint(line.GetRandomSpawnPoint()) + Vector3::forward() * line.GroundOffset;
}

RoadObject DriverLevel::stand(poolReference& pool, Vector3 position, const Handle<quern::spriteSheet>& sheet) {
    const auto prop = pool.spawnGet<quern::pooledObject>(position);
    if (!prop) return nullptr;

    if (const auto sprite = prop->sceneObject().getComponent<quern::sprite>()) dress(*sprite, sheet);
    prop->spawn();
    prop->transform().setParent(&Road->transform());
    // Set after the parent, so that the prop stands upright however far the road has turned.
    prop->transform().setRotation({});
    // Only props that bob convert to PropBuoyancy; the others skip this.
    if (const auto bobbing = prop.as<PropBuoyancy>()) bobbing->Init(position);
    return prop;
}

// Unlike stand, it neither dresses the thing nor calls its spawn.
RoadObject DriverLevel::lay(poolReference& pool, Vector3 position) {
    const auto thing = pool.spawnGet<quern::pooledObject>(position);
    if (!thing) return nullptr;

    thing->transform().setParent(&Road->transform());
    // Points the thing's up side along +z, back to where it was dropped from, so that it lies
    // against the road's face.
    thing->transform().setRotation(Quaternion::fromTo(Vector3::up(), Vector3::forward()));
    return thing;
}

}  // namespace tovemark
