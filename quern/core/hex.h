#pragma once

#include <string_view>

/// Hexadecimal digits.
namespace quern::hex {

/// The digit for 0..15; any other number throws std::out_of_range.
constexpr char getHex(int number) {
    return std::string_view("0123456789abcdef").at(number);
}
constexpr char getHexUpperCase(int number) {
    return std::string_view("0123456789ABCDEF").at(number);
}

/// The value of a digit in either case; 0 for any other character.
constexpr int hexToInt16(char digit) {
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    if (digit >= 'A' && digit <= 'F') {
        return digit - 'A' + 10;
    }
    return digit >= '0' && digit <= '9' ? digit - '0' : 0;
}

}  // namespace quern::hex
