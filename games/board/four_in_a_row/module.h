#pragma once

namespace engine {
class TypeRegistry;
}

namespace tovemark {

/// Registers four in a row under "FIARN.FIAR", "FIARN.PlayArea", "FIARN.MainScreenAndChoosePlayer" and "FIARN.Sounds".
void registerFourInARow(engine::TypeRegistry& types);

}  // namespace tovemark
