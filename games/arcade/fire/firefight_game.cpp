/*
 * Runs a firefighting level as a small state machine: the truck drives in, fires are hosed while
 * new ones appear, and the truck drives off once enough are out. Each frame moves the sky and the
 * meters, then lets the current state act. The list of burning fires ties the parts together:
 * spawning adds to it, the water removes from it, and its length feeds the danger meter and one of
 * the two ways to lose. Winning and losing both end with the component disabled, until it is
 * enabled again for the next drive in.
 */
#include "games/arcade/fire/firefight_game.h"

#include <algorithm>
#include <cmath>

#include "app/components/app_utils.h"
#include "app/components/texture_resourced.h"
#include "app/rewards/end_screen.h"
#include "app/rewards/stage_sequence.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/text_mesh.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "quern/core/mathr.h"
#include "quern/core/rtime.h"
#include "quern/engine/resources/resource_database.h"
#include "quern/input/input_manager.h"
#include "quern/render/color_extensions.h"
#include "quern/render/repeating_uv_quad.h"
#include "quern/render/sprite_quad.h"

namespace tovemark {

using engine::Input;
using engine::Vector2;
using engine::Vector3;
namespace rtime = quern::rtime;
namespace mathr = quern::mathr;

namespace {

constexpr std::string_view sheet = "Game4";
constexpr std::string_view hoseClip = "audio/vattenslang";
constexpr std::string_view sirenClip = "audio/brandbil_siren";
constexpr float houseScaleCap = 1.28f;
constexpr float sideZ = -10.5f;
constexpr float skyDrift = -0.01f;
constexpr float meterRate = 0.25f;
constexpr float outroX = -1000;
constexpr float driveSpeed = 400;
constexpr float slowingDistance = 120;
constexpr float slowestShare = 0.05f;
constexpr float arrivalSlack = 10;
constexpr float hoseFadeIn = 4;
constexpr float hoseFadeOut = 10;
constexpr float putOutGift = 0.75f;  // Seconds that a fire put out gives back at the end of a level.
// Regrowth works against the water: 2 is taken and 1 comes back each second, so a hosed fire loses
// about 1 per second and needs roughly FireTime seconds of steady water.
constexpr float regrowth = 1;
constexpr float waterStrength = 2;
constexpr float smallestFlame = 0.4f;

}  // namespace

void Fire::describe(engine::TypeBuilder<Fire>& type) {
    type.base<quern::pooledObject>()
        .field("_emitter", &Fire::_emitter)
        .field("Flame", &Fire::Flame)
        .field("emission_amount", &Fire::emission_amount);
}

void Fire::spawn() {
    pooledObject::spawn();
    // Fires are reused from a pool, so the strength left from the last use, at or below zero after
    // being put out, must be refilled.
    _fire_timer = FireTime;
}

// Reports when the strength is used up but doesn't remove the fire; hitFires() does that, because
// it also owns the list entry.
bool Fire::put_out(float delta) {
    _fire_timer -= waterStrength * delta;
    return _fire_timer <= 0;
}

void Fire::onFrame() {
    if (_fire_timer < FireTime) _fire_timer += regrowth * rtime::delta;
    // Water can push the timer below zero, and the last step of regrowth can lift it a little
    // above FireTime. Hence the floor here and the cap on the size below.
    const float strength = std::max(_fire_timer, 0.f);
    if (_emitter) _emitter->rate = strength * emission_amount;
    if (Flame) {
        // The flame shrinks to 0.4 of its size but never vanishes while it burns. A strength of
        // 0.5, if FireTime is at least that, gives 0.4 + 0.6 * 0.5 = 0.7.
        const float size = smallestFlame + (1 - smallestFlame) * std::min(strength, FireTime);
        Flame->setLocalScale(Vector3{size, size, 1});
    }
}

void Game4Level::describe(engine::TypeBuilder<Game4Level>& type) {
    type.field("BgPath", &Game4Level::BgPath).field("Root", &Game4Level::Root);
}

void Game4Level::Initialize() {
    // The list is read anew each time, so a repeated call doesn't drop a second window. Root needs
    // at least one child, or the erase has nothing valid to remove.
    WindowPositions = Root->children();
    WindowPositions.erase(WindowPositions.begin());  // The first child is no window.
}

void firefightGame::describe(engine::TypeBuilder<firefightGame>& type) {
    type.base<miniGame>()
        .field("LevelsRoot", &firefightGame::LevelsRoot)
        .field("Levels", &firefightGame::Levels)
        .field("BgQuad", &firefightGame::BgQuad)
        .field("RoadRes", &firefightGame::RoadRes)
        .field("SkyRes", &firefightGame::SkyRes)
        .field("SkyBackground", &firefightGame::SkyBackground)
        .field("Firetruck", &firefightGame::Firetruck)
        .field("StartXTarget", &firefightGame::StartXTarget)
        .field("FirePool", &firefightGame::FirePool)
        .field("ScoreText", &firefightGame::ScoreText)
        .field("StartSpawnIntervall", &firefightGame::StartSpawnIntervall)
        .field("SpawnIntervallIncrease", &firefightGame::SpawnIntervallIncrease)
        .field("LevelOrder", &firefightGame::LevelOrder)
        .field("FireMeter", &firefightGame::FireMeter)
        .field("FireMeterSize", &firefightGame::FireMeterSize)
        .field("GoalMeter", &firefightGame::GoalMeter)
        .field("MeterFireColor", &firefightGame::MeterFireColor)
        .field("MeterFireMiddleColor", &firefightGame::MeterFireMiddleColor)
        .field("MeterMiddleColor", &firefightGame::MeterMiddleColor)
        .field("MeterFullColor", &firefightGame::MeterFullColor)
        .field("DeathLimit", &firefightGame::DeathLimit)
        .field("HoseSource", &firefightGame::HoseSource)
        .field("SirenSource", &firefightGame::SirenSource)
        .field("FirePutoutSound", &firefightGame::FirePutoutSound)
        .field("FirePutoutEffect", &firefightGame::FirePutoutEffect)
        .field("bg_left", &firefightGame::bg_left)
        .field("bg_right", &firefightGame::bg_right);
}

void firefightGame::loadGame() {
    miniGame::loadGame();
    if (!quern::resourceDatabase::singleton->loadSpriteAtlas(sheet)) engine::logError("Couldn't find sheet Game4");
    HoseSource->setClip(engine::Resources::load<engine::AudioClip>(hoseClip));
    HoseSource->setLoop(true);
    SirenSource->setClip(engine::Resources::load<engine::AudioClip>(sirenClip));
    SirenSource->setLoop(false);
    RoadRes->LoadResource();
    if (const auto road = RoadRes->getComponent<quern::repeatingUVQuad>()) road->initializeUVs();
    SkyBackground->setActive(true);
    SkyRes->LoadResource();
    SkyBackground->initializeUVs();
    appUtils::coverScreenX(*SkyBackground, *gameCamera());
    _state = state::Intro;
}

void firefightGame::initializeGame() {
    FirePool.initialize(this);
    FirePutoutEffect.initialize(this);
    FirePutoutSound.initialize(this);
    for (Game4Level& level : Levels) level.Initialize();
    // Must be read before the truck first drives, since each new level and each restart puts it
    // back here.
    _spawnPos = Firetruck->position3();
}

void firefightGame::resetGame() {
    // The house is loaded again only if another level was shown. quitGame() unloads it and sets
    // the index to -1, which makes the next reset take this branch.
    if (_levelIndex != 0) {
        _levelIndex = 0;
        LoadBackground();
    }
    _score = _levelScore = 0;
    _state = state::Intro;
    _realLevel = 1;
    _spawnIntervall = StartSpawnIntervall;
    _fireTimer = _deathTimer = _fireMeterScale = _meterScale = 0;
    ClearObjects();
    ResetTruck();
    UpdateScore();
    playSiren();
    SkyBackground->setActive(true);
}

void firefightGame::nextLevel() {
    _fireTimer = _deathTimer = 0;
    _fireMeterScale = _meterScale = 0;
    _spawnIntervall -= SpawnIntervallIncrease;
    // The index wraps round while _realLevel counts on: with four levels, the fifth one played has
    // index 0 and number 5. The total score carries over, and only the score of the level
    // restarts.
    if (++_levelIndex >= std::ssize(Levels)) _levelIndex = 0;
    _levelScore = 0;
    ++_realLevel;
    LoadBackground();
    Firetruck->transform().setPosition(_spawnPos);
    _state = state::Intro;
    ResetMeters();
    playSiren();
}

void firefightGame::continueGame() {
    ResetTruck();
    _state = state::Intro;
    // Lose() disabled the component, and the drive in needs its frames again.
    setEnabled(true);
    playSiren();
}

void firefightGame::quitGame() {
    miniGame::quitGame();
    _state = state::Intro;
    // Matches no level, so that resetGame() loads the house that is unloaded below.
    _levelIndex = -1;
    ClearObjects();
    SkyRes->UnloadResource();
    BgQuad->UnloadResource();
    RoadRes->UnloadResource();
    SkyBackground->setActive(false);
    HoseSource->stop();
    SirenSource->stop();
    // The clips are let go before the sweep, since a clip still held by its source counts as used.
    HoseSource->setClip(nullptr);
    SirenSource->setClip(nullptr);
    if (!engine::Application::isEditor()) engine::Resources::sweepUnused();
    quern::resourceDatabase::singleton->unloadSpriteAtlas(sheet, false);
}

void firefightGame::setActive(bool active) {
    miniGame::setActive(active);
    ScoreText->sceneObject().setActive(active);
    if (!active) return;
    // The hose loop keeps playing the whole time; run() makes it heard or silent through its
    // volume alone.
    HoseSource->play();
    if (_state == state::Intro) playSiren();
}

bool firefightGame::assignPointer(quern::inputPointer2& pointer) {
    // While the level runs, any finger steers the hose; in the other states the base class
    // decides.
    if (_state != state::Running) return miniGame::assignPointer(pointer);
    _dragging = true;
    return true;
}

void firefightGame::releasePointer(quern::inputPointer2& pointer) {
    // Lifting one finger of several doesn't stop the water as long as touches remain and button 0
    // counts as held. A plain mouse has no touches, so its release always ends the drag.
    if (Input::touchCount() == 0 || !Input::isMouseHeld(0)) _dragging = false;
    miniGame::releasePointer(pointer);
}

void firefightGame::onFrame() {
    // The sky and the meters move on in every state, also during the drives in and out.
    miniGame::onFrame();
    SkyBackground->setUvOffset(SkyBackground->uvOffset() + Vector2{skyDrift * rtime::smoothDelta, 0});
    updateMeters();
    if (engine::Application::isEditor()) {
        if (Input::wasKeyPressed(engine::KeyCode::N)) nextLevel();
        if (Input::wasKeyPressed(engine::KeyCode::W) && _state == state::Running) WinLevel();
    }
    switch (_state) {
        case state::Running: return run();
        case state::Outro:
            if (!DriveTo(outroX)) return;
            _state = state::Intro;
            // nextLevel() hasn't counted up yet, so the coming level is one more: after level 1
            // this passes 2.
            if (stageSequence::singleton) stageSequence::singleton->show(this, _realLevel + 1);
            return setEnabled(false);
        case state::Intro:
            if (!DriveTo(StartXTarget)) return;
            _state = state::Running;
            // Starts the wait for the first fire at the truck's arrival, not at the start of the
            // drive.
            _fireTimer = 0;
            return;
        case state::NoSpawn: return;
    }
}

void firefightGame::updateMeters() {
    // The danger meter has two meanings: the share of MaxFires burning while fires still appear,
    // and after that the share of DeathLimit used up.
    const float danger = Spawning() ? static_cast<float>(burning()) / MaxFires : _deathTimer / DeathLimit;
    _fireMeterScale = mathr::seekLinear(_fireMeterScale, std::clamp(danger, 0.f, 1.f), meterRate * rtime::smoothDelta);
    // Burning fires count against progress: 8 put out and 3 burning, with 20 needed, give 0.25.
    // Early on this can be negative, which the clamp below turns into an empty meter.
    const float progress = static_cast<float>(_levelScore - burning()) / ScorePerLevel;
    _meterScale = std::clamp(mathr::seekLinear(_meterScale, progress, meterRate * rtime::smoothDelta), 0.f, 1.f);
    FireMeter->setWidth(_fireMeterScale * FireMeterSize);
    FireMeter->setTint(quern::colorExtensions::lerp(_fireMeterScale, MeterFireMiddleColor, MeterFireColor));
    GoalMeter->setWidth(_meterScale * FireMeterSize);
    GoalMeter->setTint(quern::colorExtensions::lerp(_meterScale, MeterMiddleColor, MeterFullColor));
}

// Steers the water, then adds a fire or runs the final countdown, and last lets the water act. A
// loss on the way leaves early, so that nothing more is done to a finished level.
void firefightGame::run() {
    // Catches a drag whose release never reached releasePointer().
    if (quern::inputManager::singleton->pointersActiveCount() == 0) _dragging = false;
    if (_dragging) {
        const Vector3 finger = gameCamera()->screenToWorld(Vector3(Input::mousePosition()));
        Firetruck->Aim(finger);
        Firetruck->SprayWater();
    } else {
        Firetruck->StopWater();
    }

    if (Spawning()) {
        _fireTimer += rtime::delta;
        if (_fireTimer > _spawnIntervall) {
            _fireTimer -= StartSpawnIntervall;
            // With as many fires as windows, no fire is added on this turn.
            if (burning() >= std::ssize(CurrentLevel().WindowPositions)) return;
            spawnFire();
            // The new fire may have been one too many, in which case spawnFire() has already
            // called Lose().
            if (_state != state::Running) return;
        }
    } else {
        _deathTimer += rtime::delta;
        if (_deathTimer > DeathLimit) return Lose();
    }

    if (!Firetruck->Hosing()) {
        HoseSource->setVolume(mathr::seekLinear(HoseSource->volume(), 0, hoseFadeOut * rtime::delta));
        return;
    }
    HoseSource->setVolume(mathr::seekLinear(HoseSource->volume(), 1, hoseFadeIn * rtime::delta));
    hitFires();
}

void firefightGame::spawnFire() {
    const auto fire = FirePool.spawnGet<Fire>(GetRandomFireSpot());
    if (!fire) return;  // A full pool gives nothing, and the fire is skipped.
    _fires.push_back(fire);
    // Tested after the fire is added, so the one that reaches MaxFires loses the level.
    if (burning() >= MaxFires) Lose();
}

void firefightGame::hitFires() {
    const Vector3 splash = Firetruck->WaterSplashCenter();
    // Two circles touch when their centres are no further apart than the sum of their radii.
    const float reach = Firetruck->WaterSplashRadius + FireRadius;
    // Walked by index: the last fire of a level clears the list.
    for (std::size_t i = 0; i < _fires.size();) {
        // A copy of the handle, because a reference into the list would no longer be valid after
        // the erase.
        const Handle<Fire> fire = _fires[i];
        // The order matters: put_out() weakens the fire, so it may run only for one that exists
        // and lies within reach.
        if (!fire || engine::distance(splash, fire->position3()) > reach || !fire->put_out(rtime::delta)) {
            ++i;
            continue;
        }
        const Vector3 where = fire->position3();
        fire->deSpawn();
        // The index stays put, as the next fire slides into this place.
        _fires.erase(_fires.begin() + static_cast<std::ptrdiff_t>(i));
        FirePutoutEffect.spawn(where);
        FirePutoutSound.play(where);
        // Gives time back in the final countdown without going below zero: 3 becomes 2.25, and 0.5
        // becomes 0.
        _deathTimer = std::max(0.f, _deathTimer - putOutGift);
        ++_score;
        ++_levelScore;
        UpdateScore();
        // The score rises by one at a time, so the exact value can't be jumped over and the win
        // comes once. WinLevel() empties the list, which ends this loop.
        if (_levelScore == ScorePerLevel) WinLevel();
    }
}

void firefightGame::ClearObjects() {
    for (const auto& fire : _fires) {
        if (fire) fire->deSpawn();
    }
    _fires.clear();
}

void firefightGame::ResetTruck() {
    Firetruck->transform().setPosition(_spawnPos);
    Firetruck->StopWater();
}

void firefightGame::UpdateScore() {
    ScoreText->setText(std::to_string(_score));
}

void firefightGame::ResetMeters() {
    _fireMeterScale = _meterScale = 0;
    FireMeter->setWidth(0);
    GoalMeter->setWidth(0);
}

void firefightGame::LoadBackground() {
    BgQuad->LoadResource(CurrentLevel().BgPath);
    const auto house = BgQuad->getComponent<quern::spriteQuad>();
    // One scale serves the house and, further down, the root of the window marks. Changing it for
    // just one of them would move the fires off the windows.
    const float scale = appUtils::cover_screen_x_maxed(*house, *gameCamera(), houseScaleCap);
    // The house keeps its shape, so that the window marks stay on its windows.
    if (const auto picture = BgQuad->Texture()) house->setHeight(picture->size().y * scale);
    const float width = house->getWidth();
    // The side pieces sit on the house's edges, so its final width has to be known first: a width
    // of 1200 puts them at -600 and 600.
    bg_left->setLocalPosition(Vector3{-0.5f * width, 0, sideZ});
    bg_right->setLocalPosition(Vector3{0.5f * width, 0, sideZ});
    // Depth is kept as it was, since the scale concerns the picture's plane only.
    const float depth = LevelsRoot->localScale().z;
    LevelsRoot->setLocalScale(Vector3{scale, scale, depth});
}

void firefightGame::WinLevel() {
    _state = state::Outro;
    playSiren();
    Firetruck->StopWater();
    // Puts out what still burns, so no fire from this level stays in the list or on the house
    // while the truck leaves.
    ClearObjects();
}

void firefightGame::Lose() {
    // A game that is continued begins with the drive in, so the state is set for that before the
    // frames stop.
    _state = state::Intro;
    Firetruck->StopWater();
    if (endScreen::singleton) endScreen::singleton->show(_score, this, true, 0);
    _realLevel = 1;
    setEnabled(false);
}

// Drives one frame's worth towards a target on either side and tells whether it is reached, so it
// has to be called every frame until it returns true.
bool firefightGame::DriveTo(float xTarget) {
    const float gap = xTarget - Firetruck->position3().x;
    const float direction = gap < 0 ? -1.f : 1.f;
    // Full speed until 120 units away, then in proportion: 60 units left gives half, or 200. The
    // lower limit of 0.05 keeps the truck from creeping ever more slowly, and the sign gives the
    // direction.
    const float factor = std::abs(gap) < slowingDistance
                             ? direction * std::max(std::abs(gap) / slowingDistance, slowestShare)
                             : direction;
    Firetruck->MoveX(factor * driveSpeed);
    const float x = Firetruck->position3().x;
    // The side is taken from before the move, so overshooting the target counts as arriving too.
    // Driving out to -1000 ends once x is below -990.
    const bool arrived = gap > 0 ? x > xTarget - arrivalSlack : x < xTarget + arrivalSlack;
    if (arrived) Firetruck->Stop();
    return arrived;
}

Vector3 firefightGame::GetRandomFireSpot() {
    const auto& windows = CurrentLevel().WindowPositions;
    // The index must stay below the number of windows, and there must be at least one, or at()
    // throws.
    return windows.at(static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(windows.size()))))->position();
}

void firefightGame::playSiren() {
    // A reset can come while the game is still hidden. The siren is skipped then, and setActive()
    // plays it when the game appears during the drive in.
    if (SirenSource->sceneObject().activeInHierarchy()) SirenSource->play();
}

}  // namespace tovemark
