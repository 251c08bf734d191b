#pragma once

#include <map>
#include <string>
#include <string_view>

namespace quern {

/// Variables that the reader puts in place of `$name$` in attribute values.
class xmlGlobalsSheet {
public:
    using variables = std::map<std::string, std::string, std::less<>>;

    static constexpr char XmlGlobalDeclarator = '$';

    explicit xmlGlobalsSheet(variables resolvedVars) : _resolvedVars(std::move(resolvedVars)) {}

    /// The variable's value; empty when there is no such variable.
    std::string getGlobal(std::string_view variableName) const;

    /// Replaces each `$name$` by its value, or by the bare name when it has none. An unclosed '$' stays.
    std::string resolveString(std::string_view str) const;

    auto begin() const { return _resolvedVars.begin(); }
    auto end() const { return _resolvedVars.end(); }

private:
    variables _resolvedVars;
};

}  // namespace quern
