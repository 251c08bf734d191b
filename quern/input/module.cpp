/*
 * Hands the input manager's dispose function to the input service's hooks, without calling it.
 */
#include "quern/input/module.h"

#include "quern/engine/shut_down.h"
#include "quern/input/input_manager.h"

namespace quern {

void registerInput(engine::TypeRegistry&) {
    hooksOf(frameworkService::input).dispose = inputManager::dispose;
}

}  // namespace quern
