#include "quern/engine/resources/module.h"

#include "quern/engine/pools/pool_collector.h"
#include "quern/engine/resources/resource_classes.h"
#include "quern/engine/resources/resource_collector.h"
#include "quern/engine/shut_down.h"

namespace quern {

void registerResources(engine::TypeRegistry& types) {
    types.add<resourceCollector, resourcePackageAsset, pool, pooledObject>();
    types.add<audioEffectCollection, multiEffect, multiEffectCollectionAsset, physicMaterialExtended>();
    hooksOf(frameworkService::resources).dispose = resourceCollector::dispose;
    hooksOf(frameworkService::pools).dispose = [] { poolCollector::singleton = nullptr; };
}

}  // namespace quern
