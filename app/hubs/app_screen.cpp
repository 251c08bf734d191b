/*
 * Gives a screen its shared behaviour: it resets sound and input on waking, routes new pointers to
 * the controls, bounces pressed buttons and reopens the scene after a window change. Waking
 * records the frame number that pointer routing later compares against. Derived screens call these
 * versions first and then add their own work.
 */
#include "app/hubs/app_screen.h"

#include "app/hubs/controls.h"
#include "app/hubs/screen_fader.h"
#include "engine/audio/audio_listener.h"
#include "engine/graphics/screen.h"
#include "engine/platform/application.h"
#include "engine/scene/time.h"
#include "quern/gui/button.h"
#include "vantu/input_x.h"

namespace tovemark {

namespace {

constexpr int framesPerSecond = 60;

}  // namespace

void appScreen::describe(engine::TypeBuilder<appScreen>& type) {
    type.field("BounceSpeed", &appScreen::BounceSpeed);
}

void appScreen::restoreAfterGame() {
    engine::AudioListener::setVolume(1);
    vantu::InputX::setEnabled(true);
}

void appScreen::onWake() {
    componentExtended::onWake();
    _wakeFrame = engine::Time::frameCount();
    restoreAfterGame();
}

void appScreen::onFirstFrame() {
    quern::button::GlobalDefaultClickSound = quern::audioReference("click");
    quern::button::GlobalDefaultClickSound.initialize(this);
    quern::languageDatabase::Current->Listeners.emplace_back(this);
    engine::Application::setTargetFrameRate(framesPerSecond);
}

bool appScreen::assignPointer(quern::inputPointer2& pointer) {
    // The finger that opened this scene may still be down, and must not press what has appeared under it.
    const bool isLeftOver =
        engine::Time::frameCount() <= _wakeFrame + 1 && pointer.touch().phase != engine::TouchPhase::Began;
    // Woken in frame 100, the screen takes any touch that is not just beginning through frame 101.
    // Returning true claims the pointer although no control was pressed.
    return isLeftOver || offerToControls(pointer);
}

void appScreen::onFrame() {
    _bounce.step(BounceSpeed);
    if (!engine::Screen::matchesWindow() && canReshape()) screenFader::reopenScene();
}

// With this default a screen never reopens itself; one that can be rebuilt without losing anything
// overrides it.
bool appScreen::canReshape() const {
    return false;
}

void appScreen::OnClick(quern::iGuiClickable& sender, quern::worldPointer) {
    AnimateButton(transformOf(sender));
}

}  // namespace tovemark
