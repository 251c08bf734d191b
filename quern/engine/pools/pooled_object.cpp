/*
 * Ends the pool's lease on an instance as soon as it is spawned or despawned, then leaves the work
 * to componentExtended.
 */
#include "quern/engine/pools/pooled_object.h"

namespace quern {

void pooledObject::describe(engine::TypeBuilder<pooledObject>& type) {
    type.base<componentExtended>().alias("PooledObject");
}

void pooledObject::spawn() {
    _leased = false;
    componentExtended::spawn();
}

void pooledObject::deSpawn() {
    _leased = false;
    componentExtended::deSpawn();
    if (transform().parent()) transform().setParent(nullptr, false);
}

}  // namespace quern
