#pragma once

namespace engine {
class TypeRegistry;
}

namespace tovemark {

/// Registers the India games under "India.DiceManager", "India.AIManager", "India.FortuneWheel", "India.Sounds",
/// "India.GameInfo", "India.GameState" and "India.MainScreenAndPlayerSelect".
void registerIndiaGames(engine::TypeRegistry& types);

}  // namespace tovemark
