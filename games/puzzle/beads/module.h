#pragma once

namespace engine {
class TypeRegistry;
}

namespace tovemark {

/// Makes the bead board known to scene files.
void registerBeadGame(engine::TypeRegistry& types);

}  // namespace tovemark
