#include "games/board/dice_race/module.h"

#include <utility>

#include "games/board/dice_race/menu.h"

namespace tovemark {
namespace diceRace {

/// One of the three components, bound to a row of `variants` and named after it.
template <class Base, std::size_t row>
class InVariant : public Base {
public:
    InVariant() : Base(variants[row]) {}

    static void describe(engine::TypeBuilder<InVariant>& type) {
        const std::string& baseName = engine::typeOf<Base>().name;
        const bool isMenu = std::is_same_v<Base, MainScreenAndPlayerSelect>;
        const std::string prefix(isMenu ? variants[row].menuName : variants[row].name);
        type.template base<Base>().named(prefix + baseName.substr(baseName.rfind('.')));
    }
};

/// Does nothing. It lets scenes that name it load.
class ObjectPlacement : public engine::Component {};

template <std::size_t... row>
void addVariants(engine::TypeRegistry& types, std::index_sequence<row...>) {
    (types.add<InVariant<Game, row>, InVariant<MainScreenAndPlayerSelect, row>, InVariant<Sounds, row>>(), ...);
}

}  // namespace diceRace

void registerDiceRaces(engine::TypeRegistry& types) {
    using namespace diceRace;
    addVariants(types, std::make_index_sequence<variants.size()>());
    types.add<ObjectPlacement>().alias<ObjectPlacement>("NewFlyGame.LameCheckScript");
    for (const Variant& variant : variants)
        types.alias<ObjectPlacement>(std::string(variant.name) + ".ObjectPlacement");
}

}  // namespace tovemark
