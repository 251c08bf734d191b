/*
 * Shows a short message in the scene's normal or error popup, and takes it away after a given
 * time. Each popup enters itself in one of two handles as it wakes, and the static `showPopup`
 * picks between them.
 */
#include "app/popups/popup_dialog.h"

#include "engine/graphics/text_mesh.h"
#include "engine/platform/log.h"
#include "quern/localization/language_database.h"
#include "quern/tweening/ease_animator2.h"

namespace tovemark {

namespace {

engine::Handle<popupDialog> normalPopup;
engine::Handle<popupDialog> errorPopup;

}  // namespace

void popupDialog::describe(engine::TypeBuilder<popupDialog>& type) {
    type.field("IsError", &popupDialog::IsError).field("Text", &popupDialog::Text).field("Panel", &popupDialog::Panel);
}

void popupDialog::onWake() {
    componentExtended::onWake();
    (IsError ? errorPopup : normalPopup) = this;
}

void popupDialog::showPopup(std::string_view text, float duration, bool error) {
    const auto& popup = error ? errorPopup : normalPopup;
    if (!popup) return engine::logWarning("This scene has no popup for: " + std::string(text));
    popup->Text->setText(quern::languageDatabase::GetText(text, text));
    // The former message's countdown must end here. If one of 3 seconds is replaced after 2, its
    // routine would take the new one away a second later.
    popup->stopAllRoutines();
    popup->startRoutine(popup->showFor(duration));
}

engine::Routine popupDialog::showFor(float duration) {
    // A former message may have left this true, which would switch the panel off once it is in.
    Panel->DisableWhenDone = false;
    Panel->Play(0);
    co_await engine::seconds(duration);
    Panel->DisableWhenDone = true;
    Panel->Play(1);
}

}  // namespace tovemark
