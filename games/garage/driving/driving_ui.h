#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "games/garage/car/garage.h"
#include "quern/audio/audio_reference.h"
#include "quern/gui/gui_interfaces.h"

namespace quern {
class easeAnimator2;
}

namespace tovemark {

class DrivingGame;
class lever;
class SteeringWheelGyro;

/// Brings the chosen cockpit to life, in the workshop and on the road: its wheel, rods, throttle, horn and radio.
/// It finds them by name; driving_ui_links.cpp has the names.
class DrivingUi : public quern::componentExtended, public quern::iGuiEventReciever {
public:
    /// The state of a pointer that it follows by itself, as the garage's own components do theirs.
    static constexpr int followedPointer = 5;

    static void describe(engine::TypeBuilder<DrivingUi>& type);

    /// Takes over a cockpit's controls, and the garage's sounds and steering.
    void LinkParts(engine::SceneObject& interior, const Garage& garage);
    /// Lets go of them.
    void Clear();

    void DriveMode();
    void BuildMode();

    bool IsSpeedFast() const { return SpeedFast && SpeedFast->activeSelf(); }
    bool IsUsingWhipers() const;
    void TurnOffRadio();
    /// Sets the meters, and blends the two engine sounds.
    void UpdateSpeed(float speed, float acc, float normalSpeed, float turboSpeed);
    /// Clockwise.
    void SetSteeringWheelRotation(float degrees);

    /// Takes a finger that lands on a rod or on the wheel. It follows one at a time, the newest.
    bool assignPointer(quern::inputPointer2& pointer);
    void releasePointer(quern::inputPointer2& pointer);
    void OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) override;

    engine::Handle<DrivingGame> Handle;
    engine::Handle<engine::Camera> UiCamera;
    engine::Handle<engine::SceneObject> QuitButton;
    engine::Handle<quern::easeAnimator2> InteriorAnimator;
    engine::Handle<engine::Transform> InteriorAnchor;  ///< The cockpit's parent.
    engine::Handle<quern::easeAnimator2> WhiperLeft;
    engine::Handle<quern::easeAnimator2> WhiperRight;

    // The meters' degrees for each unit of speed or acceleration.
    float SpeedToRot = 0;
    float AccSpeedToRot = 0;
    float AccToRot = 0;
    float AccWobble = 0;
    double AccWobbleSpeed = 0;  ///< Shakes per second.

    float LeverRotationSpeed = 10;
    float SteeringWheelRadiusMin = 130;  ///< Inside it lies the horn.
    float SteeringWheelStickMax = 340;   ///< Half the length of a handlebar.
    float SteeringWheelStickWidth = 90;

    engine::Handle<engine::AudioSource> HornSound;
    engine::Handle<engine::AudioSource> SpecialAudio;
    engine::Handle<engine::AudioSource> WhipersAudio;
    engine::Handle<engine::AudioSource> BlinkersAudio;
    engine::Handle<engine::AudioSource> EnginesAudio;
    engine::Handle<engine::AudioSource> EnginesTurboAudio;
    engine::Handle<engine::AudioSource> RadioAudio;
    quern::audioReference ThrottleSound;
    quern::audioReference ButtonSound;
    quern::audioReference GearShiftSound;

    // What `LinkParts` found. Any of them may be none.
    engine::Handle<engine::Transform> SteeringWheel;
    engine::Handle<lever> BlinkerRod;
    engine::Handle<lever> WhiperRod;
    engine::Handle<engine::SceneObject> SpeedFast;
    engine::Handle<engine::SceneObject> SpeedSlow;
    engine::Handle<engine::Transform> AccelerationMeter;
    engine::Handle<engine::Transform> SpeedMeter;
    engine::Handle<engine::SceneObject> BlinkerLeftOn;
    engine::Handle<engine::SceneObject> BlinkerRightOn;
    engine::Handle<engine::SceneObject> SirenOn;
    std::vector<engine::Handle<engine::AudioClip>> RadioSongs;
    SteeringWheelMode SteerMode = SteeringWheelMode::Circle;

private:
    void SetSteeringWheel(const engine::Handle<engine::Transform>& t);
    void SetLevers(const engine::Handle<engine::Transform>& t);
    void setThrottle(const engine::Transform& levers);
    void SetSpecialButton(const engine::Handle<engine::Transform>& t);
    void SetRadio(const engine::Handle<engine::Transform>& t);

    void onFirstFrame() override;
    void onFrame() override;
    void onDisable() override { endDrag(); }
    void updateWhipers();
    void updateBlinkers();
    void updateSiren();
    void steerByTilt();

    void showThrottle(bool fast);
    void setSiren(bool on);
    void toggleSong(std::size_t song, const engine::Transform& button);

    engine::Vector2 worldPoint(const quern::inputPointer2& pointer) const;
    bool touchesWheel(engine::Vector2 point) const;
    void follow(quern::inputPointer2& pointer);
    void followPointer();
    void turnWheel(engine::Vector2 point);
    void endDrag();

    float _steerWheelRadiusMax = 480;
    engine::Handle<SteeringWheelGyro> _gyro;
    engine::Handle<engine::SceneObject> _radioBtnOn;  ///< The light of the song that plays.
    float _acceleration = 0;                          ///< As the meter shows it.

    engine::Handle<quern::inputPointer2> _dragPointer;
    engine::Handle<lever> _dragLever;
    bool _dragSteering = false;
    engine::Quaternion _startDragRot;  ///< The wheel's rotation were the finger straight above it.

    float _blinkerRodAutoDisableTimer = 0;
    float _whiperRodAutoDisableTimer = 0;
    float _blinkTimer = 0;
    bool _sirenOn = false;
    float _sirenTimer = 0;
};

}  // namespace tovemark
