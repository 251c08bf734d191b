#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

/// Numbers to text and back, the same in every locale: stored files must read on any device.
namespace quern::numberText {

/// Up to 7 significant digits: "0.5", "1E-05", "1.234568E+07", "Infinity", "NaN". Negative zero is "0".
std::string toString(float value);

/// The same with up to 15 significant digits.
std::string toString(double value);

/// Decimal digits; "True" or "False" for a truth value.
template <std::integral T>
std::string toString(T value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else {
        return std::to_string(value);
    }
}

/// Writes by a digit pattern ("0", "00", "0.0", "#.##") or as "D2", "F1" or "N0", rounding halves away from zero.
/// An empty pattern gives `toString`; one of another kind throws std::invalid_argument.
std::string format(double value, std::string_view pattern);

/// Reads a text that is one number, with an optional sign and white space around it; nothing when it is not.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

}  // namespace quern::numberText
