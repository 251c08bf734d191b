#include "app/popups/modal_popup.h"

#include "app/hubs/controls.h"
#include "quern/gui/control.h"
#include "quern/tweening/base_tweener.h"
#include "quern/tweening/ease_animator2.h"

namespace tovemark {

void modalPopup::describe(engine::TypeBuilder<modalPopup>& type) {
    type.field("Fade", &modalPopup::Fade).field("Panel", &modalPopup::Panel);
}

void modalPopup::open() {
    setActive(true);
    _open = true;
    allowOnlyControlsOn("GuiLayer2");
    enableButtons(true);
    Fade->DisableWhenDone = Panel->DisableWhenDone = false;
    Fade->In();
    Panel->Play(0);
}

void modalPopup::close() {
    if (!std::exchange(_open, false)) return;
    allowAllControls();
    enableButtons(false);  // They must not catch taps meant for what shows while the panel leaves.
    Fade->DisableWhenDone = Panel->DisableWhenDone = true;
    Fade->Out();
    Panel->Play(1);
}

void modalPopup::enableButtons(bool enable) {
    for (const auto& button : sceneObject().getComponentsInChildren<quern::control>(true)) button->setEnabled(enable);
}

void modalPopup::onDisable() {
    if (!std::exchange(_open, false)) return;
    allowAllControls();
    Fade->setActive(false);
    Panel->setActive(false);
}

void modalPopup::OnClick(quern::iGuiClickable& sender, quern::worldPointer) {
    _bounce.start(transformOf(sender));
    const std::string button = lowerCaseName(sender);
    button == "btn_close" ? close() : onButton(button);
}

}  // namespace tovemark
