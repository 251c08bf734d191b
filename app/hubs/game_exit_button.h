#pragma once

#include "app/hubs/app_screen.h"

namespace tovemark {

/// The way back to the hub from a game that runs in a scene of its own and cannot quit by itself. It is that scene's
/// pointer handler, and the receiver of the `button` beside it.
class gameExitButton : public appScreen {
public:
    void OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) override;
};

}  // namespace tovemark
