#pragma once

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vantu {

/// The pieces between the separators; always at least one.
std::vector<std::string> split(std::string_view text, char separator);

/// The text without the white space around it.
std::string_view trimmed(std::string_view text);

/// The number that a whole text spells, in any locale. Throws `std::invalid_argument`.
template <class Number>
Number parse(std::string_view text) {
    text = trimmed(text);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument('"' + std::string(text) + "\" is not a number.");
    }
    return number;
}

}  // namespace vantu
