#include "quern/module.h"

#include "quern/engine/module.h"

namespace quern {

void registerQuern(engine::TypeRegistry& types) {
    registerEngineBase(types);
}

}  // namespace quern
