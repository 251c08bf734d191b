/*
 * Declares the call that adds the maze's types to a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace tovemark {

void registerMaze(engine::TypeRegistry& types);

}  // namespace tovemark
