#include "quern/core/xml_globals_sheet.h"

namespace quern {

std::string xmlGlobalsSheet::getGlobal(std::string_view variableName) const {
    const auto found = _resolvedVars.find(variableName);
    return found == _resolvedVars.end() ? std::string() : found->second;
}

std::string xmlGlobalsSheet::resolveString(std::string_view str) const {
    std::string resolved;
    while (true) {
        const std::size_t open = str.find(XmlGlobalDeclarator);
        const std::size_t close = open == std::string_view::npos ? open : str.find(XmlGlobalDeclarator, open + 1);
        if (close == std::string_view::npos) {
            return resolved.append(str);
        }

        const std::string_view name = str.substr(open + 1, close - open - 1);
        const std::string value = getGlobal(name);
        resolved.append(str.substr(0, open)).append(value.empty() ? name : value);
        str.remove_prefix(close + 1);
    }
}

}  // namespace quern
