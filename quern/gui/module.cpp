#include "quern/gui/module.h"

#include "quern/gui/button.h"
#include "quern/gui/dragable.h"
#include "quern/gui/hover_control.h"
#include "quern/gui/panel.h"
#include "quern/gui/scroll_list.h"
#include "quern/gui/scroll_list_static.h"
#include "quern/gui/text_input.h"

namespace quern {

void registerGui(engine::TypeRegistry& types) {
    types.add<control, button, spriteButton, hoverControl, Dragable, panel, scrollList, scrollListStatic, textInput,
              textInputTouch>();

    // An earlier engine of this process may have left these set.
    control::forgetAll();
    button::GlobalDefaultClickSound = {};
}

}  // namespace quern
