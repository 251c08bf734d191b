#include "quern/gui/module.h"

#include "quern/gui/dragable.h"
#include "quern/gui/panel.h"

namespace quern {

void registerGui(engine::TypeRegistry& types) {
    types.add<control, Dragable, panel>();
    control::forgetAll();
}

}  // namespace quern
