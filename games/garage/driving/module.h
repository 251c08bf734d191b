/*
 * Declares the call that registers the driving types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace tovemark {

void registerDriving(engine::TypeRegistry& types);

}  // namespace tovemark
