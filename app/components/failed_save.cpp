/*
 * Plays the miss sound and swings the button sideways around its resting place until the swing has
 * faded out. The component stays on the button and remembers that place, so a repeated or
 * interrupted shake still ends where the first began.
 */
#include "app/components/failed_save.h"

#include <cmath>
#include <numbers>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "quern/core/rtime.h"

namespace tovemark {

namespace {

constexpr std::string_view missSound = "sounds/wrong";

}  // namespace

void failedSave::describe(engine::TypeBuilder<failedSave>&) {}

void failedSave::show(engine::SceneObject& button, float distance) {
    auto shaker = button.getComponent<failedSave>();
    if (!shaker) shaker = button.addComponent<failedSave>();
    engine::AudioSource::playClipAtPoint(engine::Resources::load<engine::AudioClip>(missSound),
                                         button.transform().position());
    // During a shake the local position is a swung one. Taking it as the resting place would let
    // the button drift with each repeated failure.
    if (!shaker->_shaking) shaker->_restingPlace = button.transform().localPosition();
    shaker->_distance = distance;
    // Two routines at once would both write the position.
    shaker->stopAllRoutines();
    shaker->startRoutine(shaker->shake());
}

bool failedSave::shakes(const engine::SceneObject& button) {
    const auto shaker = button.getComponent<failedSave>();
    return shaker && shaker->_shaking;
}

engine::Routine failedSave::shake() {
    _shaking = true;
    for (float time = 0; time < Seconds; time += quern::rtime::delta) {
        const float fading = 1 - time / Seconds;
        // The first peak comes a sixteenth of the way in, where the sine is 1 and `fading` is
        // 0.9375: 13.1 of the default 14 units.
        const float swing = std::sin(time / Seconds * Swings * 2 * std::numbers::pi_v<float>);
        transform().setLocalPosition(_restingPlace + engine::Vector3{_distance * fading * swing, 0, 0});
        co_await engine::nextFrame();
    }
    transform().setLocalPosition(_restingPlace);
    _shaking = false;
}

void failedSave::onDisable() {
    // Hiding the button cuts the routine short, so its last two steps are done here instead.
    if (std::exchange(_shaking, false)) transform().setLocalPosition(_restingPlace);
}

}  // namespace tovemark
