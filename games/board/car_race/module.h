#pragma once

namespace engine {
class TypeRegistry;
}

namespace tovemark {

/// Registers the car race under "IndiaGames.UIControllerScript" and "IndiaGames.AIAutometicTurnCheckTurn".
void registerCarRace(engine::TypeRegistry& types);

}  // namespace tovemark
