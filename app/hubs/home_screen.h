#pragma once

#include "app/hubs/app_screen.h"

namespace tovemark {

class InfoScreen;
class languagePopup;

/// The first screen: a door to each hub, the sound switch, the language button and the info page.
class homeScreen : public appScreen {
public:
    static void describe(engine::TypeBuilder<homeScreen>& type);

    void OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) override;

    engine::Handle<engine::SceneObject> SoundOn;  ///< The two faces of the sound switch.
    engine::Handle<engine::SceneObject> SoundOff;
    engine::Handle<languagePopup> LangPopup;
    engine::Handle<InfoScreen> Info;

protected:
    bool canReshape() const override;

private:
    void onWake() override;
    void showSoundSetting();
};

}  // namespace tovemark
