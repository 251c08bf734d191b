#include "launcher/modules.h"

#include "quern/module.h"

namespace tovemark {

void registerModules(engine::TypeRegistry& types) {
    quern::registerQuern(types);
}

}  // namespace tovemark
