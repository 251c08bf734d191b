#pragma once

namespace engine {
class TypeRegistry;
}

namespace tovemark {

/// Makes the paint games known to scene files.
void registerPaintGames(engine::TypeRegistry& types);

}  // namespace tovemark
