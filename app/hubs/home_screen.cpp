/*
 * Handles the home screen's buttons, switching sound, opening the language popup or the locked
 * info page, and leaving for a hub. A press is first checked for a menu entry, then matched by the
 * button's lower-case name. The sound faces are redrawn from the stored setting on waking and
 * after each switch.
 */
#include "app/hubs/home_screen.h"

#include "app/hubs/controls.h"
#include "app/hubs/menu_entry.h"
#include "app/hubs/screen_fader.h"
#include "app/popups/info_screen.h"
#include "app/popups/language_popup.h"
#include "app/popups/parent_locked_popup.h"
#include "quern/audio/audio_effect_collector.h"

namespace tovemark {

void homeScreen::describe(engine::TypeBuilder<homeScreen>& type) {
    type.base<appScreen>()
        .field("SoundOn", &homeScreen::SoundOn)
        .field("SoundOff", &homeScreen::SoundOff)
        .field("LangPopup", &homeScreen::LangPopup)
        .field("Info", &homeScreen::Info);
}

void homeScreen::onWake() {
    appScreen::onWake();
    showSoundSetting();
}

bool homeScreen::canReshape() const {
    return allControlsAllowed();
}

void homeScreen::showSoundSetting() {
    SoundOn->setActive(quern::audioEffectCollector::AudioEnabled());
    SoundOff->setActive(!quern::audioEffectCollector::AudioEnabled());
}

void homeScreen::OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) {
    appScreen::OnClick(sender, pointer);
    const std::string button = lowerCaseName(sender);
    // Tested before the names, so a door works whatever its button is called.
    if (const auto door = transformOf(sender)->sceneObject().getComponent<menuEntry>()) {
        screenFader::singleton->leaveFor(door->Scene);
    } else if (button == "btn_sound") {
        // The setting changes first, because the faces are then read back from it.
        quern::audioEffectCollector::setAudioEnabled(!quern::audioEffectCollector::AudioEnabled());
        showSoundSetting();
    } else if (button == "btn_lang") {
        LangPopup->show();
    } else if (button == "btn_info") {
        // The callback holds its own copy of the handle and opens the page after a correct code
        // only.
        parentLockedPopup::show([info = Info](bool codeCorrect) {
            if (codeCorrect) info->Show();
        });
    }
}

}  // namespace tovemark
