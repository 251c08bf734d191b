/*
 * Declares the one call that registers the rail types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace tovemark {

void registerRail(engine::TypeRegistry& types);

}  // namespace tovemark
