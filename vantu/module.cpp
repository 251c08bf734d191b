/*
 * Puts the library's own types in the engine's type registry first, then lets `registerTools` add
 * those of the tools.
 */
#include "vantu/module.h"

#include "vantu/button_x.h"
#include "vantu/keepbox.h"
#include "vantu/notification_for_ios.h"
#include "vantu/tools/module.h"
#include "vantu/touch_drag.h"

namespace vantu {

void registerVantu(engine::TypeRegistry& types) {
    types.add<ButtonX, ButtonReposition, TouchDragManager, TouchDragListener, KeepboxSettings, NotificationForIOS>();
    registerTools(types);
}

}  // namespace vantu
