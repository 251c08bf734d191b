/*
 * Turns clicks, drags and the tilt of the device into cockpit effects, and into steering and speed
 * for the game in Handle. Each frame the rods' angles run the wipers and blinkers, then the
 * dragging finger is followed, and tilt steers when no finger holds the wheel. A single drag is
 * kept in shared fields: follow starts it, endDrag clears it, and the game's own steering of the
 * wheel is off while the wheel is dragged. Cockpit parts may be none and are checked before use,
 * while the garage's sounds, anchor and animator must be set.
 */
#include "games/garage/driving/driving_ui.h"

#include <cmath>

#include "app/hubs/controls.h"
#include "engine/platform/log.h"
#include "games/garage/driving/driving_game.h"
#include "games/garage/driving/lever.h"
#include "games/garage/driving/steering_wheel_gyro.h"
#include "quern/engine/extensions/transform_extensions.h"
#include "quern/geometry/line_math.h"
#include "quern/tweening/ease_animator2.h"

namespace tovemark {

namespace mathr = quern::mathr;
namespace rtime = quern::rtime;
using engine::Quaternion;
using engine::Vector2;
using quern::loopMode;

namespace {

constexpr int rumbleAnimation = 3;
constexpr float drivingAnchorY = -750;

constexpr float rodDeadZone = 12;  ///< Degrees.
constexpr float rodJumpSpeed = 9999;
constexpr float rodAutoOffSeconds = 4;
constexpr float blinkSeconds = 0.26f;
constexpr float sirenSeconds = 0.25f;

constexpr float tiltToSteering = 0.25f;
constexpr float tiltToWheel = 1.5f;
constexpr float pinRestDegrees = 120;
constexpr float accelerationPinRate = 60;
constexpr float idleWobble = 0.1f;

bool isPulled(const engine::Handle<lever>& rod) {
    // False for a missing rod, so callers may dereference the rod once this is true.
    return rod && std::abs(rod->Angle()) > rodDeadZone;
}

/// Sends a pulled rod home when its time is up.
void runAutoOff(lever& rod, float& timer) {
    // Counts only while the rod is pulled: the callers set it to 0 when the rod is back in its
    // dead zone.
    timer += rtime::delta;
    if (timer <= rodAutoOffSeconds) return;
    timer = 0;
    rod.SeekCenter();
}

void keepPlaying(engine::AudioSource& source) {
    // The check lets callers ask in every frame without starting the sound over.
    if (!source.isPlaying()) source.play();
}

void show(const engine::Handle<engine::SceneObject>& light, bool on) {
    if (light) light->setActive(on);
}

/// Toggles the light each time the timer passes the period.
void blink(const engine::Handle<engine::SceneObject>& light, float& timer, float period) {
    timer += rtime::delta;
    if (timer <= period) return;
    // Keeps the overshoot, so the rhythm doesn't drift: 0.27 against a period of 0.26 leaves 0.01.
    timer -= period;
    if (light) light->setActive(!light->activeSelf());
}

/// The turn about z from straight up to a direction. Unlike the shortest turn in space, it holds for straight down.
Quaternion turnFromUp(Vector2 direction) {
    return Quaternion::fromEuler(0, 0, signedAngle(Vector2::up(), direction));
}

}  // namespace

void DrivingUi::describe(engine::TypeBuilder<DrivingUi>& type) {
    type.field("Handle", &DrivingUi::Handle)
        .field("UiCamera", &DrivingUi::UiCamera)
        .field("QuitButton", &DrivingUi::QuitButton)
        .field("InteriorAnimator", &DrivingUi::InteriorAnimator)
        .field("InteriorAnchor", &DrivingUi::InteriorAnchor)
        .field("WhiperLeft", &DrivingUi::WhiperLeft)
        .field("WhiperRight", &DrivingUi::WhiperRight)
        .field("SpeedToRot", &DrivingUi::SpeedToRot)
        .field("AccSpeedToRot", &DrivingUi::AccSpeedToRot)
        .field("AccToRot", &DrivingUi::AccToRot)
        .field("AccWobble", &DrivingUi::AccWobble)
        .field("AccWobbleSpeed", &DrivingUi::AccWobbleSpeed)
        .field("LeverRotationSpeed", &DrivingUi::LeverRotationSpeed)
        .field("SteeringWheelRadiusMin", &DrivingUi::SteeringWheelRadiusMin)
        .field("SteeringWheelStickMax", &DrivingUi::SteeringWheelStickMax)
        .field("SteeringWheelStickWidth", &DrivingUi::SteeringWheelStickWidth)
        .field("HornSound", &DrivingUi::HornSound)
        .field("SpecialAudio", &DrivingUi::SpecialAudio)
        .field("WhipersAudio", &DrivingUi::WhipersAudio)
        .field("BlinkersAudio", &DrivingUi::BlinkersAudio)
        .field("EnginesAudio", &DrivingUi::EnginesAudio)
        .field("EnginesTurboAudio", &DrivingUi::EnginesTurboAudio)
        .field("RadioAudio", &DrivingUi::RadioAudio)
        .field("ThrottleSound", &DrivingUi::ThrottleSound)
        .field("ButtonSound", &DrivingUi::ButtonSound)
        .field("GearShiftSound", &DrivingUi::GearShiftSound);
}

void DrivingUi::onFirstFrame() {
    for (quern::audioReference* sound : {&ThrottleSound, &ButtonSound, &GearShiftSound}) sound->initialize(this);
    _gyro = sceneObject().getComponent<SteeringWheelGyro>();
    // steerByTilt uses the gyro unchecked, so one is added when the object has none.
    if (!_gyro) _gyro = sceneObject().addComponent<SteeringWheelGyro>();
}

void DrivingUi::DriveMode() {
    // Stopped before the anchor and the animator are placed by hand, as a running animation could
    // move them again.
    InteriorAnimator->Stop();
    InteriorAnchor->setLocalPosition(InteriorAnchor->localPosition().withY(drivingAnchorY));
    InteriorAnchor->setLocalScale(engine::Vector3::one());
    InteriorAnimator->transform().setLocalPosition({});
    InteriorAnimator->DisableWhenDone = false;
    InteriorAnimator->Play(rumbleAnimation, false, 0);
    InteriorAnimator->setLoopMode(loopMode::loop);
    QuitButton->setActive(true);
}

void DrivingUi::BuildMode() {
    EnginesAudio->stop();
    EnginesTurboAudio->stop();
    QuitButton->setActive(false);
    TurnOffRadio();
    SetSteeringWheelRotation(0);
    // Without a slow light, this would put out the fast one and show nothing in its place. Only
    // the lights change; the game's speed is not set.
    if (SpeedSlow) showThrottle(false);
}

bool DrivingUi::IsUsingWhipers() const {
    // The right blade speaks for both. It also counts as wiping while it plays on after the rod
    // has gone home.
    return WhiperRight && WhiperRight->IsPlaying();
}

void DrivingUi::SetSteeringWheelRotation(float degrees) {
    // Turning about the back axis reverses the sign of z: 30 degrees here give the wheel a z of
    // -30, which turnWheel allows for.
    if (SteeringWheel) SteeringWheel->setRotation(Quaternion::angleAxis(degrees, engine::Vector3::back()));
}

void DrivingUi::UpdateSpeed(float speed, float acc, float normalSpeed, float turboSpeed) {
    // Braking counts as no acceleration, so the pin sinks back to rest but not below it.
    _acceleration = mathr::seekLinear(_acceleration, std::max(acc, 0.f), accelerationPinRate * rtime::smoothDelta);
    if (SpeedMeter) SpeedMeter->setLocalEulerAngles({0, 0, SpeedToRot * speed + pinRestDegrees});
    if (AccelerationMeter) {
        // The fraction rises from 0 towards 1 and drops back, once per shake: at 3 shakes a
        // second, 1.5 seconds give 0.5. It is taken in double, which keeps it fine after a long
        // run.
        const auto shake = static_cast<float>(std::fmod(rtime::timeSinceStartup * AccWobbleSpeed, 1.0));
        // The small idle share keeps the pin trembling when there is no acceleration.
        const float wobble = (_acceleration + idleWobble) * AccWobble * shake;
        AccelerationMeter->setLocalEulerAngles(
            {0, 0, AccSpeedToRot * speed + pinRestDegrees + _acceleration * AccToRot + wobble});
    }

    // Each sound is loudest at its own speed and silent from 1 unit away. With speeds of 1.8 and
    // 2.4, both are at 0.7 at 2.1, and both are silent at a standstill.
    EnginesAudio->setVolume(1 - mathr::saturate(std::abs(normalSpeed - speed)));
    EnginesTurboAudio->setVolume(1 - mathr::saturate(std::abs(turboSpeed - speed)));
    keepPlaying(*EnginesAudio);
    keepPlaying(*EnginesTurboAudio);
}

// Buttons

void DrivingUi::OnClick(quern::iGuiClickable& sender, quern::worldPointer) {
    const std::string button = lowerCaseName(sender);
    const engine::Transform& place = *transformOf(sender);

    if (button == "throttle" || button == "throttlebutton" || button == "speedbutton") {
        ThrottleSound.play();
        // Read before showThrottle swaps the lights, since the slow light is what tells the
        // present state. A cockpit without one gets normal speed on every press.
        const bool fast = SpeedSlow && SpeedSlow->activeSelf();
        showThrottle(fast);
        Handle->SetSpeed(fast ? DrivingGame::fastLevel : DrivingGame::normalLevel);
    } else if (button == "sirenbutton" || button == "specialbutton") {
        ButtonSound.play();
        // Sounds on each press, also on the one that puts the light out.
        SpecialAudio->play();
        setSiren(!_sirenOn);
    } else if (button == "hornbutton" || button == "horn") {
        HornSound->play();
    } else if (button == "btn1" || button == "musica") {
        toggleSong(0, place);
    } else if (button == "btn2" || button == "musicb") {
        toggleSong(1, place);
    } else if (button == "btn3" || button == "musicc") {
        toggleSong(2, place);
    } else {
        engine::logWarning("Uncaught event: " + button);
    }
}

void DrivingUi::showThrottle(bool fast) {
    show(SpeedFast, fast);
    show(SpeedSlow, !fast);
}

void DrivingUi::setSiren(bool on) {
    _sirenOn = on;
    // Starting from 0 gives the first flash its full length.
    _sirenTimer = 0;
    show(SirenOn, on);
}

void DrivingUi::toggleSong(std::size_t song, const engine::Transform& button) {
    // A cockpit may have fewer songs than buttons; the spare ones do nothing.
    if (song >= RadioSongs.size()) return;
    // Must be read before TurnOffRadio, which clears the clip. A second press on the same button
    // thus only switches the song off.
    const bool wasPlaying = RadioAudio->clip() == RadioSongs[song];
    TurnOffRadio();
    if (wasPlaying) return;

    if (const auto light = quern::plinthExtensions::findChildAnyCaseRecursive(button, "on")) {
        _radioBtnOn = &light->sceneObject();
    }
    show(_radioBtnOn, true);
    RadioAudio->setClip(RadioSongs[song]);
    RadioAudio->play();
}

void DrivingUi::TurnOffRadio() {
    // The light is forgotten as it goes out, so calling this again with the radio off changes no
    // light.
    show(std::exchange(_radioBtnOn, nullptr), false);
    RadioAudio->stop();
    // toggleSong takes the clip as the sign of what is playing, so stopping the sound alone would
    // not do.
    RadioAudio->setClip({});
}

// Each frame

void DrivingUi::onFrame() {
    if (WhiperRight) updateWhipers();
    updateBlinkers();
    updateSiren();
    followPointer();
    // Comes after followPointer, so tilt takes over in the same frame in which the finger lets go
    // of the wheel.
    if (!_dragSteering) steerByTilt();
}

void DrivingUi::updateWhipers() {
    if (!isPulled(WhiperRod)) {
        _whiperRodAutoDisableTimer = 0;
        WhipersAudio->stop();
        // The blades leave their back-and-forth loop only once Reverse agrees. Until then they
        // keep swinging, and it is asked again next frame.
        if (IsUsingWhipers() && WhiperRight->Reverse()) {
            for (const auto& blade : {WhiperLeft, WhiperRight}) blade->setLoopMode(loopMode::none);
        }
        return;
    }

    keepPlaying(*WhipersAudio);
    // Blades already in motion are not started again; only the time until the rod goes home runs
    // on.
    if (IsUsingWhipers()) return runAutoOff(*WhiperRod, _whiperRodAutoDisableTimer);
    WhiperRight->Play(1, false, 0);
    WhiperLeft->Play(0, false, 0);
    for (const auto& blade : {WhiperLeft, WhiperRight}) blade->setLoopMode(loopMode::pingPong);
}

void DrivingUi::updateBlinkers() {
    if (!isPulled(BlinkerRod)) {
        _blinkerRodAutoDisableTimer = 0;
        BlinkersAudio->stop();
        // Either light may have been left on in the middle of a blink.
        show(BlinkerLeftOn, false);
        show(BlinkerRightOn, false);
        return;
    }

    keepPlaying(*BlinkersAudio);
    // The sign of the angle picks the side: -20 blinks left and 20 right.
    blink(BlinkerRod->Angle() < 0 ? BlinkerLeftOn : BlinkerRightOn, _blinkTimer, blinkSeconds);
    runAutoOff(*BlinkerRod, _blinkerRodAutoDisableTimer);
}

void DrivingUi::updateSiren() {
    if (_sirenOn) blink(SirenOn, _sirenTimer, sirenSeconds);
}

void DrivingUi::steerByTilt() {
    const float amount = quern::degrees::wrap(_gyro->CalculateSteering()) * tiltToSteering;
    // Steer adds to the position, so a steady tilt keeps the car moving sideways. A tilt of 40
    // degrees passes on 10 in each frame, while the wheel simply shows 15.
    Handle->Steer(amount);
    SetSteeringWheelRotation(amount * tiltToWheel);
}

// Dragging

Vector2 DrivingUi::worldPoint(const quern::inputPointer2& pointer) const {
    return UiCamera->screenToWorld(pointer.screenPosition()).xy();
}

bool DrivingUi::assignPointer(quern::inputPointer2& pointer) {
    const Vector2 point = worldPoint(pointer);
    // Rods are tried first, so a rod that lies over the wheel gets the finger.
    for (const auto& rod : {WhiperRod, BlinkerRod}) {
        if (!rod || !rod->Hit(point)) continue;
        // Has to come before the drag's own fields are set, because follow clears them through
        // endDrag.
        follow(pointer);
        _dragLever = rod;
        // The high speed brings the rod to the finger at once; followPointer then moves it at
        // LeverRotationSpeed.
        rod->Drag(point, rodJumpSpeed);
        return true;
    }
    if (!touchesWheel(point)) return false;

    follow(pointer);
    _dragSteering = true;
    // Takes the finger's angle out of the wheel's, so the wheel doesn't jump when gripped. With
    // the wheel at 20 and the finger at 50 this holds -30, and a finger moved to 60 then asks for
    // 30.
    _startDragRot = SteeringWheel->rotation() * turnFromUp(point - SteeringWheel->position().xy()).inverse();
    Handle->HasSteerControl = false;
    return true;
}

void DrivingUi::releasePointer(quern::inputPointer2& pointer) {
    if (_dragPointer == &pointer) endDrag();  // Now, since a new finger may get the pointer in this frame.
}

bool DrivingUi::touchesWheel(Vector2 point) const {
    if (!SteeringWheel) return false;
    const Vector2 centre = SteeringWheel->position().xy();
    if (SteerMode == SteeringWheelMode::Stick) {
        // Follows the wheel's own right axis, so the area that can be touched turns with the
        // handlebar.
        const Vector2 half = SteeringWheel->right().xy() * SteeringWheelStickMax;
        const Vector2 nearest = quern::lineMath::nearestPointOnLine(point, centre - half, centre + half);
        return distance(point, nearest) <= SteeringWheelStickWidth;
    }
    const float reach = distance(centre, point);
    return reach >= SteeringWheelRadiusMin && reach <= _steerWheelRadiusMax;
}

void DrivingUi::follow(quern::inputPointer2& pointer) {
    // Ends the earlier drag in full, which also sends home a rod that was hardly pulled.
    endDrag();
    _dragPointer = &pointer;
    pointer.setState(followedPointer);
}

void DrivingUi::followPointer() {
    if (!_dragPointer || _dragPointer->isReleased()) return endDrag();

    const Vector2 point = worldPoint(*_dragPointer);
    if (_dragSteering) return turnWheel(point);
    // A rod on its way home, as after its time is up, is let go, or the finger would pull against
    // the animation.
    if (!_dragLever || _dragLever->IsAnimating()) return endDrag();
    _dragLever->Drag(point, LeverRotationSpeed);
}

void DrivingUi::turnWheel(Vector2 point) {
    const float wanted = (_startDragRot * turnFromUp(point - SteeringWheel->position().xy())).euler().z;
    // Wrapped so that going from 350 to 10 counts as 20 degrees, not as -340.
    const float refused = Handle->Steer(quern::degrees::wrap(wanted - SteeringWheel->eulerAngles().z));
    // Leaves out what the limit refused, so the wheel stops with the car: 50 wanted and 20 refused
    // pass -30, which is a z of 30.
    SetSteeringWheelRotation(refused - wanted);
}

void DrivingUi::endDrag() {
    // A rod let go outside its dead zone stays pulled, and runAutoOff brings it back later. This
    // needs _dragLever, so it comes before the clearing.
    if (_dragLever && !isPulled(_dragLever)) _dragLever->SeekCenter();
    _dragPointer = nullptr;
    _dragLever = nullptr;
    _dragSteering = false;
    _startDragRot = {};
    if (Handle) Handle->HasSteerControl = true;
}

}  // namespace tovemark
