#include "vantu/keepbox.h"

#include <cstdint>

#include "engine/assets/resources.h"
#include "engine/storage/preferences.h"
#include "vantu/text_fields.h"

namespace vantu {
namespace {

constexpr std::string_view base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int bitsPerDigit = 6;

constexpr std::size_t digestLength = 10;
constexpr std::uint32_t digestSpread = 40503;
constexpr std::uint32_t digestFactor = 7;
constexpr std::uint32_t digestOffset = 11;
constexpr std::uint32_t letterCount = 26;

const KeepboxSettings& settings() {
    const auto keys = engine::Resources::load<KeepboxSettings>("VantuData/KeepboxSettings");
    if (!keys || keys->cipherKey.empty() || keys->digestKey.empty()) {
        throw std::runtime_error("VantuData/KeepboxSettings must give a cipherKey and a digestKey.");
    }
    return *keys;
}

/// Enciphers, and deciphers.
std::string applyKeyStream(std::string text, std::string_view additionalKey) {
    const std::string stream = KeepboxX::DiffuseStrings(settings().cipherKey, additionalKey);
    for (std::size_t i = 0; i < text.size(); ++i) text[i] ^= stream[i % stream.size()];
    return text;
}

}  // namespace

void KeepboxSettings::describe(engine::TypeBuilder<KeepboxSettings>& type) {
    type.field("cipherKey", &KeepboxSettings::cipherKey).field("digestKey", &KeepboxSettings::digestKey);
}

void KeepboxX::SetInt(std::string_view key, int data) {
    engine::Preferences::setString(key, Encrypt(std::to_string(data), key));
}

bool KeepboxX::GetInt(std::string_view key, int& data) {
    data = 0;
    if (!engine::Preferences::hasKey(key)) return true;

    data = -1;
    std::string text;
    return Decrypt(engine::Preferences::getString(key), text, key) &&
           std::from_chars(text.data(), text.data() + text.size(), data).ec == std::errc();
}

std::string KeepboxX::Encrypt(std::string_view data, std::string_view additionalKey) {
    const std::string text(data);
    return EncodeTo64(CustomMD5(text + std::string(additionalKey)) + applyKeyStream(text, additionalKey));
}

bool KeepboxX::Decrypt(std::string_view e, std::string& data, std::string_view additionalKey) {
    std::string stored;
    try {
        stored = DecodeFrom64(e);
    } catch (const std::invalid_argument&) {
        // Answered below, like a text that is too short.
    }
    if (stored.size() < digestLength) {
        data.clear();
        return false;
    }

    data = applyKeyStream(stored.substr(digestLength), additionalKey);
    if (stored.starts_with(CustomMD5(data + std::string(additionalKey)))) return true;

    data = "<<0>>";
    return false;
}

std::string KeepboxX::CustomMD5(std::string_view data) {
    const std::string& key = settings().digestKey;
    std::size_t keyPosition = 0;
    const auto nextKey = [&] { return static_cast<std::uint8_t>(key[keyPosition++ % key.size()]); };

    std::string digest;
    for (std::uint32_t position = 0; position < digestLength; ++position) {
        std::uint16_t value = 0;
        for (const std::uint8_t character : data) {
            value = (value + position + character * nextKey()) * digestSpread / digestFactor;
        }
        for (const std::uint8_t character : data) value ^= character ^ nextKey();
        digest += static_cast<char>('A' + (value + digestOffset) % letterCount);
    }
    return digest;
}

std::string KeepboxX::DiffuseStrings(std::string_view d1, std::string_view d2) {
    char mix = 0;
    for (const char character : d2) mix ^= character;

    std::string stream(d1);
    for (char& character : stream) character ^= mix;
    return stream;
}

std::string KeepboxX::EncodeTo64(std::string_view toEncode) {
    std::string encoded;
    std::uint32_t bits = 0;
    int count = 0;
    for (const std::uint8_t byte : toEncode) {
        bits = bits << 8 | byte;
        for (count += 8; count >= bitsPerDigit; count -= bitsPerDigit) {
            encoded += base64Digits[(bits >> (count - bitsPerDigit)) % base64Digits.size()];
        }
    }
    if (count > 0) encoded += base64Digits[(bits << (bitsPerDigit - count)) % base64Digits.size()];
    while (encoded.size() % 4 != 0) encoded += '=';
    return encoded;
}

std::string KeepboxX::DecodeFrom64(std::string_view encodedData) {
    std::string encoded(encodedData);
    std::erase_if(encoded, [](char character) { return trimmed({&character, 1}).empty(); });

    std::string decoded;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char digit : encoded.substr(0, encoded.find('='))) {
        bits = bits << bitsPerDigit | base64Digits.find(digit) % base64Digits.size();
        count += bitsPerDigit;
        if (count >= 8) decoded += static_cast<char>(bits >> (count -= 8));
    }

    // One test for foreign characters, wrong lengths and wrong padding.
    if (EncodeTo64(decoded) != encoded) throw std::invalid_argument("The text is not base64.");
    return decoded;
}

}  // namespace vantu
