#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset.h"

namespace vantu {

/// The keys of `KeepboxX`, set in the resource "VantuData/KeepboxSettings". With other keys, stored values read as
/// edited.
class KeepboxSettings : public engine::Asset {
public:
    static void describe(engine::TypeBuilder<KeepboxSettings>& type);

    std::string cipherKey;
    std::string digestKey;
};

/// Preferences that show when they were edited by hand. That is all it is good for: it keeps no secret.
namespace KeepboxX {

/// Stores a number under a preference key.
void SetInt(std::string_view key, int data);
/// Gives the number and true; 0 and true for a key never set; -1 and false for an edited value.
bool GetInt(std::string_view key, int& data);

/// Base64 of the digest and the enciphered text.
std::string Encrypt(std::string_view data, std::string_view additionalKey);
/// The way back. False with "<<0>>" for a wrong digest, and with an empty text for what does not decode.
bool Decrypt(std::string_view e, std::string& data, std::string_view additionalKey);

/// A keyed digest of ten capital letters. It is the library's own, and not the published MD5.
std::string CustomMD5(std::string_view data);
/// The key stream: each character of `d1` XORed with all those of `d2`.
std::string DiffuseStrings(std::string_view d1, std::string_view d2);

/// Base64. Decoding passes over white space, and throws `std::invalid_argument` for anything else that is amiss.
std::string EncodeTo64(std::string_view toEncode);
std::string DecodeFrom64(std::string_view encodedData);

}  // namespace KeepboxX
}  // namespace vantu
