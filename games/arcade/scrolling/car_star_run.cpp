/*
 * Runs a side-scrolling drive in which a car picks up stars, jumps obstacles and passes a flag to
 * end the level. SharedBase holds the speed and the scroll amount. onFrame works out the road
 * speed, lets runSuperPower change it, advances the scroll and then has runState move things for
 * the current state. The states go intro, running, runGoal, nextLevel and back to intro; too many
 * hits lead to restart instead. Obstacles and pickups come from pools and stay in _obstacles and
 * _stars while they scroll. initializeGame must run before resetGame, which returns the car to
 * _carStart.
 */
#include "games/arcade/scrolling/car_star_run.h"

#include <fmt/format.h>

#include "app/hubs/movie_app.h"
#include "app/rewards/end_screen.h"
#include "app/rewards/stage_sequence.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/text_mesh.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/platform/log.h"
#include "engine/scene/animation.h"
#include "games/arcade/scrolling/game_scrolling_base.h"
#include "quern/core/mathr.h"
#include "quern/core/rtime.h"
#include "quern/engine/resources/resource_database.h"
#include "quern/input/input_manager.h"
#include "quern/render/sprite.h"

namespace tovemark {

using engine::Random;
using engine::Vector3;
namespace rtime = quern::rtime;
namespace mathr = quern::mathr;

namespace {

constexpr std::string_view sheet = "Game5_2";
constexpr std::string_view engineClip = "audio/motor_loop";
constexpr float introSeconds = 1;
constexpr float propBoundary = 2000;
constexpr float nextJumpShare = 0.4f;  // Of a jump that must have played before the next.
constexpr float fastestJump = 1.25f;
constexpr float jumpFade = 0.1f;  // Seconds in which a jump takes over: it must leave the road at once.
constexpr float superSpawnRate = 3.5f;
constexpr float superLanding = 1400;  // Units a second at the start of the last second, falling to 0.
constexpr float glideRate = 10;
constexpr float superDrop = 400;  // Pickups come this much lower at most while the car flies.
constexpr float spawnRatePerSpeed = 0.0015f;
constexpr float shortestSpawnGap = 2;
constexpr float longestSpawnGap = 3.7f;
constexpr int pickupsBeforeObstacle = 3;
constexpr int lifeEvery = 37;
constexpr int superEvery = 14;
constexpr int tripleEvery = 5;
constexpr float levelSpawnDelay = 2;
constexpr float landingAfterLevel = 0.1f;
constexpr std::uint8_t blinkOpacity = 100;
constexpr float popZ = -10;
constexpr float minusRise = 100;
constexpr float pitchPerSpeed = 0.001f;
constexpr float engineRise = 0.8f;
constexpr float engineFall = 0.5f;
constexpr float stopRate = 500;

engine::Vector2 knockVelocity() {
    return {Random::range(500.f, 700.f), Random::range(500.f, 1000.f)};
}

bool oneInFive() {
    return Random::range(0, 5) == 2;
}

// Empties the list as well, so the scroll loops cannot move objects that are back in their pools.
template <class List>
void despawnAll(List& list) {
    for (const auto& item : list) {
        if (item) item->deSpawn();
    }
    list.clear();
}

}  // namespace

void cargame2DstarCollect::describe(engine::TypeBuilder<cargame2DstarCollect>& type) {
    type.base<miniGame>()
        .field("SharedBase", &cargame2DstarCollect::SharedBase)
        .field("ObstacleSpawnPosition", &cargame2DstarCollect::ObstacleSpawnPosition)
        .field("StarPrefab", &cargame2DstarCollect::StarPrefab)
        .field("TripleStarPrefab", &cargame2DstarCollect::TripleStarPrefab)
        .field("SuperStarPrefab", &cargame2DstarCollect::SuperStarPrefab)
        .field("ExtraLifePrefab", &cargame2DstarCollect::ExtraLifePrefab)
        .field("StarSpawnPosition", &cargame2DstarCollect::StarSpawnPosition)
        .field("CarTransform", &cargame2DstarCollect::CarTransform)
        .field("CarOffsetTransform", &cargame2DstarCollect::CarOffsetTransform)
        .field("CarCollider", &cargame2DstarCollect::CarCollider)
        .field("PoliceCarRadius", &cargame2DstarCollect::PoliceCarRadius)
        .field("CarAnim", &cargame2DstarCollect::CarAnim)
        .field("Wheels", &cargame2DstarCollect::Wheels)
        .field("StarParticles", &cargame2DstarCollect::StarParticles)
        .field("StartingSpeed", &cargame2DstarCollect::StartingSpeed)
        .field("SpeedIncrease", &cargame2DstarCollect::SpeedIncrease)
        .field("StarSpawnFreq", &cargame2DstarCollect::StarSpawnFreq)
        .field("Goal", &cargame2DstarCollect::Goal)
        .field("GoalStart", &cargame2DstarCollect::GoalStart)
        .field("Life", &cargame2DstarCollect::Life)
        .field("PointsPerLevel", &cargame2DstarCollect::PointsPerLevel)
        .field("Plus1", &cargame2DstarCollect::Plus1)
        .field("Minus1", &cargame2DstarCollect::Minus1)
        .field("Lives", &cargame2DstarCollect::Lives)
        .field("StarsText", &cargame2DstarCollect::StarsText)
        .field("ObstacleTypes", &cargame2DstarCollect::ObstacleTypes)
        .field("JumpSpeed", &cargame2DstarCollect::JumpSpeed)
        .field("JumpSpeedScale", &cargame2DstarCollect::JumpSpeedScale)
        .field("SuperPowerTime", &cargame2DstarCollect::SuperPowerTime)
        .field("GlideOffsetY", &cargame2DstarCollect::GlideOffsetY)
        .field("EngineSource", &cargame2DstarCollect::EngineSource)
        .field("JumpSound", &cargame2DstarCollect::JumpSound)
        .field("FlyingSound", &cargame2DstarCollect::FlyingSound)
        .field("BounceObstacleSound", &cargame2DstarCollect::BounceObstacleSound)
        .field("StarSound", &cargame2DstarCollect::StarSound)
        .field("SuperStarSound", &cargame2DstarCollect::SuperStarSound);
}

void cargame2DstarCollect::onWake() {
    miniGame::onWake();
    _offset = CarOffsetTransform->localPosition();
}

void cargame2DstarCollect::initializeGame() {
    // A second pass would read _carStart from a car that may have moved since, and set the pools
    // up again.
    if (_initialized) return;
    const std::pair<quern::poolReference*, Handle<engine::SceneObject>> pickups[] = {
        {&_starRef, StarPrefab},
        {&_tripleStarRef, TripleStarPrefab},
        {&_superStarRef, SuperStarPrefab},
        {&_extraLifeRef, ExtraLifePrefab}};
    for (const auto& [pool, prefab] : pickups) {
        *pool = quern::poolReference(prefab->name());
        pool->initialize(this);
    }
    StarParticles.initialize(this);
    _obstacleRefs.clear();
    for (const auto& kind : ObstacleTypes) _obstacleRefs.emplace_back(kind->name()).initialize(this);
    Plus1.initialize(this);
    Minus1.initialize(this);
    _carStart = CarTransform->position();
    _carSprites = CarTransform->sceneObject().getComponentsInChildren<quern::sprite>(true);
    findJumps();
    _jumpState = _jump1;
    for (auto* sound : {&JumpSound, &FlyingSound, &BounceObstacleSound, &StarSound, &SuperStarSound})
        sound->initialize(this);
    _initialized = true;
}

// Looks up only what is still missing, so Jump and SetSpeed can call it freely and a state not
// found earlier gets another try.
void cargame2DstarCollect::findJumps() {
    if (!_jump1) _jump1 = CarAnim->state("jump");
    if (!_jump2) _jump2 = CarAnim->state("jump2");
}

void cargame2DstarCollect::loadGame() {
    miniGame::loadGame();
    SharedBase->SkyInset = {0, 0};
    SharedBase->loadGame();
    EngineSource->setClip(engine::Resources::load<engine::AudioClip>(engineClip));
    EngineSource->setLoop(true);
    // A failed load is logged and the game goes on; the flag lets quitGame unload only what was
    // loaded.
    _sheetLoaded = quern::resourceDatabase::singleton->loadSpriteAtlas(sheet);
    if (!_sheetLoaded) engine::logError("Couldn't find sheet Game5_2");
}

void cargame2DstarCollect::resetGame() {
    SharedBase->resetGame();
    clearGame();
    _points = _totalPoints = _hits = 0;
    StarsText->setText("0");
    _stateTimer = introSeconds;
    _state = state::intro;
    SetSpeed(StartingSpeed);
    _spawnFreq = StarSpawnFreq;
    CarTransform->setPosition(_carStart);
    Goal->setLocalPosition(GoalStart);
    Goal->sceneObject().setActive(false);  // A run left while the flag came in starts without it.
    UpdateHits();
    if (movieApp::singleton) movieApp::singleton->fadeOut();
}

engine::Routine cargame2DstarCollect::resetAfter(float delay) {
    if (delay > 0) co_await engine::seconds(delay);
    resetGame();
}

void cargame2DstarCollect::clearGame() {
    SharedBase->ClearObjects();
    despawnAll(_obstacles);
    despawnAll(_stars);
}

void cargame2DstarCollect::nextLevel() {
    // Holds spawning back: AdvanceSpawners acts at 1, so a timer left at -1 drops to -3 and has 4
    // to gain.
    _spawnTimer -= levelSpawnDelay;
    despawnAll(_obstacles);
    _state = state::intro;
    // Only the level's own count starts over; _totalPoints and _hits carry on.
    _points = 0;
    SetSpeed(SharedBase->CurrentSpeed() + SpeedIncrease);
    // Sends the car through the tail of runSuperPower: 0.1 seconds of landing without jumps, then
    // one second in which obstacles cost nothing.
    _superPowerTimer = landingAfterLevel;
    SharedBase->nextLevel();
    CarTransform->setPosition(_carStart);
    clearGame();
    Goal->setPosition(GoalStart);
    Goal->sceneObject().setActive(false);
}

void cargame2DstarCollect::quitGame() {
    miniGame::quitGame();
    clearGame();
    SharedBase->quitGame();
    EngineSource->stop();
    EngineSource->setClip(nullptr);
    if (std::exchange(_sheetLoaded, false)) quern::resourceDatabase::singleton->unloadSpriteAtlas(sheet, true);
}

void cargame2DstarCollect::setActive(bool active) {
    miniGame::setActive(active);
    SharedBase->setActive(active);
    if (active) EngineSource->play();
}

bool cargame2DstarCollect::assignPointer(quern::inputPointer2&) {
    // During the super power a finger steers the car in runSuperPower instead of making it jump.
    if (enabled() && active() && _state == state::running && _superPowerTimer <= 0) Jump();
    return false;
}

void cargame2DstarCollect::Jump() {
    findJumps();
    // A jump can be followed by another only after 40% of it has played; earlier taps are dropped,
    // not kept for later.
    if (_jumpState && _jumpState->enabled && _jumpState->normalizedTime() < nextJumpShare) return;
    JumpSound.play();
    // Two states take turns so that a second jump in mid-air can fade in from the first. The
    // queued drive then follows whichever was started.
    if (CarAnim->isPlaying("jump")) {
        _jumpState = _jump2;
        CarAnim->crossFade("jump2", jumpFade);
    } else {
        _jumpState = _jump1;
        CarAnim->crossFade("jump", jumpFade);
    }
    CarAnim->crossFadeQueued("drive");
}

void cargame2DstarCollect::RunToGoal() {
    _state = state::runGoal;
    Goal->setPosition(GoalStart);
    Goal->sceneObject().setActive(true);
}

void cargame2DstarCollect::SuperPower() {
    _superPowerTimer = SuperPowerTime;
    const Vector3 root = CarTransform->position();
    // The root takes over the height the jump had given the car, so the car does not snap down
    // when its offset goes back to rest. With the root at 100, _offset.y 20 and the car lifted to
    // 270, the root moves to 250 and the car stays at 270.
    CarTransform->setPosition({root.x, (CarOffsetTransform->position() - _offset).y, root.z});
    CarOffsetTransform->setLocalPosition(_offset);
    if (_jumpState) _jumpState->setNormalizedTime(0.99f);
    CarAnim->crossFadeQueued("drive");
    FlyingSound.play();
}

void cargame2DstarCollect::SetSpeed(float speed) {
    SharedBase->setCurrentSpeed(speed);
    findJumps();
    // Jumps play faster as the road does, up to 1.25. With JumpSpeed 0.8 and JumpSpeedScale
    // 0.0005, speed 600 gives 1.1, while 1000 would give 1.3 and is cut to 1.25.
    const float playback = std::min(JumpSpeed + speed * JumpSpeedScale, fastestJump);
    for (const auto& jump : {_jump1, _jump2}) {
        if (jump) jump->speed = playback;
    }
    for (const auto& wheel : Wheels) wheel->setSpeed(speed);
}

void cargame2DstarCollect::setCarOpacity(std::uint8_t opacity) {
    for (const auto& part : _carSprites) {
        if (part) part->setOpacity(opacity);
    }
}

void cargame2DstarCollect::onFrame() {
    miniGame::onFrame();
    const float d = rtime::delta;
    const float sd = rtime::smoothDelta;
    bool slowed = false;
    // For a second after a hit the road runs at half speed and the car blinks between full opacity
    // and 100. On the frame the timer ends, slowed stays false and full speed is back.
    if (_hitTimer > 0) {
        _hitTimer -= d;
        if (_hitTimer > 0) {
            slowed = true;
            _blinkTimer += d;
            if (_blinkTimer > BlinkInterval) {
                _blinkTimer -= BlinkInterval;
                _blinked = !_blinked;
                setCarOpacity(_blinked ? 255 : blinkOpacity);
            }
        } else {
            _hitTimer = 0;
            _blinkTimer = BlinkInterval;
            _blinked = false;
            setCarOpacity(255);
        }
    }
    // Halving and the super power's factor change this local value, not CurrentSpeed, so nothing
    // here has to undo them. In full flight the two cancel out: 600 goes to 300 and back to 600.
    float velx = SharedBase->CurrentSpeed() * (slowed ? 0.5f : 1);
    runSuperPower(d, sd, velx);
    EngineSource->setPitch(velx * pitchPerSpeed);
    // In the nextLevel and restart states the car itself moves ahead, so the road is not advanced.
    if (_state == state::intro || _state == state::running || _state == state::runGoal) {
        if (SharedBase->AdvanceX(velx, sd)) {
            for (const auto& wheel : Wheels) wheel->setSpeed(velx);
        }
    }
    runState(d, sd);
}

void cargame2DstarCollect::runSuperPower(float d, float sd, float& velx) {
    // The timer has three stretches: above 1 the car flies at double speed, from 1 to 0 it lands,
    // and from 0 down to -1 it drives normally but obstacles still cost nothing.
    if (_superPowerTimer > 0) {
        _spawnTimer += d * superSpawnRate;
        const float t = _superPowerTimer -= d;
        const Vector3 at = CarTransform->position();
        if (t <= 1) {
            // The descent gathers pace as t falls: up to 350 units a second at t 0.75 and 1050 at
            // 0.25. Road speed eases from double to normal over the same second, with 1.5 times at
            // t 0.5.
            CarTransform->setPosition({at.x, mathr::seekLinear(at.y, _carStart.y, sd * superLanding * (1 - t)), at.z});
            velx *= t + 1;
        } else {
            velx *= 2;
            // The first finger still down steers and the others are ignored; with none down the
            // car keeps its height.
            for (const auto& pointer : quern::inputManager::singleton->pointers()) {
                if (!pointer || pointer->state() == quern::inputPointer2::released) continue;
                const Vector3 finger = engine::Camera::main()->screenToWorld(Vector3(pointer->screenPosition()));
                CarTransform->setPosition({at.x, mathr::tendTo(at.y, finger.y + GlideOffsetY, sd * glideRate), at.z});
                break;
            }
        }
        if (_superPowerTimer <= 0) _superPowerTimer = 0;
    } else if (_superPowerTimer > -1) {
        _superPowerTimer -= d;
    }
}

void cargame2DstarCollect::runState(float d, float sd) {
    switch (_state) {
        case state::intro:
            _stateTimer -= sd;
            if (_stateTimer <= 0) _state = state::running;
            break;
        case state::running:
            EngineSource->setVolume(mathr::seekLinear(EngineSource->volume(), 1, sd * engineRise));
            AdvanceSpawners(d);
            ScrollObjects(SharedBase->ScrollAmount(), true);
            break;
        case state::runGoal: {
            // No spawner is advanced in this state, so nothing new follows while the flag rolls
            // in. The level counts as done once the flag passes x 0.
            const Vector3 flag = Goal->position();
            Goal->setPosition({flag.x - SharedBase->ScrollAmount(), flag.y, flag.z});
            ScrollObjects(SharedBase->ScrollAmount(), true);
            if (Goal->position().x < 0) _state = state::nextLevel;
            break;
        }
        case state::nextLevel: {
            // Now the car drives off to the right by the scroll amount while the objects stay put,
            // until it passes the x where things spawn.
            const Vector3 car = CarTransform->position();
            CarTransform->setPosition({car.x + SharedBase->ScrollAmount(), car.y, car.z});
            EngineSource->setVolume(mathr::seekLinear(EngineSource->volume(), 0, sd * engineFall));
            if (CarTransform->position().x > SharedBase->SpawnPosition.x) {
                stageSequence::singleton->show(this, SharedBase->LevelIndex() + 1);
                setEnabled(false);
            }
            break;
        }
        case state::restart: {
            const Vector3 car = CarTransform->position();
            CarTransform->setPosition({car.x + sd * SharedBase->CurrentSpeed(), car.y, car.z});
            for (const auto& wheel : Wheels) wheel->setSpeed(SharedBase->CurrentSpeed());
            // Speed is brought down at 500 units a second per second, and the end screen waits
            // until the car has stopped.
            if (SharedBase->SeekSpeed(0, sd * stopRate)) {
                endScreen::singleton->show(_totalPoints, this, true, 0);
                setEnabled(false);
                _state = state::running;
            }
            break;
        }
    }
}

void cargame2DstarCollect::AdvanceSpawners(float rd) {
    SharedBase->AdvanceSpawners(rd);
    // Spawns keep pace with the road: at speed 1000 the factor is 1.5, so a frequency of 1 adds
    // 1.5 a second. A spawn then takes 2 to 3.7 off, which makes the gap about 1.3 to 2.5 seconds.
    _spawnTimer += _spawnFreq * rd * (SharedBase->CurrentSpeed() * spawnRatePerSpeed);
    if (_spawnTimer < 1) return;
    _spawnTimer -= Random::range(shortestSpawnGap, longestSpawnGap);
    const auto obstacle = [this] {
        if (const auto spawned = SpawnObstacle(ObstacleSpawnPosition)) _obstacles.push_back(spawned);
    };
    // Left at 0, the counter allows two pickup turns before the next obstacle turn, at 1 it allows
    // one, and at 2 the next turn is an obstacle again.
    if (++_spawnObstacleCounter < pickupsBeforeObstacle) {
        SpawnPickup();
        if (oneInFive()) obstacle();
    } else {
        obstacle();
        _spawnObstacleCounter = Random::range(0, 3);
        if (oneInFive()) SpawnPickup();
    }
}

Handle<Game5Obstacle> cargame2DstarCollect::SpawnObstacle(Vector3 pos) {
    if (_obstacleRefs.empty()) return nullptr;
    if (++_obstacleIndex >= std::ssize(_obstacleRefs)) _obstacleIndex = 0;
    return _obstacleRefs[_obstacleIndex].spawnGet<Game5Obstacle>(pos);  // None from a pool that has nothing left.
}

void cargame2DstarCollect::SpawnPickup() {
    Vector3 at = StarSpawnPosition;
    // A flying car moves up and down, so pickups are spread over as much as 400 units below their
    // usual height.
    if (_superPowerTimer > 0) at.y -= Random::range(0.f, superDrop);
    const int n = ++_pickupCounter;
    // The rarest kind is tested first, as a count can match several: 70 fits 14 and 5 and gives a
    // super star, 185 fits 37 and 5 and gives a life.
    quern::poolReference& pool = n % lifeEvery == 0     ? _extraLifeRef
                                 : n % superEvery == 0  ? _superStarRef
                                 : n % tripleEvery == 0 ? _tripleStarRef
                                                        : _starRef;
    if (const auto pickup = pool.spawnGet<Game5Pickup>(at)) _stars.push_back(pickup);
}

void cargame2DstarCollect::ScrollObjects(float xamount, bool collide) {
    SharedBase->ScrollObjects(xamount, propBoundary);
    scrollObstacles(xamount, collide);
    scrollPickups(xamount, collide);
}

void cargame2DstarCollect::scrollObstacles(float xamount, bool collide) {
    const float boundary = -SharedBase->SpawnPosition.x;
    // The index moves on only when the entry stays, because erase slides the next one into its
    // place.
    for (std::size_t i = 0; i < _obstacles.size();) {
        const Handle<Game5Obstacle> obstacle = _obstacles[i];
        if (!obstacle->active()) {  // Taken back by its pool.
            _obstacles.erase(_obstacles.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        engine::Transform& place = obstacle->transform();
        Vector3 at = place.localPosition();
        at.x -= xamount;
        place.setLocalPosition(at);
        if (at.x < boundary) {
            obstacle->deSpawn();
            _obstacles.erase(_obstacles.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const Vector3 position = place.position();
        // An obstacle level with or behind the car's root can no longer hit it.
        if (!collide || position.x <= CarTransform->position().x) {
            ++i;
            continue;
        }
        // Measures from the nearest point of the car's bounds and compares squares: with a radius
        // of 30, an obstacle 20 units away gives 400 against 900 and is hit.
        const Vector3 c = CarCollider->closestPointOnBounds(position);
        if ((c - position).lengthSquared() >= obstacle->RadiusSquared()) {
            ++i;
            continue;
        }
        // A struck obstacle leaves the list whatever the penalty, so it cannot hit twice and stops
        // scrolling with the road.
        obstacle->Hit(knockVelocity());
        _obstacles.erase(_obstacles.begin() + static_cast<std::ptrdiff_t>(i));
        // During the super power, the second after it and the flag run, the car knocks obstacles
        // away but loses nothing.
        if (_superPowerTimer > -1 || _state == state::runGoal) continue;
        Minus1.spawn(Vector3{c.x, c.y + minusRise, c.z + popZ});
        BounceObstacleSound.play(c);
        _hitTimer = 1;
        ++_hits;
        UpdateHits();
        if (_hits > Life) _state = state::restart;
        // Only points won in this level can be lost: at 0 the total from earlier levels stays as
        // it is.
        if (_points > 0) {
            --_points;
            --_totalPoints;
            UpdatePoints();
        }
    }
}

void cargame2DstarCollect::scrollPickups(float xamount, bool collide) {
    const float boundary = -SharedBase->SpawnPosition.x;
    for (std::size_t i = 0; i < _stars.size();) {
        // Copied, because the pickup is still used after its entry has been erased.
        const Handle<Game5Pickup> pickup = _stars[i];
        if (!pickup->active()) {
            _stars.erase(_stars.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        engine::Transform& place = pickup->transform();
        Vector3 at = place.localPosition();
        at.x -= xamount;
        place.setLocalPosition(at);
        const Vector3 position = place.position();
        const bool gone = at.x < boundary;
        const bool taken = !gone && collide &&
                           (CarCollider->closestPointOnBounds(position) - position).lengthSquared() <
                               PoliceCarRadius * PoliceCarRadius;
        if (!gone && !taken) {
            ++i;
            continue;
        }
        pickup->deSpawn();
        _stars.erase(_stars.begin() + static_cast<std::ptrdiff_t>(i));
        if (!taken) continue;
        StarParticles.spawn(position + Vector3{0, 0, popZ});
        takePickup(*pickup);
        // A triple star can step over the target, as with 19 + 3 against 20, hence the >=. Pickups
        // taken in runGoal still count but do not send the flag back to its start.
        if (_state == state::running && _points >= PointsPerLevel) RunToGoal();
    }
}

void cargame2DstarCollect::takePickup(const Game5Pickup& pickup) {
    const Vector3 at = pickup.transform().position() + Vector3{0, 0, popZ};
    switch (pickup.Pickup) {
        case Game5Pickup::PickupType::Normal:
            Plus1.spawn(at);
            ++_points;
            ++_totalPoints;
            UpdatePoints();
            StarSound.play();
            break;
        case Game5Pickup::PickupType::Triple:
            for (const Vector3 step : {Vector3{0, 50, 0}, Vector3{50, 0, 0}, Vector3{-40, 0, 0}})
                Plus1.spawn(at + step);
            _points += 3;
            _totalPoints += 3;
            UpdatePoints();
            SuperStarSound.play();
            break;
        case Game5Pickup::PickupType::Super:
            SuperPower();
            SuperStarSound.play();
            break;
        case Game5Pickup::PickupType::Life:
            if (_hits > 0) --_hits;
            UpdateHits();
            SuperStarSound.play();
            break;
    }
}

void cargame2DstarCollect::UpdateHits() {
    // Life is lowered to the number of icons if there are fewer. With Life 3 and at least four
    // icons, icons 0 to 3 show at no hits and only icon 0 after three; it goes with the fourth
    // hit, the one that ends the run.
    Life = std::min(Life, static_cast<int>(Lives.size()));
    for (int i = 0; i < std::ssize(Lives); ++i) Lives[i]->setActive(i <= Life - _hits);
}

void cargame2DstarCollect::UpdatePoints() {
    StarsText->setText(fmt::format("{}", _totalPoints));
}

}  // namespace tovemark
