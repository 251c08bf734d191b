/*
 * Changes a camera's size and position in steady steps until a timer ends the zoom. Init turns
 * each distance into a signed speed per second, advance applies it in each frame while the
 * component is enabled, and the timer makes one last small step before StopScript. The FLerp
 * family does the stepping and stops each value on its goal.
 */
#include "vantu/zoom.h"

#include <cmath>

#include "engine/graphics/camera.h"
#include "vantu/lasting.h"
#include "vantu/time_x.h"

namespace vantu {
namespace {

/// Seconds of extra travel at the end, which make up for the rounding of the summed steps.
constexpr float roundingAllowance = 1e-3f;

}  // namespace

void VantuZoom::describe(TypeBuilder<VantuZoom>& type) {
    type.action("StopScript", &VantuZoom::StopScript);
}

Handle<VantuZoom> VantuZoom::Instance() {
    static Handle<VantuZoom> instance;
    if (!instance) {
        instance = createLasting<VantuZoom>("VantuZoom");
        instance->setEnabled(false);
    }
    return instance;
}

void VantuZoom::Init(const Handle<Camera>& cam, float toSize, Vector3 ToPosition, float timeLength) {
    const Vector3 position = cam->transform().position();
    const float currentSize = cam->orthographic() ? cam->orthographicSize() : cam->fieldOfView();

    _camera = cam;
    toSizeTarget = toSize;
    ToWorldPosition = ToPosition.withZ(position.z);
    SizeChangeLerpSpeed = InverseFLerp(currentSize, toSize, timeLength);
    PositionLerpSpeed = InverseFlerpVector3(position, ToWorldPosition, timeLength);

    setEnabled(true);
    // The timer of an earlier zoom has to go first, or it would end this one too soon.
    cancelInvoke();
    invoke("StopScript", timeLength, [this] {
        advance(roundingAllowance);
        StopScript();
    });
}

void VantuZoom::StopScript() {
    setEnabled(false);
    cancelInvoke();
}

void VantuZoom::advance(float seconds) {
    // The zoom survives scene loads, and its camera may not.
    if (!_camera) {
        StopScript();
        return;
    }
    // A perspective camera is left as it is, though the timer still runs out.
    if (!_camera->orthographic()) return;

    seconds *= TimeX::timeScale()[0];
    _camera->setOrthographicSize(FLerp(_camera->orthographicSize(), toSizeTarget, SizeChangeLerpSpeed * seconds));
    Transform& cameraTransform = _camera->transform();
    cameraTransform.setPosition(
        FlerpVector3ZRestricted(cameraTransform.position(), ToWorldPosition, PositionLerpSpeed * seconds));
}

float VantuZoom::FLerp(float from, float to, float speed) {
    // The speed carries the direction. From 5 to 3 at -0.5 the values are 4.5, 4, 3.5 and 3; a
    // step that would reach or pass the goal lands on it.
    return std::abs(from - to) <= std::abs(speed) ? to : from + speed;
}

Vector2 VantuZoom::FlerpVector2(Vector2 from, Vector2 to, Vector2 speed) {
    return {FLerp(from.x, to.x, speed.x), FLerp(from.y, to.y, speed.y)};
}

Vector3 VantuZoom::FlerpVector3(Vector3 from, Vector3 to, Vector3 speed) {
    return FlerpVector3ZRestricted(from, to, speed).withZ(FLerp(from.z, to.z, speed.z));
}

Vector3 VantuZoom::FlerpVector3ZRestricted(Vector3 from, Vector3 to, Vector3 speed) {
    return {FlerpVector2(from.xy(), to.xy(), speed.xy()), from.z};
}

}  // namespace vantu
