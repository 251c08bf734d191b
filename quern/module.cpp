/*
 * Registers the framework by passing one registry, owned by the caller, through the registration
 * function of each module in turn. A new module needs its header included here and its call added
 * to registerQuern, or its types stay unregistered.
 */
#include "quern/module.h"

#include "quern/audio/module.h"
#include "quern/behaviours/module.h"
#include "quern/effects/module.h"
#include "quern/engine/module.h"
#include "quern/engine/resources/module.h"
#include "quern/gui/module.h"
#include "quern/input/module.h"
#include "quern/localization/module.h"
#include "quern/render/module.h"
#include "quern/render/tools_module.h"
#include "quern/tweening/module.h"

namespace quern {

void registerQuern(engine::TypeRegistry& types) {
    registerEngineBase(types);
    registerSprites(types);
    registerInput(types);
    registerGui(types);
    registerLocalization(types);
    registerResources(types);
    registerSound(types);
    registerEffects(types);
    registerBehaviours(types);
    registerTweening(types);
    registerRenderTools(types);
}

}  // namespace quern
