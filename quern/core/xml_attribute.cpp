#include "quern/core/xml_attribute.h"

#include <algorithm>

#include "quern/core/number_text.h"
#include "quern/core/point3.h"
#include "quern/core/point_rect2.h"
#include "quern/core/string_tools.h"

namespace quern {
namespace {

constexpr std::string_view digits = "0123456789";
constexpr std::string_view numberCharacters = "0123456789.,-";

std::string textOf(const xmlValue& value) {
    return std::visit([](const auto& held) { return stringTools::textOf(held); }, value);
}

/// The exponent that `text` starts with, such as "E-05"; empty when it starts with none.
std::string_view leadingExponent(std::string_view text) {
    if (!text.starts_with('E') && !text.starts_with('e')) {
        return {};
    }

    const std::size_t firstDigit = text.find_first_of("+-") == 1 ? 2 : 1;
    const std::size_t end = std::min(text.find_first_not_of(digits, firstDigit), text.size());
    return text.substr(0, end > firstDigit ? end : 0);
}

float floatIn(std::string_view text) {
    if (text == "Infinity" || text == "-Infinity") {
        return *numberText::parseFloat(text);
    }

    std::string number = stringTools::filterSingleSequence(text, numberCharacters);
    number += leadingExponent(text.substr(text.find(number) + number.size()));
    std::erase(number, ',');  // Commas only group digits.
    return numberText::parseFloat(number).value_or(0);
}

template <class... Kinds>
bool holdsOne(const xmlValue& value) {
    return ((std::holds_alternative<Kinds>(value) && std::get<Kinds>(value) == 1) || ...);
}

}  // namespace

void xmlAttribute::merge(const xmlAttribute& other) {
    const std::vector<xmlValue> added = other.values;  // `other` may be this attribute.
    values.insert(values.end(), added.begin(), added.end());
}

std::string xmlAttribute::combinedValues(char separator) const {
    std::string joined;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            joined += separator;
        }
        joined += textOf(values[i]);
    }
    return joined;
}

std::string xmlAttribute::tryGetValue(int position) const {
    return indexInRange(position) ? textOf(values[position]) : std::string();
}

int xmlAttribute::tryGetInt(int position) const {
    return indexInRange(position) ? numberText::parseInt(getNumberFriendlyString(values[position])).value_or(0) : 0;
}

std::uint8_t xmlAttribute::tryGetByte(int position) const {
    const int number = tryGetInt(position);
    return mathr::inRange(number, 0, UINT8_MAX) ? static_cast<std::uint8_t>(number) : 0;
}

float xmlAttribute::tryGetFloat(int position) const {
    if (!indexInRange(position)) {
        return 0;
    }

    const float* exact = std::get_if<float>(&values[position]);
    return exact ? *exact : floatIn(textOf(values[position]));
}

bool xmlAttribute::tryGetBool(int position) const {
    if (!indexInRange(position)) {
        return false;
    }

    const std::string* text = std::get_if<std::string>(&values[position]);
    return text ? stringTools::isBoolTrue(*text)
                : holdsOne<std::int32_t, std::int64_t, std::int16_t, std::uint8_t>(values[position]);
}

void xmlAttribute::setValuePoint2(const point2& point) {
    values = {point.x, point.y};
}

void xmlAttribute::setValuePoint3(const point3& point) {
    values = {point.x, point.y, point.z};
}

void xmlAttribute::setValuePointRect2(const pointRect2& rect) {
    values = {rect.min.x, rect.min.y, rect.width(), rect.height()};
}

bool xmlAttribute::isInteger(int& number) const {
    const std::optional<int> parsed = numberText::parseInt(combinedValues());
    number = parsed.value_or(0);
    return parsed.has_value();
}

std::string xmlAttribute::getNumberFriendlyString(const xmlValue& v) {
    return stringTools::filterSingleSequence(textOf(v), numberCharacters);
}

std::string xmlAttribute::ToString() const {
    return name + "=\"" + combinedValues() + '"';
}

void xmlAttribute::ToString(std::string& builder) const {
    builder += ToString();
}

void xmlAttribute::addSplit(std::string_view text) {
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        values.emplace_back(std::in_place_type<std::string>, text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace quern
