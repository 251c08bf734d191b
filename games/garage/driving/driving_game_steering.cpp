// How the wheel and the arrow keys move the camera of `DrivingGame` across the road.

#include <algorithm>

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "games/garage/driving/driving_game.h"
#include "games/garage/driving/driving_ui.h"
#include "quern/core/mathr.h"

namespace tovemark {

namespace mathr = quern::mathr;
using engine::Quaternion;
using engine::Vector3;
using quern::rtime::smoothDelta;

namespace {

constexpr float slightestTurn = 0.001f;
// These two rates govern only the camera's yaw, not how fast it moves across the road.
constexpr float leanInRate = 90;
constexpr float leanBackRate = 7;

bool hasArrowKeys() {
    using enum engine::Platform;
    const engine::Platform platform = engine::Application::environment().platform;
    return engine::Application::isEditor() || platform == MacPlayer || platform == WindowsPlayer ||
           platform == LinuxPlayer;
}

float keyDirection() {
    if (!hasArrowKeys()) return 0;
    // Left wins when both keys are held.
    if (engine::Input::isKeyHeld(engine::KeyCode::LeftArrow)) return -1;
    return engine::Input::isKeyHeld(engine::KeyCode::RightArrow) ? 1 : 0;
}

}  // namespace

float DrivingGame::Steer(float angleAmount) {
    if (mathr::isZero(angleAmount)) {
        _turnMomentum = mathr::tendTo(_turnMomentum, 0, TurnAccelleration * smoothDelta);
        return 0;
    }
    // At -19, a turn of 30 degrees asks for -22. SeekSteer stops at -20, and the missing -2 goes
    // back as 20 refused degrees.
    const float wanted = _steerPos + angleAmount / SteerToAngle;
    return (wanted - SeekSteer(wanted)) * SteerToAngle;
}

float DrivingGame::SeekSteer(float position) {
    return _steerPos = std::clamp(position, -SteerMax, SteerMax);
}

float DrivingGame::CalculateZRoll(Quaternion source, Quaternion reference) {
    // The shortest turn between the two forwards carries no roll of its own, so undoing it leaves
    // the roll in z.
    const Quaternion swing = Quaternion::fromTo(reference * Vector3::forward(), source * Vector3::forward());
    return (swing.inverse() * source).euler().z;
}

void DrivingGame::UpdateSteering() {
    // The keys are ignored while a finger holds the wheel, which moves the position through Steer
    // instead.
    if (HasSteerControl) _turnMomentum = mathr::tendTo(_turnMomentum, keyDirection(), TurnAccelleration * smoothDelta);
    const float turn = slowedNearLimit(_turnMomentum * TurnSpeed);
    // The lean builds up at a steady rate and eases out when the turn ends.
    _smoothSteer = mathr::isZero(turn) ? mathr::tendTo(_smoothSteer, 0, leanBackRate * smoothDelta)
                                       : mathr::seekLinear(_smoothSteer, turn, leanInRate * smoothDelta);
    SeekSteer(_steerPos + turn * smoothDelta);

    // A held wheel is set by DrivingUi, and writing it here as well would work against the finger.
    if (HasSteerControl && Ui->SteeringWheel) Ui->SteeringWheel->setLocalEulerAngles({0, 0, _steerPos * SteerToAngle});
    const float x = _steerPos * SteerToX;
    CameraTransform->setLocalPosition(CameraTransform->localPosition().withX(x));
    CameraTransform->setLocalEulerAngles(CameraTransform->localEulerAngles().withY(_smoothSteer * TurnToRotY));
    Background->setLocalPosition(Background->localPosition().withX(x * BackgroundFollow.x));
}

float DrivingGame::slowedNearLimit(float turn) const {
    if (std::abs(turn) <= slightestTurn) return turn;
    // Room is measured towards the side of the turn: at 15, 5 is left to the right and 35 to the
    // left.
    const float room = SteerMax - (turn < 0 ? -_steerPos : _steerPos);
    // With full momentum a turn of 50 becomes 47.5 in mid-road and 0 at 19. With no room left the
    // division is skipped, and the clamp in SeekSteer holds the limit.
    return mathr::isZero(room) ? turn : turn - _turnMomentum * LimitSlowdown / room;
}

}  // namespace tovemark
