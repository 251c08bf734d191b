#pragma once

namespace engine {
class TypeRegistry;
}

namespace tovemark {

/// Registers the hubs, rewards, popups and shared components.
void registerApp(engine::TypeRegistry& types);

}  // namespace tovemark
