/*
 * Runs one drive from countdown to trophy. setActive shows the world and calls begin, which loads
 * the queued level and starts the countdown. From then on onFrame turns the road's speed into a
 * distance and feeds it to the spawners, while the score and the clock move on. Win puts the goal
 * on the road and starts a remaining distance; once that is used up, celebrate stops the road and
 * times the trophy and fireworks, and Quit unloads everything. The road belongs to the current
 * level, so it can be used only between LoadLevel and UnloadLevel.
 */
#include "games/garage/driving/driving_game.h"

#include <fmt/format.h>

#include "app/components/firework.h"
#include "engine/assets/resources.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "games/garage/driving/driving_ui.h"
#include "quern/core/mathr.h"
#include "quern/engine/camera_manager.h"
#include "quern/engine/extensions/transform_extensions.h"
#include "quern/engine/resources/resource_database.h"
#include "quern/engine/sprites/sprite_database.h"
#include "quern/render/sprite_edit.h"
#include "quern/tweening/color_tweener.h"
#include "quern/tweening/ease_animator2.h"

namespace tovemark {

namespace rtime = quern::rtime;
using engine::Application;
using engine::Handle;
using engine::logInfo;
using engine::logWarning;
using engine::Resources;
using engine::SceneObject;
using engine::Vector3;

namespace {

constexpr std::string_view sharedAtlas = "DriverShared";
constexpr int animationIn = 0;
constexpr int animationOut = 1;

// The phases of the start lights before green add up to 2.976 seconds, so the car is let go just
// as green appears.
constexpr float countdownSeconds = 3;
constexpr float countdownSpeed = 0.00001f;
// A full bar takes at least 1 / 0.075, about 13.3 seconds, however fast the stars come in.
constexpr float progressPerSecond = 0.075f;

// Places in the world, for a road with a radius near 23.
constexpr Vector3 startPlace{0, 21.5f, 0};
constexpr Vector3 goalPlace{0, 20.05602f, 11.20225f};
constexpr Vector3 housePlace{-6.848858f, 20.41121f, 10.07407f};
// Speed times seconds, not world units: at a steady speed of 2 the goal is reached 3.9 seconds
// after Win. It fits goalPlace only with the turn rate that the road works out on waking.
constexpr float goalDistanceAtWin = 7.8f;
constexpr float steeringEndsAt = 1;  ///< Distance from the goal.

constexpr float secondsBeforeTrophy = 2;
constexpr float fireworkSeconds = 3;
// Counted from the same moment as the fireworks, which leaves 1.8 seconds for the trophy's way
// out.
constexpr float trophySeconds = 4.8f;
constexpr float fireworkSpread = 0.7f;  ///< Screen widths to each side.
constexpr float fireworkDepthBelowScreen = 50;
constexpr float fireworkSpeedUp = 1.5f;

/// Makes it again when it has gone with the last level's road, and hides it.
void prepareHidden(Handle<SceneObject>& object, std::string_view path) {
    if (!object) object = engine::instantiate(Resources::load<SceneObject>(path));
    object->setActive(false);
}

}  // namespace

void DrivingGame::describe(engine::TypeBuilder<DrivingGame>& type) {
    type.order(1)  // After the cockpit, so that the wheel ends each frame at the steering position.
        .field("Ui", &DrivingGame::Ui)
        .field("CameraTransform", &DrivingGame::CameraTransform)
        .field("Background", &DrivingGame::Background)
        .field("Fadeout", &DrivingGame::Fadeout)
        .field("LevelPaths", &DrivingGame::LevelPaths)
        .field("QueuedLevel", &DrivingGame::QueuedLevel)
        .field("GarageSprite", &DrivingGame::GarageSprite)
        .field("UiSprites", &DrivingGame::UiSprites)
        .field("TimerTextCounter", &DrivingGame::TimerTextCounter)
        .field("TimerText", &DrivingGame::TimerText)
        .field("ProgressStartAnchor", &DrivingGame::ProgressStartAnchor)
        .field("ProgressEndAnchor", &DrivingGame::ProgressEndAnchor)
        .field("ProgressMarker", &DrivingGame::ProgressMarker)
        .field("ProgressBarInAnimator", &DrivingGame::ProgressBarInAnimator)
        .field("TrophyRoot", &DrivingGame::TrophyRoot)
        .field("TrophyAnimator", &DrivingGame::TrophyAnimator)
        .field("FireworksSound", &DrivingGame::FireworksSound)
        .field("Fireworks", &DrivingGame::Fireworks)
        .field("FireworkInterval", &DrivingGame::FireworkInterval)
        .field("FireWorksZ", &DrivingGame::FireWorksZ)
        .field("FireworkOffset", &DrivingGame::FireworkOffset)
        .field("NormalSpeed", &DrivingGame::NormalSpeed)
        .field("FastSpeed", &DrivingGame::FastSpeed)
        .field("SpawnInterval", &DrivingGame::SpawnInterval)
        .field("StarSpawnInterval", &DrivingGame::StarSpawnInterval)
        .field("PickupDist", &DrivingGame::PickupDist)
        .field("BirdSpawnPos", &DrivingGame::BirdSpawnPos)
        .field("StarParticles", &DrivingGame::StarParticles)
        .field("SteerToAngle", &DrivingGame::SteerToAngle)
        .field("SteerToX", &DrivingGame::SteerToX)
        .field("SteerMax", &DrivingGame::SteerMax)
        .field("TurnSpeed", &DrivingGame::TurnSpeed)
        .field("TurnAccelleration", &DrivingGame::TurnAccelleration)
        .field("LimitSlowdown", &DrivingGame::LimitSlowdown)
        .field("TurnToRotY", &DrivingGame::TurnToRotY)
        .field("BackgroundFollow", &DrivingGame::BackgroundFollow);
}

// Fractions are cut off. 75.9 seconds give 1:15, or 01:15 padded; 3725 give 62:05, or 01:02:05
// padded. Below a minute both forms are two bare digits.
std::string DrivingGame::formatTime(float seconds, bool padded) {
    const int whole = quern::mathr::floorInt(seconds);
    if (whole < 60) return fmt::format("{:02}", whole);
    if (!padded) return fmt::format("{}:{:02}", whole / 60, whole % 60);
    if (whole < 3600) return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void DrivingGame::onWake() {
    componentExtended::onWake();
    Instance = this;
    for (quern::poolReference* pool :
         {&_propPool, &_propBobPool, &_propCollidablePool, &_puddlePool, &_starPool, &_birdPool, &_shitPool}) {
        pool->initialize(this);
    }
    StarParticles.initialize(this);
    _starSound.initialize(this);
    _mudSound.initialize(this);
}

void DrivingGame::onEnable() {
    Application::setSleepTimeout(Application::neverSleep);
}

void DrivingGame::onDisable() {
    Application::setSleepTimeout(Application::systemSleepSetting);
}

bool DrivingGame::assignPointer(quern::inputPointer2& pointer) {
    return Ui->assignPointer(pointer);
}

void DrivingGame::releasePointer(quern::inputPointer2& pointer) {
    Ui->releasePointer(pointer);
}

// Sets only the target; the road moves its current speed there over the next frames. Other level
// numbers change nothing, and without a level the call is ignored.
void DrivingGame::SetSpeed(int level) {
    if (!_currentLevel || !_currentLevel->Road) return;
    if (level == stopLevel) road().TargetSpeed = 0;
    if (level == normalLevel) road().TargetSpeed = NormalSpeed;
    if (level == fastLevel) road().TargetSpeed = FastSpeed;
}

// Starting and ending

void DrivingGame::setActive(bool active) {
    // Puts the progress bar back to the start of its entrance and holds it there until countDown
    // plays it.
    ProgressBarInAnimator->CurrentAnimation = animationIn;
    ProgressBarInAnimator->SetPercent(0);
    ProgressBarInAnimator->setEnabled(false);
    componentExtended::setActive(active);
    showWorld(active);
    if (active) begin();
}

void DrivingGame::showWorld(bool shown) {
    Background->sceneObject().setActive(shown);
    // The cockpit's camera draws later, and would wipe the world out.
    Ui->UiCamera->setClearMode(shown ? engine::ClearMode::Depth : engine::ClearMode::Color);

    // The road's camera has just come or gone, and its sprites take their scale from it.
    quern::cameraManager::initialize();
    quern::spriteDatabase::singleton->initializeAllCameras();
}

void DrivingGame::begin() {
    if (quern::resourceDatabase::singleton->loadSpriteAtlas(sharedAtlas)) {
        logInfo("Loaded DriverShared");
    } else {
        logWarning("WTF");
    }
    Ui->DriveMode();
    // Has to precede the rest: the house picture, the road and the start object used below all
    // come from this call.
    LoadLevel(QueuedLevel);
    Ui->setActive(true);
    GarageSprite->setSprite(Resources::load<engine::Sprite>(_currentLevel->GarageHousePath));

    road().CurrentSpeed = 0;
    // Only now that the road has woken. It builds its TargetSpeed into the turn rate at that
    // moment, and a zero there would keep it from ever turning.
    SetSpeed(stopLevel);
    _openingState = OpeningState::Countdown;
    // Placed in the world before it is hung on the road, because WarmUp has left the road turned
    // and the start must still be on top.
    _startRoot->transform().setPosition(startPlace);
    _startRoot->transform().setParent(&road().transform());
    _startRoot->setActive(true);
    for (const auto& sprite : UiSprites) sprite->Initialize();
}

void DrivingGame::Reset() {
    _won = false;
    // Keeps the steering test in onFrame true until Win sets a real distance.
    _goalDistance = farFromGoal;
    _score = _runTimerSeconds = 0;
    _scoreProgress = _winTimer = _startTimer = _runTimer = 0;
    ProgressMarker->setLocalPosition(ProgressStartAnchor->localPosition());
    // countTime writes only when the whole second changes, so the zero has to be shown here.
    TimerTextCounter->setText("00");
    _steerPos = _turnMomentum = _smoothSteer = 0;
    UpdateSteering();
}

void DrivingGame::LoadLevel(int index) {
    Reset();
    _loadedRoot = engine::instantiate(Resources::load<SceneObject>(LevelPaths.at(index)));
    _currentLevel = _loadedRoot->getComponent<DriverLevel>();
    // Before WarmUp, which takes its pictures from the sheets loaded here.
    _currentLevel->Load();
    _loadedRoot->setActive(true);
    _currentLevel->WarmUp(_spawnedObjects, _propPool, _propBobPool);

    // Hidden even when it is kept from the last drive, so that showing it in begin starts its
    // lights anew.
    prepareHidden(_startRoot, "DriverLevels/DriverStart");
    prepareHidden(_goalRoot, "DriverLevels/DriverGoal");
    Resources::sweepUnused();
}

void DrivingGame::Quit() {
    if (!active()) return;
    TrophyRoot->setActive(false);
    // Reset leaves this timer alone, so the next drive's trophy scene relies on the zero set here.
    _quitTimer = 0;
    Unload();
    // The level is already unloaded when the callback runs, but the game has not yet been switched
    // off.
    if (onQuit) onQuit();
    // The cover stays up behind the trophy, where showTrophy clears this flag, and goes away by
    // itself after this last fade.
    Fadeout->DisableWhenDone = true;
    Fadeout->Out();
    setActive(false);
    logInfo("Quit");
}

void DrivingGame::Unload() {
    // Comes before UnloadLevel because the spawned things are children of the road, and would be
    // destroyed along with it.
    ClearObjects();
    for (quern::poolReference* pool : {&_propPool, &_propBobPool, &_propCollidablePool}) pool->ResetPool();
    if (quern::spriteDatabase::singleton->unloadAtlas(sharedAtlas, false)) {
        logInfo("Unloaded DriverShared_bytes");
    } else {
        logWarning("Unable to unload DriverShared_bytes");
    }
    GarageSprite->setSprite({});
    UnloadLevel();
}

void DrivingGame::UnloadLevel() {
    if (!_currentLevel) return;
    // Cleared before the level unloads, so SetSpeed does nothing from here on and a second
    // UnloadLevel returns at once.
    std::exchange(_currentLevel, nullptr)->Unload();
    _loadedRoot->setActive(false);
    engine::destroy(std::exchange(_loadedRoot, nullptr));
    Resources::sweepUnused();
}

// Each frame

void DrivingGame::onFrame() {
    if (Application::isEditor() && engine::Input::wasKeyPressed(engine::KeyCode::Space)) Win();

    const float distance = road().CurrentSpeed * rtime::realDelta;
    spawnProps(distance);
    UpdateScore();
    if (_openingState == OpeningState::Countdown) countDown();
    if (_openingState == OpeningState::Driving) countTime();

    if (_won) {
        _goalDistance -= distance;
        // The return matters: Quit has dropped the level, and the lines further down still use its
        // road.
        if (_quitTimer >= trophySeconds) return Quit();
        // Called on every frame from here on, as the distance never grows again.
        if (_goalDistance <= 0) celebrate();
    } else {
        // Props keep coming after the win, but obstacles, stars and birds stop.
        spawnObstacles(distance);
        spawnStars(distance);
        spawnBirds();
    }

    cleanWindscreen();
    // Steering is locked during the countdown and again for the last unit before the goal, so 6.8
    // of the 7.8 remain steerable after Win.
    if (_openingState == OpeningState::Driving && _goalDistance > steeringEndsAt) UpdateSteering();
    // The second value is positive while the car speeds up and negative while it slows down.
    Ui->UpdateSpeed(road().CurrentSpeed, road().TargetSpeed - road().CurrentSpeed, NormalSpeed, FastSpeed);
}

void DrivingGame::UpdateScore() {
    const float earned = static_cast<float>(_score) / starsToWin;
    // The marker glides towards the earned share instead of jumping with each star.
    _scoreProgress = quern::mathr::seekLinear(_scoreProgress, earned, progressPerSecond * rtime::smoothDelta);
    ProgressMarker->setLocalPosition(
        lerp(ProgressStartAnchor->localPosition(), ProgressEndAnchor->localPosition(), _scoreProgress));
}

void DrivingGame::countDown() {
    // Set anew each frame, so a SetSpeed during the countdown does not last; the cockpit's choice
    // is read once it ends.
    road().TargetSpeed = countdownSpeed;
    _startTimer += rtime::realDelta;
    if (_startTimer <= countdownSeconds) return;

    _openingState = OpeningState::Driving;
    SetSpeed(Ui->IsSpeedFast() ? fastLevel : normalLevel);
    ProgressBarInAnimator->Play(animationIn);
}

void DrivingGame::countTime() {
    _runTimer += rtime::delta;
    const int seconds = quern::mathr::floorInt(_runTimer);
    // Stores the new second and compares the old one, so the text is rebuilt once a second and not
    // every frame.
    if (std::exchange(_runTimerSeconds, seconds) != seconds) TimerTextCounter->setText(formatTime(_runTimer, false));
}

// Winning

void DrivingGame::Win() {
    // A second call must not move the goal back out to its full distance.
    if (std::exchange(_won, true)) return;
    _goalDistance = goalDistanceAtWin;

    GarageSprite->transform().setParent(&road().transform());
    GarageSprite->transform().setPosition(housePlace);
    GarageSprite->sceneObject().setActive(true);

    _goalRoot->transform().setPosition(goalPlace);
    // The road's axis is the world's x axis and goalPlace has no x, so the place itself is the
    // direction straight out of the surface there.
    _goalRoot->transform().setRotation(engine::Quaternion::fromTo(Vector3::up(), goalPlace));
    _goalRoot->transform().setParent(&road().transform());
    _goalRoot->setActive(true);
}

void DrivingGame::celebrate() {
    SetSpeed(stopLevel);
    // First a pause of two seconds while the road runs out, then the trophy. The quit timer starts
    // only on the frame after it appears.
    if (_winTimer < secondsBeforeTrophy) {
        _winTimer += rtime::realDelta;
        if (_winTimer >= secondsBeforeTrophy) showTrophy();
        return;
    }

    // Compares the timer before and after this frame, so the trophy's exit is played once, on the
    // frame that passes 3 seconds.
    const bool hadFireworks = _quitTimer < fireworkSeconds;
    _quitTimer += rtime::delta;
    if (_quitTimer < fireworkSeconds) {
        RunFireworks();
    } else if (hadFireworks) {
        TrophyAnimator->Play(animationOut);
    }
}

void DrivingGame::showTrophy() {
    ProgressBarInAnimator->Play(animationOut);
    Ui->TurnOffRadio();
    Fadeout->DisableWhenDone = false;
    Fadeout->In();
    FireworksSound->play();
    TrophyRoot->setActive(true);
    TrophyAnimator->Play(animationIn);
    TimerText->setText(formatTime(_runTimer, true));
}

void DrivingGame::RunFireworks() {
    _fireworkTimer -= rtime::delta;
    if (_fireworkTimer > 0) return;
    // Added, not assigned, so lateness is carried over: with an interval of 0.5, a timer at -0.1
    // goes to 0.4. At most one rocket starts per frame.
    _fireworkTimer += FireworkInterval;
    SpawnFirework();
}

void DrivingGame::SpawnFirework() {
    // Also guards the remainder below from a division by zero.
    if (Fireworks.empty()) return;
    // Goes round the pools in order, and the counter moves on even when a pool has no rocket to
    // give.
    const auto rocket = Fireworks[_fireWorkCounter++ % Fireworks.size()].GetObject<firework>();
    if (!rocket) return;

    quern::plinthExtensions::setLayerRecursive(rocket->transform(), engine::Layers::find("VectorGraphics"));
    if (const auto picture = rocket->sceneObject().getComponent<quern::spriteEdit>()) {
        picture->Initialize();
        picture->setRenderEnabled(true);
    }
    // On a screen 1000 wide this is 700 to each side of the middle, so some rockets start beyond
    // the edges.
    const float reach = fireworkSpread * static_cast<float>(engine::Screen::width());
    // Measured down from the middle of the screen: a height of 800 gives 450, which is 50 below
    // the lower edge before FireworkOffset is added.
    const float below = static_cast<float>(engine::Screen::height()) / 2 + fireworkDepthBelowScreen;
    rocket->spawn(Vector3{FireworkOffset + engine::Vector2{engine::Random::range(-reach, reach), -below}, FireWorksZ});
    rocket->Speed *= fireworkSpeedUp;
}

}  // namespace tovemark
