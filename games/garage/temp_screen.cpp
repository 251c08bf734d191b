/*
 * Answers a click by showing the first panel that bears the sender's name and hiding itself; with
 * no such panel nothing changes.
 */
#include "games/garage/temp_screen.h"

#include "quern/core/not_implemented.h"

namespace tovemark {

void TempScreen::OnClick(quern::iGuiClickable& sender, quern::worldPointer) {
    for (const auto& panel : Objects) {
        // Empty entries are passed over.
        if (!panel || panel->name() != sender.Name()) continue;
        panel->setActive(true);
        return setActive(false);
    }
}

void TempScreen::OnSubmit(quern::textInput&) {
    throw quern::notImplementedError();
}

void TempScreen::OnSnap(quern::scrollList&) {
    throw quern::notImplementedError();
}

}  // namespace tovemark
