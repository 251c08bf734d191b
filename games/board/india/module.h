#pragma once

namespace engine {
class TypeRegistry;
}

namespace tovemark {

/// Registers the India games under "India.DiceManager", "India.AIManager", "India.FortuneWheel" and "India.Sounds".
void registerIndiaGames(engine::TypeRegistry& types);

}  // namespace tovemark
