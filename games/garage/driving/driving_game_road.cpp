// What `DrivingGame` puts on the road, and what happens when the car meets it.

#include <cmath>

#include "engine/graphics/sprite_renderer.h"
#include "engine/math/random.h"
#include "games/garage/driving/driving_game.h"
#include "games/garage/driving/driving_ui.h"
#include "games/garage/driving/road_actors.h"
#include "games/garage/driving/windscreen_dirt.h"
#include "quern/engine/extensions/transform_extensions.h"

namespace tovemark {

namespace rtime = quern::rtime;
using engine::Vector3;

namespace {

constexpr float propsEndAtZ = -10;
constexpr float itemsEndAtZ = -17;
// Props lower than this keep the rotation they have.
constexpr float propsFaceCameraFromY = 17;

// How far in front of the camera stars are caught, and obstacles hit.
constexpr float bonnetDistance = 0.8f;
constexpr float bumperDistance = 1.8f;

constexpr float longestBirdHeadStart = 8;  ///< Seconds.
constexpr float splashPauseSeconds = 0.85f;
constexpr float windscreenHalfWidth = 0.8f;
constexpr float wipingRate = 0.3f;
constexpr float dryingRate = 0.01f;

/// Adds to what is gathered, and takes one interval out of it when there is enough.
bool isDue(float& gathered, float amount, float interval) {
    // At most one interval is taken out per call and the rest is kept, so spacing stays even over
    // uneven frames. With 0.5 gathered, 0.3 added and an interval of 0.6, it is due and 0.2
    // remains.
    gathered += amount;
    if (gathered < interval) return false;
    gathered -= interval;
    return true;
}

void add(RoadObjects& list, const RoadObject& spawned) {
    // No empty handle may enter a list, since the loops and tests below dereference the entries
    // unchecked.
    if (spawned) list.push_back(spawned);
}

/// Despawns and forgets the entries that `isDone` picks.
template <class List, class Test>
void despawnIf(List& list, Test isDone) {
    // Each entry is tested once, so a test may have effects of its own, as those for stars and
    // wiping do. The list must not be changed from inside it.
    std::erase_if(list, [&](const auto& entry) {
        if (!isDone(*entry)) return false;
        entry->deSpawn();
        return true;
    });
}

template <class List>
void despawnAll(List& list) {
    despawnIf(list, [](const auto&) { return true; });
}

}  // namespace

void DrivingGame::spawnProps(float distance) {
    // The level's scale stretches the distance: at 2, a prop comes every 0.3 of road instead of
    // every 0.6.
    if (!isDue(_spawnTimer, distance * _currentLevel->SpawnRateScale, SpawnInterval)) return;
    add(_spawnedObjects, _currentLevel->SpawnProp(_propPool, _propBobPool));
}

void DrivingGame::spawnObstacles(float distance) {
    DriverLevel& level = *_currentLevel;
    const bool hasOwnPool = level.PropPoolCollidable.isInitialized();
    // A level with no kind of obstacle stops here and gathers no distance. Otherwise its own pool
    // goes before puddles, and puddles before the sprite sheet.
    if (!hasOwnPool && !level.SpawnsPuddles && !level.SpriteSheetCollidable) return;
    if (!isDue(_puddleSpawnTimer, distance, level.PuddleSpawnInterval)) return;

    if (hasOwnPool) {
        add(_spawnedPuddles, level.SpawnCollidable(level.PropPoolCollidable));
    } else if (level.SpawnsPuddles) {
        add(_spawnedPuddles, level.SpawnPuddle(_puddlePool));
    } else {
        add(_spawnedPuddles, level.SpawnCollidable(_propCollidablePool));
    }
}

void DrivingGame::spawnStars(float distance) {
    if (isDue(_starSpawnTimer, distance, StarSpawnInterval)) add(_stars, _currentLevel->SpawnItem(_starPool));
}

void DrivingGame::spawnBirds() {
    if (!_currentLevel->SpawnsBirds || !isDue(_birdSpawnTimer, rtime::realDelta, _birdSpawnInterval)) return;
    // Replaces the remainder that isDue left. With an interval of 29, the next bird comes 21 to 29
    // seconds later.
    _birdSpawnTimer = engine::Random::range(0.f, longestBirdHeadStart);
    if (const auto bird = _birdPool.spawnGet<Bird>(BirdSpawnPos)) {
        // Droppings must come from this pool, because ClearObjects empties it to remove those
        // still falling.
        bird->Poop = _shitPool;
        bird->EndX = -BirdSpawnPos.x;
    }
}

void DrivingGame::onLateFrame() {
    passProps();
    catchStars();
    hitObstacles();
    if (_won) faceCamera(GarageSprite->transform());
}

void DrivingGame::faceCamera(engine::Transform& thing) const {
    // Without the height difference the thing turns about the vertical only, and stays upright
    // however high it is.
    thing.setRotation(engine::Quaternion::lookRotation((thing.position() - CameraTransform->position()).withY(0)));
}

void DrivingGame::passProps() {
    despawnIf(_spawnedObjects, [](const auto& prop) { return prop.position3().z < propsEndAtZ; });
    for (const RoadObject& prop : _spawnedObjects) {
        if (prop->position3().y >= propsFaceCameraFromY) faceCamera(prop->transform());
    }
}

void DrivingGame::catchStars() {
    const Vector3 bonnet = CameraTransform->position() + CameraTransform->forward() * bonnetDistance;
    despawnIf(_stars, [&](const auto& star) {
        const Vector3 place = star.position3();
        if (place.z < itemsEndAtZ) return true;
        // Both sides are squared, which saves a root: a reach of 1.3 is compared as 1.69.
        if ((place - bonnet).lengthSquared() > PickupDist * PickupDist) return false;

        StarParticles.spawn(place + Vector3::forward());
        _starSound.play(place + Vector3::forward());
        // Equality makes the step from 19 to 20 call Win, while stars caught beyond that only add
        // to the score.
        if (++_score == starsToWin) Win();
        return true;
    });
}

void DrivingGame::hitObstacles() {
    despawnIf(_spawnedPuddles, [](const auto& obstacle) { return obstacle.position3().z < itemsEndAtZ; });

    const DriverLevel& level = *_currentLevel;
    // Follows the choice in spawnObstacles: puddles keep their rotation, and obstacles from either
    // collidable pool are set upright in each pass, also after a win.
    const bool standUpright = level.PropPoolCollidable.isInitialized() || !level.SpawnsPuddles;
    const Vector3 bumper = CameraTransform->position() + CameraTransform->forward() * bumperDistance;
    for (const RoadObject& obstacle : _spawnedPuddles) {
        if (standUpright) obstacle->transform().setRotation({});
        // After a hit the pause holds from when cleanWindscreen moves the timer above 0 until it
        // passes 0.85 and returns to -1.
        if (_won || _splashTimer > 0) continue;
        if (distance(obstacle->position3() + Vector3::up(), bumper) <= level.HitDist) splash();
    }
}

void DrivingGame::splash() {
    // Started before the pool is asked, so the pause also follows a hit for which no mud could be
    // had. The star is lost later, in land.
    _splashTimer = 0;
    const auto mud = _currentLevel->MudSplashPool.GetObject<MudSplash>();
    if (!mud) return;
    quern::plinthExtensions::setParentOffset(mud->transform(), CameraTransform, CameraTransform->forward());
    mud->spawn();
}

bool DrivingGame::MudSplashed(MudSplash& splash) {
    return land(splash, _splashes);
}

bool DrivingGame::ShitDropped(BirdShit& dropping) {
    return land(dropping, _shits);
}

bool DrivingGame::land(WindscreenDirt& dirt, DirtList& list) {
    // Only the sideways distance counts: with the camera at x 1, dirt at 1.7 hits and dirt at 2
    // misses. A miss costs nothing and enters no list.
    if (std::abs(dirt.position3().x - CameraTransform->position().x) > windscreenHalfWidth) return false;
    list.emplace_back(&dirt);
    dirt.transform().setParent(CameraTransform);
    _mudSound.play();
    // A score of 0 stays 0.
    _score = std::max(_score - 1, 0);
    return true;
}

void DrivingGame::cleanWindscreen() {
    // Dirt goes without the wipers too, but thirty times slower: 0.01 a second against 0.3.
    const float amount = (Ui->IsUsingWhipers() ? wipingRate : dryingRate) * rtime::delta;
    for (DirtList* list : {&_shits, &_splashes}) {
        despawnIf(*list, [amount](WindscreenDirt& dirt) { return dirt.Whipe(amount); });
    }

    if (_splashTimer >= 0) _splashTimer += rtime::realDelta;
    if (_splashTimer > splashPauseSeconds) _splashTimer = -1;
}

void DrivingGame::ClearObjects() {
    for (DirtList* list : {&_shits, &_splashes}) despawnAll(*list);
    for (RoadObjects* list : {&_spawnedObjects, &_spawnedPuddles, &_stars}) despawnAll(*list);

    // What is in flight is in no list.
    _birdPool.DespawnAll();
    _shitPool.DespawnAll();
    // There may be no level here, unlike in the spawning methods, which need one.
    if (_currentLevel) _currentLevel->MudSplashPool.DespawnAll();
    for (quern::poolReference& rockets : Fireworks) rockets.DespawnAll();

    // Taken back under the game's own transform, so that it no longer depends on the parent it was
    // last given.
    GarageSprite->transform().setParent(&transform());
    GarageSprite->sceneObject().setActive(false);
}

}  // namespace tovemark
