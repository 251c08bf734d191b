/*
 * Adds the base component types to the registry and sets the dispose hooks of the camera and
 * randomizer services.
 */
#include "quern/engine/module.h"

#include "quern/engine/camera_manager.h"
#include "quern/engine/quern_runtime.h"
#include "quern/engine/randomizers.h"
#include "quern/engine/shut_down.h"
#include "quern/engine/tick_events.h"

namespace quern {

void registerEngineBase(engine::TypeRegistry& types) {
    types.add<componentCache, componentExtended, quernRuntime, tickEventManager>();
    // Plain assignments, so each replaces a hook set earlier.
    hooksOf(frameworkService::cameras).dispose = cameraManager::dispose;
    hooksOf(frameworkService::randomizer).dispose = plinthRandomizer::dispose;
}

}  // namespace quern
