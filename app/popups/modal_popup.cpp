/*
 * Opens and closes a panel over a dimming fade, and limits which controls answer in between.
 * `_open` guards the way out, so the controls are given back once for each opening, whether the
 * popup is closed or disabled.
 */
#include "app/popups/modal_popup.h"

#include "app/hubs/controls.h"
#include "quern/gui/control.h"
#include "quern/tweening/base_tweener.h"
#include "quern/tweening/ease_animator2.h"

namespace tovemark {

void showPanel(quern::baseTweener& fade, quern::easeAnimator2& panel, bool show) {
    for (const auto& button : panel.sceneObject().getComponentsInChildren<quern::control>(true))
        button->setEnabled(show);
    // Set before the animations start: on the way out both objects switch themselves off at the
    // end, on the way in they stay.
    fade.DisableWhenDone = panel.DisableWhenDone = !show;
    show ? fade.In() : fade.Out();
    panel.Play(show ? 0 : 1);
}

void modalPopup::describe(engine::TypeBuilder<modalPopup>& type) {
    type.field("Fade", &modalPopup::Fade).field("Panel", &modalPopup::Panel);
}

void modalPopup::open() {
    setActive(true);
    _open = true;
    allowOnlyControlsOn("GuiLayer2");
    showPanel(*Fade, *Panel, true);
}

void modalPopup::close() {
    // A second close does nothing; otherwise it would free controls that something else may have
    // blocked since.
    if (!std::exchange(_open, false)) return;
    allowAllControls();
    showPanel(*Fade, *Panel, false);
}

void modalPopup::onDisable() {
    if (!std::exchange(_open, false)) return;
    allowAllControls();
    // Switched off at once, without playing the way out.
    Fade->setActive(false);
    Panel->setActive(false);
}

void modalPopup::OnClick(quern::iGuiClickable& sender, quern::worldPointer) {
    _bounce.start(transformOf(sender));
    const std::string button = lowerCaseName(sender);
    button == "btn_close" ? close() : onButton(button);
}

}  // namespace tovemark
