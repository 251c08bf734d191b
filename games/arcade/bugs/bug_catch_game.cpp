/*
 * Runs a game in which bugs fly in from the left and are caught with a net that follows the
 * pointer. bugCatchGame spawns bugs and jars from pools by timers while its state is Running, and
 * tests them against the net while the net is out. Bugs and jars move themselves in fixed steps; a
 * bug that gets away costs points through bugCatchGame::Instance, which initializeGame sets. A
 * press costs power and jars restore it. Reaching NextScore wins the level, and power below 0 once
 * the net is gone loses the game.
 */
#include "games/arcade/bugs/bug_catch_game.h"

#include <algorithm>
#include <cmath>

#include "app/components/app_utils.h"
#include "app/components/play_area.h"
#include "app/components/texture_resourced.h"
#include "app/hubs/movie_app.h"
#include "app/rewards/end_screen.h"
#include "app/rewards/stage_sequence.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/text_mesh.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "engine/scene/animation.h"
#include "quern/core/mathr.h"
#include "quern/core/rtime.h"
#include "quern/engine/resources/resource_database.h"
#include "quern/render/color_extensions.h"
#include "quern/render/repeating_uv_quad.h"
#include "quern/render/sprite_animated_edit.h"
#include "quern/render/sprite_edit.h"
#include "quern/render/sprite_quad.h"

