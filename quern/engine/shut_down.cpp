/*
 * Keeps one set of hooks for each framework service and runs the dispose hooks in enum order.
 */
#include "quern/engine/shut_down.h"

#include <array>

namespace quern {

namespace {

// Sized from `audio`, which must therefore stay the last enumerator.
std::array<serviceHooks, static_cast<int>(frameworkService::audio) + 1> services;

}  // namespace

serviceHooks& hooksOf(frameworkService service) {
    return services.at(static_cast<int>(service));
}

void disposeServices() {
    for (const serviceHooks& service : services) service.dispose();
}

}  // namespace quern
