/*
 * Writes colours as hex digits or as separated decimal channels, and reads both back. The hex
 * writers share appendHex and differ in channel count and letter case; the hex readers share
 * hexChannel. The tryParse functions report bad text through their result and still set the
 * colour, while parseHexRgb and parseHexRgba throw on text that is too short.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "quern/core/hex.h"
#include "quern/core/number_text.h"
#include "quern/render/color_extensions.h"

namespace quern::colorExtensions {

namespace {

constexpr std::size_t rgbDigits = 6;

// Adds to what the builder already holds, high digit first: 200 is 12 * 16 + 8, so it becomes the
// digits for 12 and 8.
void appendHex(std::string& builder, std::initializer_list<byte> channels, char (*digit)(int)) {
    for (const byte channel : channels) {
        builder += digit(channel >> 4);
        builder += digit(channel & 15);
    }
}

// The checked at() throws std::out_of_range when either digit lies outside the text.
int hexChannel(std::string_view text, int offset) {
    return hex::hexToInt16(text.at(offset)) * 16 + hex::hexToInt16(text.at(offset + 1));
}

// A converted value of 0 counts as no digit, so '0' itself has to be let through first.
bool isHexDigit(char c) {
    return c == '0' || hex::hexToInt16(c) != 0;
}

/// Two separators in a row have an empty part between them.
std::vector<std::string_view> splitChannels(std::string_view text) {
    // The parts are views into the caller's text and must not outlive it. Each step skips one
    // character past the part, so colorSeparator has to be one character long. Empty text gives
    // one empty part.
    std::vector<std::string_view> parts;
    for (std::size_t end; (end = text.find(colorSeparator)) != text.npos; text.remove_prefix(end + 1)) {
        parts.push_back(text.substr(0, end));
    }
    parts.push_back(text);
    return parts;
}

}  // namespace

std::string rgbToHexString(Color32 col) {
    return rgbaToHexString(col).substr(0, rgbDigits);
}

std::string rgbaToHexString(Color32 col) {
    std::string text;
    rgbaToHexString(col, text);
    return text;
}

void rgbToHexString(Color32 col, std::string& builder) {
    appendHex(builder, {col.r, col.g, col.b}, hex::getHexUpperCase);
}

void rgbaToHexString(Color32 col, std::string& builder) {
    appendHex(builder, {col.r, col.g, col.b, col.a}, hex::getHexUpperCase);
}

void rgbToHexStringLowerCase(Color32 col, std::string& builder) {
    appendHex(builder, {col.r, col.g, col.b}, hex::getHex);
}

void rgbaToHexStringLowerCase(Color32 col, std::string& builder) {
    appendHex(builder, {col.r, col.g, col.b, col.a}, hex::getHex);
}

Color32 parseHexRgb(std::string_view text, int offset) {
    return {hexChannel(text, offset), hexChannel(text, offset + 2), hexChannel(text, offset + 4)};
}

Color32 parseHexRgba(std::string_view text, int offset) {
    return parseHexRgb(text, offset).withAlpha(hexChannel(text, offset + 6));
}

bool tryParseHex(std::string_view text, Color32& color) {
    std::string digits(text);
    // Drops every '#', wherever it stands. Digits after the sixth are ignored, so an alpha pair
    // has no effect here.
    std::erase(digits, '#');
    if (digits.size() < rgbDigits) {
        color = Color32::white();
        return false;
    }

    // Set before the digits are checked, so a bad digit returns false but still leaves a colour
    // built from the rest.
    color = parseHexRgb(digits, 0);
    return std::all_of(digits.begin(), digits.begin() + rgbDigits, isHexDigit);
}

Color32 tryParseHex(std::string_view text) {
    Color32 color;
    tryParseHex(text, color);
    return color;
}

std::string serializeRgb(Color32 col) {
    const std::string separator(colorSeparator);
    return std::to_string(col.r) + separator + std::to_string(col.g) + separator + std::to_string(col.b);
}

std::string serializeRgba(Color32 col) {
    return serializeRgb(col).append(colorSeparator) + std::to_string(col.a);
}

bool tryParse(std::string_view text, Color32& color) {
    // White stays as the result when there are fewer than three parts, and its alpha stays when
    // there are just three.
    color = Color32::white();
    const std::vector<std::string_view> parts = splitChannels(text);
    if (parts.size() < 3) return false;

    bool allValid = true;
    const std::array channels{&color.r, &color.g, &color.b, &color.a};
    // Parts beyond the fourth are ignored. A bad channel becomes 0 and the loop goes on: parts 10,
    // 300 and 5 give 10, 0, 5 and false.
    for (std::size_t i = 0; i < std::min(parts.size(), channels.size()); ++i) {
        const std::optional<int> number = numberText::parseInt(parts[i]);
        const bool valid = number && mathr::inRange(*number, 0, 255);
        *channels[i] = valid ? static_cast<byte>(*number) : 0;
        allValid = allValid && valid;
    }
    return allValid;
}

Color32 tryParse(std::string_view text) {
    Color32 color;
    tryParse(text, color);
    return color;
}

}  // namespace quern::colorExtensions
