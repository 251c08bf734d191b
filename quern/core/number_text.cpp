/*
 * Converts numbers to text and back with std::to_chars and std::from_chars, which ignore the
 * locale. A pattern first becomes a digitLayout; the magnitude is then printed once with the most
 * decimals allowed, split at the point, padded, grouped and trimmed, and given its sign last. The
 * integer parser also reads the digits of patterns such as "F2".
 */
#include "quern/core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "quern/core/utf8.h"

namespace quern::numberText {
namespace {

constexpr int floatDigits = 7;
constexpr int doubleDigits = 15;
constexpr int maxPatternDigits = 30;

/// How many digits a pattern asks for on each side of the point.
struct digitLayout {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

// The longest fixed output, a sign, 309 whole digits, a point and 30 decimals, takes 341 of the
// 346 characters. A precision above maxPatternDigits would break that bound.
std::string printed(double value, std::chars_format style, int precision) {
    char buffer[std::numeric_limits<double>::max_exponent10 + maxPatternDigits + 8];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value, style, precision).ptr};
}

std::string general(double value, int digits) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }

    std::string text = printed(value == 0 ? 0.0 : value, std::chars_format::general, digits);
    std::ranges::replace(text, 'e', 'E');
    return text;
}

// The pattern must not be empty, since its first character is read.
std::optional<digitLayout> layoutOf(std::string_view pattern) {
    if (pattern.find_first_not_of("0#.") == std::string_view::npos && pattern.size() <= maxPatternDigits) {
        const std::string_view whole = pattern.substr(0, pattern.find('.'));
        const std::string_view decimals = pattern.substr(std::min(whole.size() + 1, pattern.size()));
        return digitLayout{static_cast<int>(std::ranges::count(whole, '0')),
                           static_cast<int>(std::ranges::count(decimals, '0')), static_cast<int>(decimals.size())};
    }

    const char32_t kind = utf8::toUpper(pattern.front());
    // A bare "F" means two decimals and a bare "D" one digit; an unreadable tail becomes -1 and is
    // refused below.
    const int digits = pattern.size() > 1 ? parseInt(pattern.substr(1)).value_or(-1) : (kind == 'D' ? 1 : 2);
    if (digits < 0 || digits > maxPatternDigits) {
        return std::nullopt;
    }
    if (kind == 'D') {
        return digitLayout{std::max(digits, 1)};
    }
    if (kind == 'F' || kind == 'N') {
        return digitLayout{1, digits, digits, kind == 'N'};
    }
    return std::nullopt;
}

std::string wholePart(std::string digits, const digitLayout& layout) {
    // A lone zero counts as no digits: 0.5 gives ".5" for "#.##", while "0.##" pads the zero back.
    if (digits == "0") {
        digits.clear();
    }
    digits.insert(0, std::max(layout.minWhole - static_cast<int>(digits.size()), 0), '0');

    // Going from the right, "1234567" gets a comma at 4, then at 1: "1,234,567".
    for (int i = static_cast<int>(digits.size()) - 3; layout.grouped && i > 0; i -= 3) {
        digits.insert(i, 1, ',');
    }
    return digits;
}

std::string decimalPart(std::string digits, const digitLayout& layout) {
    // For "0.0#", "50" shrinks to "5" and "00" stops at "0".
    while (static_cast<int>(digits.size()) > layout.minDecimals && digits.back() == '0') {
        digits.pop_back();
    }
    return digits.empty() ? digits : '.' + digits;
}

template <class Number>
std::optional<Number> parse(std::string_view text) {
    text = utf8::trim(text);
    // from_chars refuses a leading plus, so it is dropped here; "+-5" keeps its plus and fails
    // instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }

    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12abc" gives nothing, as does a number out of range.
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string toString(float value) {
    return general(value, floatDigits);
}

std::string toString(double value) {
    return general(value, doubleDigits);
}

std::string format(double value, std::string_view pattern) {
    if (pattern.empty() || !std::isfinite(value)) {
        return toString(value);
    }

    const std::optional<digitLayout> layout = layoutOf(pattern);
    if (!layout) {
        throw std::invalid_argument("Unknown number format \"" + std::string(pattern) + "\".");
    }

    // Printing rounds an exact half to the even digit; the next larger magnitude rounds away from zero.
    const double magnitude = std::abs(value);
    // With "0", 2.5 gives 3, not 2. Whole numbers stay as they are: from 2^52 on, the next double
    // is at least one away and would change the printed digits.
    const double nudged = magnitude == std::trunc(magnitude) ? magnitude : std::nextafter(magnitude, HUGE_VAL);
    const std::string digits = printed(nudged, std::chars_format::fixed, layout->maxDecimals);

    const std::size_t point = std::min(digits.find('.'), digits.size());
    // The printed digits decide the sign, so -0.001 with "0.00" gives "0.00".
    const bool negative = value < 0 && digits.find_first_not_of("0.") != std::string::npos;
    return (negative ? "-" : "") + wholePart(digits.substr(0, point), *layout) +
           decimalPart(digits.substr(std::min(point + 1, digits.size())), *layout);
}

std::optional<int> parseInt(std::string_view text) {
    return parse<int>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return parse<float>(text);
}

std::optional<double> parseDouble(std::string_view text) {
    return parse<double>(text);
}

}  // namespace quern::numberText
