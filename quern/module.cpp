#include "quern/module.h"

#include "quern/engine/module.h"
#include "quern/gui/module.h"
#include "quern/input/module.h"
#include "quern/localization/module.h"

namespace quern {

void registerQuern(engine::TypeRegistry& types) {
    registerEngineBase(types);
    registerInput(types);
    registerGui(types);
    registerLocalization(types);
}

}  // namespace quern
