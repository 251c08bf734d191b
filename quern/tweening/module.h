#pragma once

namespace engine {
class TypeRegistry;
}

namespace quern {

/// Registers the tweeners and the ease animator.
void registerTweening(engine::TypeRegistry& types);

}  // namespace quern
