/*
 * Runs a cannon game in which the player drags a puller back, lets go, and scores by how far the
 * crow flies. Frames go by state: aiming turns the drag into a direction and a power, shooting
 * springs the rod home and launches, and flying repeats one step until the crow hardly moves
 * forward. The crow keeps near one x while the cannon, scenery, trampolines and obstacles scroll
 * past it, so forward flight is a negative x velocity. A landing with lives left shows the stage
 * screen; without, the recorded distances are averaged into the run's score.
 */
#include "games/arcade/scrolling/crow_canon_game.h"

#include <fmt/format.h>

#include <cmath>
#include <numeric>
#include <stdexcept>

#include "app/components/app_utils.h"
#include "app/rewards/end_screen.h"
#include "app/rewards/stage_sequence.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/text_mesh.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "engine/scene/animation.h"
#include "games/arcade/scrolling/game_scrolling_base.h"
#include "quern/audio/audio_math.h"
#include "quern/core/ease_math.h"
#include "quern/core/mathr.h"
#include "quern/core/rtime.h"
#include "quern/engine/resources/resource_database.h"
#include "quern/engine/sprites/sprite_database.h"
#include "quern/geometry/radians2.h"
#include "quern/render/sprite_animated_edit.h"
#include "quern/render/sprite_edit.h"

