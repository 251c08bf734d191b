#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "quern/core/enum_extensions.h"
#include "quern/core/point2.h"

namespace quern {

struct point3;
struct pointRect2;

/// One value of an attribute. Parsing gives texts; code stores its numbers as they are.
using xmlValue = std::variant<std::string, float, double, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t,
                              std::int32_t, std::uint32_t, std::int64_t, std::uint64_t>;

/// A named list of values, written with spaces between them. A value that is missing or does not convert reads as 0.
class xmlAttribute {
public:
    xmlAttribute() = default;

    /// A name and any number of values, each stored as by `addValue`.
    template <class... Values>
    explicit xmlAttribute(std::string_view name, const Values&... initial) : name(name) {
        (addValue(initial), ...);
    }

    /// Removes all values.
    void clear() { values.clear(); }

    /// Like `addValue`, except that a text is split at every space.
    template <class T>
    void add(const T& val) {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            addSplit(val);
        } else {
            addValue(val);
        }
    }

    /// Appends a number, or a text as one value. Truth values and enumeration members are stored by name.
    template <class T>
    void addValue(const T& val) {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            values.emplace_back(std::string(val));
        } else if constexpr (std::is_same_v<T, bool>) {
            addValue(val ? "True" : "False");
        } else if constexpr (std::is_enum_v<T>) {
            addValue(enumExtensions::toString(val));
        } else {
            static_assert(builtInTypes::isNumericBuiltIn<T> || std::is_same_v<T, xmlValue>,
                          "An attribute cannot hold this class. Engine values are written with plinthXml.");
            values.emplace_back(val);
        }
    }

    /// Another attribute is merged in; a point or a rectangle replaces all values.
    void addValue(const xmlAttribute& other) { merge(other); }
    void addValue(const point2& point) { setValuePoint2(point); }
    void addValue(const point3& point) { setValuePoint3(point); }
    void addValue(const pointRect2& rect) { setValuePointRect2(rect); }

    /// Appends the values of `other`.
    void merge(const xmlAttribute& other);

    /// The texts of all values, joined.
    std::string combinedValues(char separator = ' ') const;
    std::string value() const { return combinedValues(); }

    /// Whether there is a value at `index`.
    bool indexInRange(int index) const { return index >= 0 && index < std::ssize(values); }

    /// The value at a position, converted. Characters before and after a number are ignored.
    std::string tryGetValue(int position) const;
    int tryGetInt(int position) const;
    std::uint8_t tryGetByte(int position) const;
    float tryGetFloat(int position) const;
    bool tryGetBool(int position) const;

    /// The first value, converted.
    int valueInt() const { return tryGetInt(0); }
    std::uint8_t valueByte() const { return tryGetByte(0); }
    float valueFloat() const { return tryGetFloat(0); }
    bool valueBool() const { return tryGetBool(0); }

    /// The first two values as a point.
    point2 valuePoint2() const { return {tryGetInt(0), tryGetInt(1)}; }

    /// Replaces all values by the coordinates; a rectangle gives its min and its size.
    void setValuePoint2(const point2& point);
    void setValuePoint3(const point3& point);
    void setValuePointRect2(const pointRect2& rect);

    /// Whether the whole value is one integer; `number` becomes it, or 0.
    bool isInteger(int& number) const;

    /// The enumeration member that the value names; throws std::invalid_argument when it names none.
    template <class E>
    E getEnum() const {
        return enumExtensions::parse<E>(combinedValues());
    }

    /// The first run of digits, points, commas and minus signs in the value's text.
    static std::string getNumberFriendlyString(const xmlValue& v);

    /// The attribute as it is written: name="1 2 3".
    std::string ToString() const;
    void ToString(std::string& builder) const;

    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }

    std::string name;
    std::vector<xmlValue> values;

private:
    void addSplit(std::string_view text);
};

}  // namespace quern
