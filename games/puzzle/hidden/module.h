#pragma once

namespace engine {
class TypeRegistry;
}

namespace tovemark {

/// Makes the hidden-character search known to scene files.
void registerHiddenGame(engine::TypeRegistry& types);

}  // namespace tovemark
