#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/log.h"
#include "vantu/button_x.h"
#include "vantu/input_x.h"
#include "vantu/lasting.h"
#include "vantu/sound_player.h"
#include "vantu/ui.h"

namespace vantu::ButtonXExtension {
namespace {

using engine::Input;

constexpr float rayLength = 100;
constexpr float clickTolerance = 0.02f;  ///< How far a finger may slip, as a share of the screen.

struct Buttons {
    Handle<AudioClip> btnClickSound;
    float volume = 0;
    Vector2 pointWhenMouseDown;
    Handle<engine::Collider> objectHitted;
    engine::RaycastHit hitObject;
    bool DoLog = false;
};

Handle<engine::Collider> castRay(const Camera& cam) {
    const auto hit = engine::Physics::raycast(cam.screenRay(Input::mousePosition()), rayLength);
    lasting<Buttons>().hitObject = hit.value_or(engine::RaycastHit{});
    return lastHitInfo().collider;
}

bool stayedPut() {
    const Vector2 slip = Input::mousePosition() - lasting<Buttons>().pointWhenMouseDown;
    return std::abs(slip.x) / UI::screenWidth() <= clickTolerance &&
           std::abs(slip.y) / UI::screenHeight() <= clickTolerance;
}

void press(const Handle<Component>& reference, const Camera& cam) {
    const auto hit = castRay(cam);
    if (!hit) return;

    lasting<Buttons>().pointWhenMouseDown = Input::mousePosition();
    lasting<Buttons>().objectHitted = hit;
    const ButtonClickAnimationData data{reference, "Action_" + hit->name()};
    hit->sceneObject().sendMessage("ButtonOnClickEnter", data, engine::Receiver::Optional);
}

void release(const Camera& cam) {
    const auto hit = castRay(cam);
    const auto pressed = std::exchange(lasting<Buttons>().objectHitted, nullptr);
    if (!pressed) return;

    const bool clicked = hit && hit->name() == pressed->name() && stayedPut() && !Input::wasMouseCancelled();
    pressed->sceneObject().sendMessage("ButtonOnClickExit", clicked, engine::Receiver::Optional);
}

}  // namespace

void ProcessInput(const Handle<Component>& reference, const Handle<Camera>& cam) {
    if (lasting<Buttons>().DoLog) engine::logInfo("ProcessInput From : " + reference->name());

    if (InputX::GetMouseButtonDown(0)) {
        press(reference, *cam);
    } else if (InputX::GetMouseButtonUp(0)) {
        release(*cam);
    }
}

const engine::RaycastHit& lastHitInfo() {
    return lasting<Buttons>().hitObject;
}

void SetButtonClickSound(const Handle<AudioClip>& clip, float volume) {
    Buttons& buttons = lasting<Buttons>();
    if (clip && clip == buttons.btnClickSound) return;

    buttons.btnClickSound = clip;
    buttons.volume = volume;
}

void PlayButtonClickSound() {
    const Buttons& buttons = lasting<Buttons>();
    if (buttons.btnClickSound) SoundPlayer::Play2DSound(buttons.btnClickSound, buttons.volume);
}

void setDoLog(bool doLog) {
    lasting<Buttons>().DoLog = doLog;
}

}  // namespace vantu::ButtonXExtension
