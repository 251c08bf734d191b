/*
 * Emits through an effect reference and turns a failed look-up into an exception. Both methods
 * build on what the reference inherits, and the look-up itself is left to `tryInitialize`.
 */
#include "quern/effects/particle_type.h"

#include <fmt/format.h>

#include "quern/effects/particle_effect.h"
#include "quern/engine/resources/resource_collector.h"
#include "quern/engine/resources/resource_database.h"

namespace quern {

void particleReference::Emit(engine::Vector3 position, int count) {
    if (const auto particles = effect().as<particleEffect>()) {
        particles->Emit(position, count);
    } else {
        spawn(position);
    }
}

bool particleType::initialize(iObject* sender) {
    if (tryInitialize(sender)) return true;
    // The first cause that fits is reported, so an empty id hides a missing collector or database.
    if (id().empty()) throw std::runtime_error("Null Id string.");
    if (!resourceCollector::singleton) throw std::runtime_error("No ResourceManager found");
    if (!resourceDatabase::singleton) throw std::runtime_error("No resources found");
    throw std::runtime_error(fmt::format("Unable to find particle type \"{}\"", id()));
}

}  // namespace quern
