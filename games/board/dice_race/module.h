#pragma once

namespace engine {
class TypeRegistry;
}

namespace tovemark {

/// Registers the five dice races, each under its own names: "FireGame.Game", "FireGame.Sounds" and so on.
void registerDiceRaces(engine::TypeRegistry& types);

}  // namespace tovemark