namespace tovemark {

using engine::Quaternion;
using engine::Random;
using engine::Vector2;
using engine::Vector3;
namespace rtime = quern::rtime;
namespace mathr = quern::mathr;

namespace {

constexpr std::string_view sheet = "Game7";
constexpr std::string_view pullClip = "audio/ladda";
constexpr float hintSeconds = 4;
constexpr float behindPivot = 0.5f;  // Of the pull's direction: within 60 degrees of straight back.
constexpr float firingPower = 0.1f;
constexpr float springRate = 40;
constexpr float springDone = 0.1f;
constexpr float seatedShare = 0.9f;  // Of the launch, before the crow leaves its seat.
constexpr float shakeSize = 60;
constexpr float trailSeconds = 2;
constexpr float trailRate = 40;
constexpr float trailWidth = 60;
// The local x at which the crow's drift away from the cannon ends.
constexpr float crowRestX = -350;
constexpr float crowDrift = 200;
constexpr float crashSpeed = 800;
constexpr float panicSpeed = 400;
constexpr float panicSeconds = 0.4f;
constexpr Vector3 dustOffset{110, -50, 0};
constexpr float dustWidth = 100;
constexpr float stopSpeed = 20;
constexpr float distanceScale = 0.01f;
constexpr float cameraLift = 200;
constexpr float cameraShare = 0.8f;
constexpr float trampolineZ = -8;
constexpr float shortestTrampolineGap = 2900;
constexpr float longestTrampolineGap = 4200;
// A reach of 50 units, squared because it is compared with a squared distance.
constexpr float trampolineReachSqr = 2500;
// Negative is forward here, so this is a least forward speed of 400.
constexpr float trampolineThrowX = -400;
constexpr float trampolineThrowY = 1000;
constexpr float obstacleClearance = 600;  // An obstacle keeps this far from the next trampoline.
constexpr float shortestObstacleGap = 1500;
constexpr float longestObstacleGap = 3000;
// As it multiplies a square, the reach itself is about 3.16 radii: a radius of 50 gives a hit
// within some 158 units.
constexpr float obstacleReach = 10;  // Times an obstacle's radius squared.
constexpr float flapSeconds = 2;
constexpr float highestFlap = 700;
constexpr float flapLift = 300;

// Throws a struck obstacle up and to the right, the way the crow is heading.
Vector2 knockVelocity() {
    return {Random::range(500.f, 700.f), Random::range(500.f, 1000.f)};
}

/// The turn about z that points +y along a direction.
Quaternion pointingUp(Vector2 direction) {
    // Measured from +y, hence x before y in the arctangent: (0, 1) gives 0 degrees and (1, 0)
    // gives -90.
    return Quaternion::fromEuler(0, 0, -std::atan2(direction.x, direction.y) * quern::radians2::degreesPerRadian);
}

}  // namespace

// The strings are separate from the C++ identifiers, so renaming a member does not rename its
// entry.
void crowCanonGame::describe(engine::TypeBuilder<crowCanonGame>& type) {
    type.base<miniGame>()
        .field("SharedBase", &crowCanonGame::SharedBase)
        .field("Objs", &crowCanonGame::Objs)
        .field("LifeObjects", &crowCanonGame::LifeObjects)
        .field("CanonRoot", &crowCanonGame::CanonRoot)
        .field("CanonAnimator", &crowCanonGame::CanonAnimator)
        .field("CanonAim", &crowCanonGame::CanonAim)
        .field("CanonRod", &crowCanonGame::CanonRod)
        .field("CanonPuller", &crowCanonGame::CanonPuller)
        .field("CanonShake", &crowCanonGame::CanonShake)
        .field("CrowHead", &crowCanonGame::CrowHead)
        .field("CanonCrowAnchor", &crowCanonGame::CanonCrowAnchor)
        .field("CrowRoot", &crowCanonGame::CrowRoot)
        .field("CrowAnimator", &crowCanonGame::CrowAnimator)
        .field("Gravity", &crowCanonGame::Gravity)
        .field("MaxLaunchPower", &crowCanonGame::MaxLaunchPower)
        .field("BounceRestitution", &crowCanonGame::BounceRestitution)
        .field("ObstacleReduction", &crowCanonGame::ObstacleReduction)
        .field("CameraMan", &crowCanonGame::CameraMan)
        .field("smoke_effect", &crowCanonGame::smoke_effect)
        .field("TrampolinePool", &crowCanonGame::TrampolinePool)
        .field("ObstacleTypes", &crowCanonGame::ObstacleTypes)
        .field("UiSprites", &crowCanonGame::UiSprites)
        .field("DistanceText", &crowCanonGame::DistanceText)
        .field("Arrow", &crowCanonGame::Arrow)
        .field("ObstacleSpawnPosition", &crowCanonGame::ObstacleSpawnPosition)
        .field("FlyPower", &crowCanonGame::FlyPower)
        .field("DragSource", &crowCanonGame::DragSource)
        .field("BounceObstacleSound", &crowCanonGame::BounceObstacleSound)
        .field("BounceSound", &crowCanonGame::BounceSound)
        .field("BounceTrampolineSound", &crowCanonGame::BounceTrampolineSound)
        .field("FlaxSound", &crowCanonGame::FlaxSound)
        .field("KraxSound", &crowCanonGame::KraxSound)
        .field("CannonFireSound", &crowCanonGame::CannonFireSound)
        .field("LevelBoundary", &crowCanonGame::LevelBoundary)
        .field("smoke_trail", &crowCanonGame::smoke_trail)
        .field("SkyBackground", &crowCanonGame::SkyBackground);
}

void crowCanonGame::initializeGame() {
    TrampolinePool.initialize(this);
    // The rod's rest position, read before any pull moves it. Rod travel, shot power and the
    // crow's panic are all measured as shares of this length.
    _canonRodOffset = CanonRod->localPosition().x;
    // 270 degrees is the same turn as the -90 that pointingUp gives for (1, 0), a pull from
    // straight behind.
    CanonAim->setLocalRotation(Quaternion::fromEuler(0, 0, 270));
    // Emptied first, so that initializing again does not list the kinds twice.
    _obstacleRefs.clear();
    for (const auto& kind : ObstacleTypes) _obstacleRefs.emplace_back(kind->name()).initialize(this);
    for (auto* sound :
         {&BounceObstacleSound, &BounceSound, &BounceTrampolineSound, &FlaxSound, &KraxSound, &CannonFireSound})
        sound->initialize(this);
}

void crowCanonGame::loadGame() {
    miniGame::loadGame();
    SharedBase->SkyInset = {0, 0};
    SharedBase->loadGame();
    SharedBase->setActive(true);
    Objs->setActive(true);
    // The atlas is loaded before any sprite is looked up. A failure is logged and loading goes on;
    // the flag then keeps unloadGame from releasing an atlas that never came in.
    _sheetLoaded = quern::resourceDatabase::singleton->loadSpriteAtlas(sheet);
    if (!_sheetLoaded) engine::logError("Couldn't find sheet Game7");
    _staticFrame = quern::spriteDatabase::singleton->findSprite("studsmatta_01");
    _bounceFrame = quern::spriteDatabase::singleton->findSprite("studsmatta_02");
    for (const auto& edit : UiSprites) edit->Initialize();
    initializeSprites();
    DragSource->setClip(engine::Resources::load<engine::AudioClip>(pullClip));
    // The pull sound starts silent; pull raises its loudness with the movement of the rod.
    DragSource->setVolume(0);
    DragSource->setLoop(true);
    if (AutoLoad) resetGame();
}

void crowCanonGame::unloadGame() {
    miniGame::unloadGame();
    // Trampolines were handed the two frames, so they are put away before the pointers are
    // dropped.
    clearObjects();
    _staticFrame = _bounceFrame = nullptr;
    DragSource->stop();
    DragSource->setClip(nullptr);
    // The exchange clears the flag as it reads it, so a second call does not unload the atlas
    // again.
    if (std::exchange(_sheetLoaded, false) && !quern::resourceDatabase::singleton->unloadSpriteAtlas(sheet, true))
        engine::logWarning("UNABLE to unload Game7 atlas.");
    // This ends in clearObjects, which switches the shared scenery on, so the scenery is switched
    // off after it.
    resetThings();
    SharedBase->quitGame();
    SharedBase->setActive(false);
}

void crowCanonGame::quitLevel() {
    throw std::logic_error("The crow cannon has no level to quit");
}

void crowCanonGame::resetGame() {
    _state = state::Aiming;
    _dragPointer = nullptr;
    clearObjects();
    SharedBase->resetGame();
    SharedBase->setActive(true);
    clearDistance();
    _distances.clear();
    DistanceText->sceneObject().setActive(true);
    for (const auto& icon : LifeObjects) icon->setActive(true);
    // One life for each icon. fireCanon uses the count as an index into the icons, so it must not
    // exceed their number.
    _life = static_cast<int>(LifeObjects.size());
    reload();
}

// A delay of zero or less skips the wait.
engine::Routine crowCanonGame::resetAfter(float delay) {
    if (delay > 0) co_await engine::seconds(delay);
    resetGame();
}

// Readies the cannon for another shot. Lives and the distances already recorded stay as they are,
// which lets a run stretch over several shots; resetGame is what clears those.
void crowCanonGame::reload() {
    clearObjects();
    setPanic(0);
    CrowAnimator->play("crow_fly");
    CrowAnimator->stop();
    _state = state::Aiming;
    CrowRoot->setParent(CanonCrowAnchor, false);
    CrowRoot->setLocalPosition({});
    CrowRoot->setLocalRotation(Quaternion::identity());
    // shoot takes a timer above 0 to mean that the crow is already launched. A remainder from an
    // interrupted shot would skip the rod's return and fireCanon.
    _canonShootTimer = 0;
    // The flight pushed the cannon away with the scenery, so it has to be brought back.
    CanonRoot->setPosition(_canonStart);
    CameraMan->setLocalPosition({});
    clearDistance();
    Arrow->sceneObject().setActive(false);
    _arrowTimer = 0;
    SkyBackground->setActive(true);
}

void crowCanonGame::nextLevel() {
    SharedBase->nextLevel();
    reload();
}

void crowCanonGame::continueGame() {
    miniGame::continueGame();
    _state = state::Aiming;
}

void crowCanonGame::clearGame() {
    clearObjects();
    resetThings();
}

// Puts away what a flight has spawned. It also switches the shared scenery on, so a caller that
// wants it hidden must do that afterwards.
void crowCanonGame::clearObjects() {
    SharedBase->ClearObjects();
    SharedBase->setActive(true);
    for (const auto& trampoline : _trampolines) trampoline->setActive(false);
    _trampolines.clear();
    // Clearing can come before initializeGame has set up the pool.
    if (TrampolinePool.isInitialized()) TrampolinePool.DespawnAndUnReserveAll();
    for (const auto& obstacle : _obstacles) obstacle->deSpawn();
    _obstacles.clear();
}

// Centres the camera rig in x and y but keeps its depth.
void crowCanonGame::resetThings() {
    const Vector3 rig = CameraMan->localPosition();
    CameraMan->setLocalPosition({0, 0, rig.z});
    clearObjects();
}

void crowCanonGame::setActive(bool active) {
    if (!active) {
        Objs->setActive(false);
        resetThings();
    }
    // Must follow resetThings, which would otherwise leave the scenery switched on while the game
    // is being deactivated.
    SharedBase->setActive(active);
    if (active) {
        stopPulling();
        setEnabled(true);
    }
    miniGame::setActive(active);
}

void crowCanonGame::onEnable() {
    miniGame::onEnable();
    Objs->setActive(true);
    DistanceText->sceneObject().setActive(true);
}

void crowCanonGame::onDisable() {
    Objs->setActive(false);
    clearObjects();
    DistanceText->sceneObject().setActive(false);
}

void crowCanonGame::stopPulling() {
    DragSource->stop();
    DragSource->setVolume(0);
    DragSource->setPitch(1);
}

void crowCanonGame::setDistanceText() {
    DistanceText->setText(fmt::format("{}", mathr::ceilInt(_distanceTraveled)));
}

void crowCanonGame::clearDistance() {
    _distanceTraveled = 0;
    DistanceText->setText("0");  // Any distance rounds up to at least 1.
}

void crowCanonGame::setPanic(float percent) {
    _panicPercent = percent;
    updatePanic();
}

// Picks the frame of the head's animation that matches the panic. With 8 frames, 0.5 gives frame
// 4, while 1 rounds to 8 and is held to the last frame, 7. Without an animation nothing changes.
void crowCanonGame::updatePanic() {
    const auto& animation = CrowHead->CurrentAnimation();
    if (!animation || animation->frameCount() <= 0) return;
    const int frames = animation->frameCount();
    CrowHead->setFrame(std::clamp(mathr::roundInt(_panicPercent * static_cast<float>(frames)), 0, frames - 1));
}

float crowCanonGame::rodPos() const {
    return CanonRod->localPosition().x;
}

// Keeps the rod between 0, fully drawn, and its rest position. The face follows if asked: with a
// rest of 100, a rod at 75 gives a panic of 0.25.
void crowCanonGame::setRodPos(float val, bool updateFace) {
    CanonRod->setLocalPosition({std::clamp(val, 0.f, _canonRodOffset), 0, 0});
    if (updateFace && _canonRodOffset > 0) setPanic(1 - val / _canonRodOffset);
}

bool crowCanonGame::hitPuller(Vector2 worldPos) const {
    return (CanonPuller->position().xy() - worldPos).lengthSquared() <= PullerRadiusSqr;
}

void crowCanonGame::crash() {
    CrowAnimator->play("crow_crash");
    CrowAnimator->crossFadeQueued("crow_fly");
}

// Starts the shot, but the crow stays seated until shoot has brought the rod home and calls
// fireCanon.
void crowCanonGame::animateCanon() {
    CanonAnimator->play("Take 001");
    _state = state::Shooting;
}

// Claims a pointer just when it grabs the puller while aiming. In flight a touch flaps the wings
// and is not kept, so the result is false even when the flap happens.
bool crowCanonGame::assignPointer(quern::inputPointer2& pointer) {
    if (_state == state::Aiming) {
        if (!hitPuller(appUtils::worldPoint(pointer))) return false;
        _dragPointer = &pointer;
        pointer.setState(quern::inputPointer2::dragging);
        return true;
    }
    if (_state != state::Flying) return false;
    // A flap needs the pause since the last one to be over and the crow no more than 700 above the
    // floor.
    if (_flyTimer <= 0 && CrowRoot->position().y - FloorY <= highestFlap) {
        _flyTimer = flapSeconds;
        // The forward push counts in full from a speed of 20 and shrinks below that.
        const float s = mathr::saturate(_crowVelocity.length() * 0.05f);
        // Sets a least climb instead of adding to it: a fall of -600 becomes 300, while a climb of
        // 500 stays.
        _crowVelocity.y = std::max(_crowVelocity.y, flapLift);
        _crowVelocity.x += s * FlyPower.x;
        CrowAnimator->play("crow_flax");
        CrowAnimator->crossFadeQueued("crow_fly");
        FlaxSound.play();
    }
    return false;
}

void crowCanonGame::onFrame() {
    miniGame::onFrame();
    const float d = rtime::delta;
    const float sd = rtime::smoothDelta;
    switch (_state) {
        case state::Aiming: return aim(d, sd);
        case state::Shooting: return shoot(d, sd);
        case state::Flying:
            if (_flyTimer > 0) _flyTimer -= d;
            return step(1);
        case state::Landed: return;
    }
}

// Without a pointer it counts towards the hint arrow; with one it follows the drag, and on release
// either fires or drops the shot.
void crowCanonGame::aim(float d, float sd) {
    if (!_dragPointer) {
        if (Arrow->sceneObject().activeSelf()) return;
        _arrowTimer += d;
        if (_arrowTimer > hintSeconds) {
            const Vector3 knob = CanonPuller->position();
            // The arrow goes to the puller but keeps its own depth.
            Arrow->setPosition({knob.x, knob.y, Arrow->position().z});
            Arrow->sceneObject().setActive(true);
        }
        return;
    }
    if (_dragPointer->state() != quern::inputPointer2::dragging) {
        _dragPointer = nullptr;
        // A pull of a tenth of the rod's travel or less does not fire.
        if (_shootPower > firingPower) {
            animateCanon();
        } else {
            _shootPower = 0;
        }
        DragSource->stop();
        return;
    }
    if (_arrowTimer > 0) {
        _arrowTimer = 0;
        Arrow->sceneObject().setActive(false);
    }
    pull(appUtils::worldPoint(*_dragPointer), sd);
    // The barrel eases towards the pull's direction. The shot itself uses _shootDirection, so a
    // quick release fires where the finger was, even if the barrel lags.
    CanonAim->setLocalRotation(engine::slerp(CanonAim->localRotation(), _lastPullRotation, sd * RotationSpeed));
}

// Turns the finger's place into direction, power, rod position and sound. With a travel of 100, a
// finger 25 behind the knob gives a power of 0.25 and a rod at 75; beyond 100 the power stays at
// 1.
void crowCanonGame::pull(Vector2 p, float sd) {
    const Vector2 n = (CanonAim->position().xy() - p).normalized();
    _shootDirection = Vector3(-n);
    if (n.x < behindPivot) return;  // Ahead of the pivot the shot follows the finger, and the barrel stays.
    _lastPullRotation = pointingUp(n);
    const Vector3 knob = CanonPuller->position();
    // A finger level with the knob or ahead of it is no pull, so power and sound go to nothing and
    // the rod goes home.
    if (p.x >= knob.x) {
        _shootPower = 0;
        setRodPos(_canonRodOffset, true);
        return stopPulling();
    }
    const float length = std::clamp((knob.xy() - p).length(), 0.f, _canonRodOffset);
    const float old = _shootPower;
    _shootPower = _canonRodOffset > 0 ? length / _canonRodOffset : 0;
    setRodPos(_canonRodOffset - length, true);
    if (!mathr::approximately(old, _shootPower) && !DragSource->isPlaying()) DragSource->play();
    const float change = std::abs(old - _shootPower);
    const float loudness = quern::audioMath::loudness(*DragSource);
    // Loudness follows how fast the power changes: a change of 0.02 in a frame aims for 1. The
    // floor of 0.01 keeps the step above zero, so the sound still fades when the finger holds
    // still.
    quern::audioMath::setLoudness(*DragSource,
                                  mathr::seekLinear(loudness, change * 50, std::max(change, 0.01f) * 100 * sd));
    DragSource->setPitch(_shootPower * 2 + 0.5f);
}

// Works in two phases, told apart by the timer. At 0 the rod springs home; fireCanon then sets the
// timer to 1, and its countdown eases the crow into full flight.
void crowCanonGame::shoot(float d, float sd) {
    Arrow->sceneObject().setActive(false);
    if (_canonShootTimer <= 0) {
        const float rod = mathr::tendTo(rodPos(), _canonRodOffset, sd * springRate);
        setRodPos(rod, false);
        if (std::abs(rod - _canonRodOffset) <= springDone) fireCanon();
        return;
    }
    const float t = _canonShootTimer -= d;
    // Time stands still for the crow above 0.9, then runs at 0.7 and reaches full speed at 0.6.
    step(t > seatedShare ? 0 : mathr::saturate(1.6f - t));
    // Off the anchor, the crow no longer moves with the cannon, which step pushes away with the
    // scenery.
    if (t < seatedShare && CrowRoot->parent().get() != &transform()) CrowRoot->setParent(&transform(), true);
    if (t <= 0) {
        _canonShootTimer = 0;
        _state = state::Flying;
    }
    const float u = 1 - t;
    // Outside the open range the shake is 0, so the last frame leaves the cannon centred.
    const float x =
        u > 0 && u < 1 ? quern::easeMath::animate(quern::easeType::punch, u, _shootPower * shakeSize, 0) : 0;
    CanonShake->setLocalPosition({x, 0, 0});
}

void crowCanonGame::fireCanon() {
    _canonShootTimer = 1;
    const Vector3 s = _shootDirection;
    // The direction points from the pivot to the finger, so y is flipped to send the crow up when
    // the pull is downward. A direction of (-0.8, -0.6) at power 0.5 and a maximum of 2000 gives
    // (-800, 600).
    _crowVelocity = Vector3{s.x, -s.y, s.z} * _shootPower * MaxLaunchPower;
    CrowAnimator->play("crow_fly");
    _trailTimer = trailSeconds;
    // The life is spent on firing, so the last shot lands with none left, which is how stop knows
    // the run is over.
    if (_life > 0) LifeObjects.at(--_life)->setActive(false);
    KraxSound.play();
    CannonFireSound.play();
}

// Moves the flight on by one frame, with time scaled so that shoot can hold or slow it. Velocity
// is worked on in local copies that bounces, trampolines and obstacles change in turn, and is
// stored at the end.
void crowCanonGame::step(float scale) {
    const float ds = rtime::delta * scale;
    const float e = rtime::smoothDelta * scale;
    float vx = _crowVelocity.x;
    float vy = _crowVelocity.y;
    const float vz = _crowVelocity.z;

    if (_trailTimer > 0) {
        // The trail thins out as its timer runs down, from 80 to 0 over two seconds of flight
        // time.
        smoke_trail->rate = _trailTimer * trailRate;
        _trailTimer -= ds;
        smoke_trail->transform().setLocalScale({trailWidth, trailWidth, std::abs(vx) * 0.32f + 1});
    } else {
        smoke_trail->rate = 0;
    }
    Vector3 crow = CrowRoot->localPosition();
    if (crow.x > crowRestX) CrowRoot->setLocalPosition({crow.x + e * -crowDrift, crow.y, crow.z});

    vy += ds * Gravity;
    // Read after the drift above, because the position set below reuses this x and would undo the
    // drift otherwise.
    const Vector3 at = CrowRoot->position();
    float y = at.y + vy * e;
    const float z = at.z + vz * e;
    if (y <= FloorY) {
        bounceOnGround(vx, vy);
        y = FloorY;
    }
    CrowRoot->setPosition({at.x, y, z});

    // x is negated because the crow faces right while its forward velocity is negative.
    const Quaternion facing = Quaternion::fromTo(Vector3::right(), Vector3{-vx, vy, -vz});
    CrowRoot->setRotation(
        engine::slerp(CrowRoot->rotation(), facing, mathr::saturate(std::abs(vx) * 0.001f) * 6 * rtime::smoothDelta));
    // A hard landing holds the panicked face for a moment; after that the face follows the
    // vertical speed, with full panic at 2000.
    if (_hitTimer > 0) {
        _hitTimer -= rtime::delta;
    } else {
        setPanic(mathr::saturate(std::abs(vy) * 0.0005f));
    }
    _crowVelocity = {vx, vy, vz};
    // The forward speed alone ends the flight, even in the air.
    if (std::abs(vx) <= stopSpeed) return stop();

    // A second at a speed of 1000 adds 10.
    _distanceTraveled += std::abs(ds * vx) * distanceScale;
    setDistanceText();
    const Vector3 rig = CameraMan->localPosition();
    // The camera stays down until the crow is 200 up, then follows at four fifths: a height of 700
    // lifts it by 400.
    CameraMan->setLocalPosition({rig.x, std::max((y - cameraLift) * cameraShare, 0.f), rig.z});
    const Vector3 canon = CanonRoot->position();
    CanonRoot->setPosition({canon.x + e * vx, canon.y, canon.z});

    SharedBase->AdvanceSpawners(ds);
    SharedBase->ScrollObjects(-e * vx, LevelBoundary.x);
    SharedBase->AdvanceX(-vx, e);
    // Trampolines come first: runObstacles checks the distance to the next one, which must already
    // be up to date for this frame.
    runTrampolines(e, vx, vy);
    runObstacles(e, vx);
    _crowVelocity = {vx, vy, vz};
}

// Each contact costs forward speed as well as height, which is what brings the crow to rest. With
// a restitution of 0.5, a speed of 400 falls to 12.5 in five contacts, below the stopping speed.
void crowCanonGame::bounceOnGround(float& vx, float& vy) {
    const float impact = std::abs(vy);
    vy = std::abs(vx) > 1 ? -vy * BounceRestitution : 0;
    vx *= BounceRestitution;
    if (impact > crashSpeed) crash();
    if (impact > panicSpeed) {
        _hitTimer = panicSeconds;
        setPanic(1);
        engine::Transform& dust = smoke_effect->transform();
        dust.setPosition(CrowRoot->position() + dustOffset);
        dust.setRotation(pointingUp(Vector2{vx * 0.1f, 50}.normalized()));
        dust.setLocalScale({dustWidth, dustWidth, std::abs(vx) * 0.05f + 10});
        // vy is already the rebound here: an impact of 1000 at restitution 0.5 emits 3 particles.
        smoke_effect->emit(mathr::ceilInt(std::abs(vy) * 0.005f));
    }
    // The cube keeps light touches quiet: an impact of 1000 gives about 0.42, one of 400 just
    // 0.027.
    const float cube = impact * 0.00075f;
    BounceSound.play(quern::audioMath::toLoudness(cube * cube * cube));
}

void crowCanonGame::runTrampolines(float e, float& vx, float& vy) {
    _trampolineSpawnDist -= std::abs(e * vx);
    if (_trampolineSpawnDist < 0) {
        if (const auto trampoline = TrampolinePool.spawnGet<Trampoline>(SharedBase->SpawnPosition)) {
            const Vector3 at = trampoline->transform().localPosition();
            trampoline->transform().setLocalPosition({at.x, at.y, trampolineZ});
            trampoline->SetFrames(_staticFrame, _bounceFrame);
            _trampolines.push_back(trampoline);
        }
        // Added rather than assigned, so the overshoot counts towards the next gap. It happens
        // even if the pool gave nothing; that place then stays empty.
        _trampolineSpawnDist += Random::range(shortestTrampolineGap, longestTrampolineGap);
    }
    const Vector3 crow = CrowRoot->position();
    for (std::size_t i = 0; i < _trampolines.size();) {
        const Handle<Trampoline> trampoline = _trampolines[i];
        engine::Transform& place = trampoline->transform();
        const Vector3 at = place.position();
        place.setPosition({at.x + e * vx, at.y, at.z});
        // Trampolines leave at the mirror image of the x where they appear.
        if (at.x + e * vx < -SharedBase->SpawnPosition.x) {
            trampoline->setActive(false);
            _trampolines.erase(_trampolines.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const engine::Bounds box = trampoline->getBounds3();
        // Bounced keeps a trampoline from throwing the crow again on the following frames, while
        // it is still within reach.
        if (!trampoline->Bounced() && (box.closestPoint(crow) - crow).lengthSquared() <= trampolineReachSqr) {
            trampoline->Bounce();
            // Both are minimums: a crow that is already faster keeps its speed.
            vx = std::min(trampolineThrowX, vx);
            vy = std::max(trampolineThrowY, vy);
            BounceTrampolineSound.play();
        }
        ++i;
    }
}

void crowCanonGame::runObstacles(float e, float& vx) {
    _obstacleSpawnDist -= std::abs(e * vx);
    // An obstacle that falls due too near the next trampoline waits until that one has spawned and
    // a new gap has opened.
    if (_obstacleSpawnDist < 0 && _trampolineSpawnDist > obstacleClearance) {
        _obstacleSpawnDist += Random::range(shortestObstacleGap, longestObstacleGap);
        if (const auto obstacle = SpawnObstacle(ObstacleSpawnPosition)) _obstacles.push_back(obstacle);
    }
    // Fixed before the loop, so a hit that slows the crow does not change how far the remaining
    // obstacles move in this frame.
    const float move = e * vx;
    const Vector3 crow = CrowRoot->position();
    for (std::size_t i = 0; i < _obstacles.size();) {
        const Handle<Game5Obstacle> obstacle = _obstacles[i];
        const Vector3 at = obstacle->transform().position();
        const Vector3 moved{at.x + move, at.y, at.z};
        if (moved.x < -LevelBoundary.x) {
            obstacle->deSpawn();
            _obstacles.erase(_obstacles.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if ((crow - moved).lengthSquared() < obstacleReach * obstacle->RadiusSquared()) {
            obstacle->Hit(knockVelocity());
            // Off the list it cannot hit twice. The index stays put, as the next obstacle has
            // moved into this slot.
            _obstacles.erase(_obstacles.begin() + static_cast<std::ptrdiff_t>(i));
            // Slows the crow but never turns it back: with a reduction of 200, -500 becomes -300
            // and -100 becomes 0.
            vx = std::min(vx + ObstacleReduction, 0.f);
            BounceObstacleSound.play();
            continue;
        }
        obstacle->transform().setPosition(moved);
        ++i;
    }
}

// Goes through the kinds in turn and starts over after the last. The result may be null, which the
// caller checks.
Handle<Game5Obstacle> crowCanonGame::SpawnObstacle(Vector3 pos) {
    if (_obstacleRefs.empty()) return nullptr;
    if (++_obstacleIndex >= std::ssize(_obstacleRefs)) _obstacleIndex = 0;
    return _obstacleRefs[_obstacleIndex].spawnGet<Game5Obstacle>(pos);  // None from a pool that has nothing left.
}

// The mean, rounded up: 10 and 11 give 11.
int crowCanonGame::runScoreOf(const std::vector<int>& distances) {
    if (distances.empty()) return 0;  // No shot went anywhere: there is nothing to divide.
    const float sum = static_cast<float>(std::reduce(distances.begin(), distances.end()));
    return mathr::ceilInt(sum / static_cast<float>(distances.size()));
}

// Ends a shot. One that covered no distance is not recorded, so it does not pull the average down.
void crowCanonGame::stop() {
    _state = state::Landed;
    if (_distanceTraveled > 0) _distances.push_back(mathr::ceilInt(_distanceTraveled));
    if (_life > 0) {
        stageSequence::singleton->show(this, SharedBase->LevelIndex() + 1, mathr::ceilInt(_distanceTraveled));
        setEnabled(false);
        return;
    }
    SharedBase->ResetLevels();
    _runScore = runScoreOf(_distances);
    // Cleared once scored, so these shots do not count in the next run.
    _distances.clear();
    endScreen::singleton->show(_runScore, this, true, 0);
    setEnabled(false);
}

}  // namespace tovemark
