#include "app/hubs/app_screen.h"

#include "app/hubs/controls.h"
#include "engine/audio/audio_listener.h"
#include "engine/platform/application.h"
#include "quern/gui/button.h"

namespace tovemark {

namespace {

constexpr int framesPerSecond = 60;

}  // namespace

void appScreen::describe(engine::TypeBuilder<appScreen>& type) {
    type.field("BounceSpeed", &appScreen::BounceSpeed);
}

void appScreen::restoreAfterGame() {
    engine::AudioListener::setVolume(1);
}

void appScreen::onWake() {
    componentExtended::onWake();
    restoreAfterGame();
}

void appScreen::onFirstFrame() {
    quern::button::GlobalDefaultClickSound = quern::audioReference("click");
    quern::button::GlobalDefaultClickSound.initialize(this);
    quern::languageDatabase::Current->Listeners.emplace_back(this);
    engine::Application::setTargetFrameRate(framesPerSecond);
}

bool appScreen::assignPointer(quern::inputPointer2& pointer) {
    return offerToControls(pointer);
}

void appScreen::OnClick(quern::iGuiClickable& sender, quern::worldPointer) {
    AnimateButton(transformOf(sender));
}

}  // namespace tovemark
