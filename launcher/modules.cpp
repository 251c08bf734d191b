#include "launcher/modules.h"

#include "app/module.h"
#include "quern/module.h"
#include "vantu/module.h"

namespace tovemark {

void registerModules(engine::TypeRegistry& types) {
    quern::registerQuern(types);
    vantu::registerVantu(types);
    registerApp(types);
}

}  // namespace tovemark