namespace tovemark {

using engine::Random;
using engine::Vector2;
using engine::Vector3;
namespace rtime = quern::rtime;
namespace mathr = quern::mathr;

namespace {

constexpr std::string_view sheet = "Game2";
constexpr std::string_view musicClip = "music/track_butterflyhunt";
constexpr float skyDrift = -0.01f;
constexpr float spawnX = -900;
constexpr float spawnHeight = 300;
constexpr float jarHeightShare = 0.3f;
constexpr float meterRate = 10;
constexpr float capOverlap = 0.5f;
constexpr float levelSpeedBase = 6, levelSpeedStep = 5;  // Bugs of level n fly (n + 6) / 5 as fast.
constexpr float bugTurnAcceleration = 150;
constexpr float jarLowest = -800;
constexpr float jarSpin = 700;
constexpr float swingSpeedUp = 10;  // Per screen width of leftward movement.
constexpr float turnThreshold = 12;
constexpr std::string_view catchClip = "catch";
constexpr float cornerClearance = 8;  // Units between the back arrow's corner and a bug or jar that passes below it.

/// Half the size that the object draws, turned any way, so that a spinning jar is judged by its widest.
float halfReach(const quern::pooledObject& thing) {
    const auto renderer = thing.getComponent<engine::Renderer>();
    if (!renderer) return 0;
    const engine::Vector3 extents = renderer->bounds().extents;
    // Half the diagonal of the bounds: extents of 30 and 40 give 50.
    return std::sqrt(extents.x * extents.x + extents.y * extents.y);
}

}  // namespace

void Game2Entity::describe(engine::TypeBuilder<Game2Entity>& type) {
    type.base<quern::pooledObject>();
}

void Game2Entity::spawn() {
    pooledObject::spawn();
    const Handle<bugCatchGame> game = bugCatchGame::Instance;
    // Without a game the level counts as 0, which gives 6 / 5 = 1.2; level 4 gives 2.
    _speedScale = (static_cast<float>(game ? game->Level() : 0) + levelSpeedBase) / levelSpeedStep;
    _speed = Random::range(MinRandomX, MaxRandomX) * _speedScale;
    // The parts are searched for once per object, on its first spawn, and a reused bug goes
    // straight to initializing them.
    if (!std::exchange(_collected, true)) {
        _sprites = sceneObject().getComponentsInChildren<quern::spriteEdit>(true);
        _animatedSprites = sceneObject().getComponentsInChildren<quern::spriteAnimatedEdit>(true);
    }
    for (const auto& part : _sprites) part->Initialize();
    for (const auto& part : _animatedSprites) part->Initialize();
}

// Flies right at a fixed speed while the vertical velocity is steered towards _targetYVelocity.
// Once that is reached, chooseTarget sets the next target and a pause in _timer, during which the
// bug keeps its climb or fall.
void Game2Entity::onFixedStep() {
    const float dt = rtime::fixedDelta;
    _velocity.x = _speed;
    const float y = position3().y;
    // Outside the bounds the target is turned back inwards and an extra push is added, even during
    // the pause, so the bug need not wait for _timer to run out before it turns.
    if (y > YBound) {
        _targetYVelocity = -std::abs(_targetYVelocity);
        _velocity.y -= bugTurnAcceleration * dt;
    } else if (y < MinYBound) {
        _targetYVelocity = std::abs(_targetYVelocity);
        _velocity.y += bugTurnAcceleration * dt;
    }
    if (_timer > 0) {
        _timer -= dt;
    } else if (mathr::seekLinearInPlace(_velocity.y, _targetYVelocity, _yAcceleration * dt)) {
        chooseTarget(y);
    }
    // Moves by the mean of the last two velocities: 100 and then 120 move it at 110 for this step.
    transform().translate(Vector3((_velocity + _oldVelocity) / 2 * dt), engine::Space::World);
    _oldVelocity = _velocity;
    // This follows the move, so that the step does not end with the bug under the back arrow.
    keepBelowBackCorner();
    if (position3().x <= XBound) return;
    if (const Handle<bugCatchGame> game = bugCatchGame::Instance) game->LosePoints();
    deSpawn();
}

// Within the bounds the direction alternates: after a falling target comes a climb, and the other
// way round. Outside them the bug heads back at the full MaxRandomY.
void Game2Entity::chooseTarget(float y) {
    if (y < MinYBound) {
        _targetYVelocity = MaxRandomY * _speedScale;
    } else if (y > YBound) {
        _targetYVelocity = -MaxRandomY * _speedScale;
    } else {
        const float climb = Random::range(MinRandomY, MaxRandomY);
        _targetYVelocity = (_targetYVelocity < 0 ? climb : -climb) * _speedScale;
    }
    // Adding keeps the overshoot of the last pause: -0.01 left over and a new pause of 1 give
    // 0.99.
    _timer += Random::range(MinTime, MaxTime);
}

void Game2Entity::keepBelowBackCorner() {
    const auto camera = engine::Camera::main();
    if (!camera) return;
    const engine::Rect corner = playArea::backCorner(*camera);
    const float reach = halfReach(*this) + cornerClearance;
    const Vector3 at = position3();
    // With the corner's lower edge at 250 and a reach of 58, the bug's centre may rise to 192
    // while it passes below.
    const float ceiling = corner.yMin() - reach;
    if (at.x - reach >= corner.xMax() || at.x + reach <= corner.xMin() || at.y <= ceiling) return;
    setPosition3({at.x, ceiling, at.z});
    // Both velocities lose their upward part because the next step averages them, and the target
    // turns downwards so that steering does not lift the bug straight back.
    _velocity.y = std::min(_velocity.y, 0.f);
    _oldVelocity.y = std::min(_oldVelocity.y, 0.f);
    _targetYVelocity = -std::abs(_targetYVelocity);
}

void Game2Powerup::describe(engine::TypeBuilder<Game2Powerup>& type) {
    type.base<quern::pooledObject>().field("RotationSpeed", &Game2Powerup::RotationSpeed);
}

void Game2Powerup::spawn() {
    pooledObject::spawn();
    _velocity = {Random::range(200.f, 400.f), Random::range(100.f, 300.f)};
    if (const auto picture = getComponent<quern::spriteEdit>()) picture->Initialize();
    // Aiming comes after the throw is drawn, since it needs the sideways speed and may lower the
    // upward one.
    aimBelowBackCorner();
}

// Limits the upward speed of the throw so that the whole arc passes below the corner, instead of
// correcting the jar in flight as bugs are. Gravity is added once per step, so dividing it by
// fixedDelta turns it into an acceleration: -8 with a step of 0.02 gives 400.
void Game2Powerup::aimBelowBackCorner() {
    const auto camera = engine::Camera::main();
    if (!camera) return;
    const engine::Rect corner = playArea::backCorner(*camera);
    const float reach = halfReach(*this) + cornerClearance;
    const Vector3 at = position3();
    // Its height after t seconds is at.y + vy t - g t^2 / 2 while it crosses below the corner from tFirst to tLast;
    // it stays below the ceiling there when vy <= room / t + g t / 2 at every such t, lowest at sqrt(2 room / g).
    const float gravity = -Gravity / rtime::fixedDelta;
    const float room = corner.yMin() - reach - at.y;
    // A jar that starts beneath the corner would give a time of 0 or less, and room is divided by
    // this time later, so it is at least one step.
    const float tFirst = std::max((corner.xMin() - reach - at.x) / _velocity.x, rtime::fixedDelta);
    const float tLast = (corner.xMax() + reach - at.x) / _velocity.x;
    // The jar is already past the corner on the right, and flies on to the right.
    if (tLast <= 0) return;
    // At or above the ceiling there is no room to climb, and the square root below needs a
    // positive room.
    if (room <= 0) {
        _velocity.y = std::min(_velocity.y, 0.f);
        return;
    }
    // With room 200 and gravity 400 the tightest moment is t = 1, which allows 200 / 1 + 400 / 2 =
    // 400 upwards. If the crossing starts at t = 2, the limit there is 100 + 400 = 500. The inner
    // max keeps the clamp's bounds in order when tLast is shorter than one step.
    const float t = std::clamp(std::sqrt(2 * room / gravity), tFirst, std::max(tFirst, tLast));
    _velocity.y = std::min(_velocity.y, room / t + gravity * t / 2);
}

void Game2Powerup::onFixedStep() {
    const float dt = rtime::fixedDelta;
    // Gravity is a change per step, not per second, so it is not multiplied by dt.
    // aimBelowBackCorner relies on this.
    _velocity.y += Gravity;
    transform().translate(Vector3((_velocity + _oldVelocity) / 2 * dt), engine::Space::World);
    _oldVelocity = _velocity;
    const Vector3 at = position3();
    if (at.x > Game2Entity::XBound || at.y < jarLowest) return deSpawn();
    // The spin slows as the jar falls: a vertical speed of 300 gives 1000 before RotationSpeed,
    // and -300 gives 400.
    transform().rotate(Vector3{0, 0, 1}, dt * (_velocity.y + jarSpin) * RotationSpeed);
}

void Game2BugCatcher::describe(engine::TypeBuilder<Game2BugCatcher>& type) {
    type.field("Offset", &Game2BugCatcher::Offset)
        .field("Net", &Game2BugCatcher::Net)
        .field("NetRadius", &Game2BugCatcher::NetRadius)
        .field("_animation", &Game2BugCatcher::_animation)
        .field("AnimationSpeedScale", &Game2BugCatcher::AnimationSpeedScale);
}

void Game2BugCatcher::cacheComponents() {
    componentExtended::cacheComponents();
    if (_animation) _catchAnim = _animation->state(catchClip);
}

void Game2BugCatcher::Drag(quern::inputPointer2& pointer) {
    // The pointer is stored before activation, because onEnable places the net by it.
    DragPointer = &pointer;
    setActive(true);
}

void Game2BugCatcher::ResetAnimation() {
    if (!_catchAnim) return;
    _catchAnim->time = 0;
    // onFrame may have sped up the last swing, so the speed is set back along with the time.
    _catchAnim->speed = AnimationSpeedScale;
    _catchAnim->enabled = true;
    _catchAnim->weight = 1;
}

void Game2BugCatcher::onEnable() {
    componentExtended::onEnable();
    if (!_catchAnim) cacheComponents();
    // The animation is restarted first, since UpdateDragPosition does nothing while it is not
    // enabled. The net is then placed without turning, as the jump from its last place is no drag.
    ResetAnimation();
    if (DragPointer) UpdateDragPosition(false);
}

// Keeps the net out for one swing. Releasing the pointer leaves it where it is, and it goes away
// when the animation is no longer enabled.
void Game2BugCatcher::onFrame() {
    if (DragPointer && DragPointer->isReleased()) {
        DragPointer = nullptr;
        return;
    }
    if (DragPointer) {
        const float moved = DragPointer->screenDelta().x;
        if (moved < 0 && _catchAnim) {
            // A move to the left by a tenth of the screen in one frame asks for 0.1 * 10 = 1 times
            // the normal speed, and a fifth asks for 2. The fastest speed reached lasts until the
            // swing ends.
            const float wanted = AnimationSpeedScale * std::abs(moved) / engine::Screen::width() * swingSpeedUp;
            _catchAnim->speed = std::max(_catchAnim->speed, wanted);
        }
        UpdateDragPosition(true);
    }
    if (!_catchAnim || !_catchAnim->enabled) {
        DragPointer = nullptr;
        setActive(false);
    }
}

void Game2BugCatcher::UpdateDragPosition(bool changeDir) {
    if (!_catchAnim || !_catchAnim->enabled || !DragPointer) return;
    const Vector3 p = engine::Camera::main()->screenToWorld(Vector3(DragPointer->screenPosition())) + Offset;
    // Measured before the net is moved, or it would come out as 0.
    const float dx = p.x - position3().x;
    setPosition3({p.x, p.y, 0});
    // The threshold is for a single frame, so trembling or a slow drag leaves the net facing as it
    // was.
    if (!changeDir || std::abs(dx) <= turnThreshold) return;
    if (dx > 0 && _flipped) {
        _flipped = false;
        transform().setLocalRotation(engine::Quaternion::identity());
    } else if (dx < 0 && !_flipped) {
        _flipped = true;
        transform().setLocalRotation(engine::Quaternion::angleAxis(180, Vector3::up()));
    }
}

void bugCatchGame::describe(engine::TypeBuilder<bugCatchGame>& type) {
    type.base<miniGame>()
        .field("StartSpawnRate", &bugCatchGame::StartSpawnRate)
        .field("PowerUpSpawnRate", &bugCatchGame::PowerUpSpawnRate)
        .field("entitys", &bugCatchGame::entitys)
        .field("powerup", &bugCatchGame::powerup)
        .field("SkyRes", &bugCatchGame::SkyRes)
        .field("SkyBackground", &bugCatchGame::SkyBackground)
        .field("Background", &bugCatchGame::Background)
        .field("Backgrounds", &bugCatchGame::Backgrounds)
        .field("BugCatcher", &bugCatchGame::BugCatcher)
        .field("plus1", &bugCatchGame::plus1)
        .field("minus1", &bugCatchGame::minus1)
        .field("CatchEffect", &bugCatchGame::CatchEffect)
        .field("StarEffect", &bugCatchGame::StarEffect)
        .field("PowerUpEffect", &bugCatchGame::PowerUpEffect)
        .field("PowerMeter", &bugCatchGame::PowerMeter)
        .field("PowerMeterTopQuad", &bugCatchGame::PowerMeterTopQuad)
        .field("PowerMeterTop", &bugCatchGame::PowerMeterTop)
        .field("Meterheight", &bugCatchGame::Meterheight)
        .field("FullColor", &bugCatchGame::FullColor)
        .field("EmptyColor", &bugCatchGame::EmptyColor)
        .field("PowerConsume", &bugCatchGame::PowerConsume)
        .field("PowerReward", &bugCatchGame::PowerReward)
        .field("ScoreReward", &bugCatchGame::ScoreReward)
        .field("ScorePerLevel", &bugCatchGame::ScorePerLevel)
        .field("MaxLevels", &bugCatchGame::MaxLevels)
        .field("ScoreText", &bugCatchGame::ScoreText)
        .field("MusicPlayer", &bugCatchGame::MusicPlayer)
        .field("PowerupSpawnSound", &bugCatchGame::PowerupSpawnSound)
        .field("CatchSound", &bugCatchGame::CatchSound)
        .field("CatchJarSound", &bugCatchGame::CatchJarSound);
}

void bugCatchGame::loadGame() {
    miniGame::loadGame();
    _currentBackground = _currentLevel = 0;
    LoadCurrentLevel();
    if (!quern::resourceDatabase::singleton->loadSpriteAtlas(sheet)) engine::logError("Couldn't find sheet Game2");
    MusicPlayer->setClip(engine::Resources::load<engine::AudioClip>(musicClip));
    MusicPlayer->setPlayOnAwake(true);
    // If the player's object is not active yet, setActive starts the music later.
    if (MusicPlayer->sceneObject().activeInHierarchy()) MusicPlayer->play();
    for (auto& pool : entitys) pool.initialize(this);
    powerup.initialize(this);
    SkyRes->LoadResource(SkyRes->ResourcePath);
    SkyBackground->initializeUVs();
    appUtils::coverScreenX(*SkyBackground, *gameCamera());
}

void bugCatchGame::initializeGame() {
    Instance = this;
    for (auto* effect : {&CatchEffect, &StarEffect, &PowerUpEffect}) effect->initialize(this);
    plus1.initialize(this);
    minus1.initialize(this);
    // The height comes first, because UpdatePower places the cap by it.
    PowerMeter->setHeight(Meterheight);
    UpdatePower();
    for (auto* sound : {&PowerupSpawnSound, &CatchSound, &CatchJarSound}) sound->initialize(this);
}

void bugCatchGame::resetGame() {
    // Kept from before the reset: at 0 the first background is already up and is not loaded again.
    const int picture = _currentBackground;
    clearGame();
    Score = 0;
    _currentBackground = _currentLevel = 0;
    // Timers at 0 bring a bug and a jar on the first frame of play.
    _spawnTimer = _spawnPowerupTimer = 0;
    NextScore = ScorePerLevel;
    UpdateScore();
    _power = 1;
    PowerMeter->setHeight(Meterheight);
    UpdatePower();
    if (picture != 0) LoadCurrentLevel();
    if (movieApp::singleton) movieApp::singleton->fadeOut();
    _state = state::FadeOutTransition;
}

void bugCatchGame::nextLevel() {
    ClearEntitys();
    // The score carries over, so the goal grows: with 20 per level it is 20, then 40, then 60.
    NextScore += ScorePerLevel;
    // Backgrounds start over after MaxLevels, while _currentLevel, raised in Win, goes on
    // counting.
    if (++_currentBackground >= MaxLevels) _currentBackground = 0;
    LoadCurrentLevel();
    _state = state::WinOutTransition;
}

void bugCatchGame::quitGame() {
    miniGame::quitGame();
    ClearEntitys();
    MusicPlayer->stop();
    // The player lets go of the clip before the sweep, which could otherwise find it still in use.
    MusicPlayer->setClip(nullptr);
    if (!engine::Application::isEditor()) engine::Resources::sweepUnused();
    SkyRes->UnloadResource();
    quern::resourceDatabase::singleton->unloadSpriteAtlas(sheet, false);
}

void bugCatchGame::setActive(bool active) {
    miniGame::setActive(active);
    if (active && MusicPlayer->sceneObject().activeInHierarchy()) MusicPlayer->play();
}

bool bugCatchGame::assignPointer(quern::inputPointer2& pointer) {
    if (_state != state::Running) return true;
    BugCatcher->Drag(pointer);
    pointer.setState(quern::inputPointer2::dragging);
    // The price is taken without asking whether enough is left, so power may drop below 0 for the
    // length of a swing. From 0.1, a price of 0.2 leaves -0.1, and a jar worth 0.5 caught in that
    // swing brings it back to 0.4.
    _power -= PowerConsume;
    return true;
}

void bugCatchGame::onFrame() {
    miniGame::onFrame();
    SkyBackground->setUvOffset(SkyBackground->uvOffset() + Vector2{skyDrift * rtime::smoothDelta, 0});
    if (engine::Input::wasKeyPressed(engine::KeyCode::Q)) return Lose();
    if (_state == state::FadeOutTransition) {
        // Play begins when the fade is over, or at once when there is no movieApp to fade.
        if (!movieApp::singleton || !movieApp::singleton->isFading()) _state = state::Running;
        return;
    }
    if (_state != state::Running) return;

    if (BugCatcher->active()) {
        // Loss is judged only once the net is away, so the last swing can still catch a jar. Power
        // of exactly 0 does not lose.
        catchInNet();
    } else if (_power < 0) {
        _power = 0;
        return Lose();
    }

    _spawnTimer -= rtime::delta;
    if (_spawnTimer <= 0) {
        // The rate is in bugs per second and must be above 0: a rate of 2 gives waits of 0.25 to
        // 0.625 seconds. Adding to the timer keeps the overshoot of a late frame.
        _spawnTimer += 1 / StartSpawnRate * Random::range(0.5f, 1.25f);
        SpawnEntity();
    }
    _spawnPowerupTimer -= rtime::delta;
    if (_spawnPowerupTimer <= 0) {
        _spawnPowerupTimer += 1 / PowerUpSpawnRate * Random::range(0.75f, 1.5f);
        SpawnPowerup();
    }
    // The bar glides to its new height, and UpdatePower follows so that the cap sits on this
    // frame's height.
    PowerMeter->setHeight(mathr::tendTo(PowerMeter->getHeight(), _power * Meterheight, meterRate * rtime::smoothDelta));
    UpdatePower();
}

void bugCatchGame::catchInNet() {
    const Vector2 head = BugCatcher->Net->position().xy();
    // Squared, to compare without a square root: a radius of 50 gives 2500, and a bug 30 and 40
    // away lies exactly on the edge and is not caught.
    const float reach = BugCatcher->NetRadius * BugCatcher->NetRadius;
    for (auto& pool : entitys) {
        for (const auto& pooled : pool.GetPool()->getAllObjects()) {
            const auto bug = pooled.as<Game2Entity>();
            if (!bug || !bug->active() || (bug->position2() - head).lengthSquared() >= reach) continue;
            const Vector3 at(bug->position2());
            CatchEffect.spawn(at);
            StarEffect.spawn(at);
            plus1.spawn(at);
            bug->deSpawn();
            Score += ScoreReward;
            UpdateScore();
            CatchSound.play(at);
            // One frame can catch several bugs. Win changes the state, so those after the winning
            // one still score but do not raise the level again.
            if (Score >= NextScore && _state == state::Running) Win();
        }
    }
    for (const auto& pooled : powerup.GetPool()->getAllObjects()) {
        const auto jar = pooled.as<Game2Powerup>();
        if (!jar || !jar->active() || (jar->position2() - head).lengthSquared() >= reach) continue;
        _power = std::clamp(_power + PowerReward, 0.f, 1.f);
        PowerUpEffect.spawn(jar->position3());
        CatchJarSound.play(Vector3(jar->position2()));
        jar->deSpawn();
    }
}

void bugCatchGame::UpdatePower() {
    const Vector3 bar = PowerMeter->transform().localPosition();
    const Vector3 cap = PowerMeterTop->localPosition();
    // A bar at 10 with height 200 puts the cap at 209.5, half a unit into the bar, so no gap
    // shows.
    PowerMeterTop->setLocalPosition({cap.x, bar.y + PowerMeter->getHeight() - capOverlap, cap.z});
    // Clamped because power can be below 0 during a swing. The colour follows _power at once,
    // while the height glides.
    const engine::Color32 tint = quern::colorExtensions::lerp(std::clamp(_power, 0.f, 1.f), EmptyColor, FullColor);
    PowerMeter->setTint(tint);
    PowerMeterTopQuad->setTint(tint);
}

void bugCatchGame::UpdateScore() {
    ScoreText->setText(std::to_string(Score));
}

void bugCatchGame::LosePoints() {
    Score -= ScoreReward;
    // With a reward of 5, a score of 3 becomes 0 and shows no minus sign, while a score of 5
    // becomes 0 and shows one.
    if (Score < 0) {
        Score = 0;
    } else {
        minus1.spawn(ScoreText->transform().position());
    }
    UpdateScore();
}

void bugCatchGame::Win() {
    _state = state::WinTransition;
    ++_currentLevel;
    // Levels count from 0 here and from 1 on display, so the first win announces level 2.
    if (stageSequence::singleton) stageSequence::singleton->show(this, _currentLevel + 1);
}

void bugCatchGame::Lose() {
    if (endScreen::singleton) endScreen::singleton->show(Score, this, true, 0);
    setEnabled(false);
}

void bugCatchGame::LoadBackground(const std::string& path) {
    appUtils::loadTexture(Background->renderer()->material(), path, true);
    appUtils::coverScreen(*Background);
}

Vector3 bugCatchGame::GetSpawnPos() {
    return {spawnX, Random::range(0.f, spawnHeight), 0};
}

void bugCatchGame::SpawnEntity() {
    if (entitys.empty()) return;
    // The index relies on the whole-number range leaving out its upper end: three pools need 0 to
    // 2.
    auto& pool = entitys[static_cast<std::size_t>(Random::range(0, static_cast<int>(entitys.size())))];
    pool.spawnGet(GetSpawnPos());  // A full pool gives nothing, and the bug is skipped.
}

void bugCatchGame::SpawnPowerup() {
    Vector3 at = GetSpawnPos();
    // Jars are thrown upwards, so they start lower than bugs may, between 0 and 90 instead of 300.
    at.y *= jarHeightShare;
    if (powerup.spawnGet(at)) PowerupSpawnSound.play(at);
}

// Takes back bugs, jars and the score signs; the catch effects are not reset here.
void bugCatchGame::ClearEntitys() {
    for (auto& pool : entitys) pool.ResetPool();
    for (auto* pool : {&powerup, &plus1, &minus1}) pool->ResetPool();
}

}  // namespace tovemark
