#include "engine/math/enum_names.h"

namespace engine {

std::string_view EnumName::name() const {
    // The signature ends in "Value = Type::name]" for an enumerator, and in "Value = (Type)7]" for another value.
    std::string_view spelling = signature.substr(0, signature.rfind(']'));
    spelling.remove_prefix(spelling.find_last_of(":) ") + 1);
    const bool isNumber = spelling.empty() || spelling[0] == '-' || (spelling[0] >= '0' && spelling[0] <= '9');
    return isNumber ? std::string_view() : spelling;
}

}  // namespace engine
