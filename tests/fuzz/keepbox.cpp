// Any bytes as a protected preference, and as a text to protect.

#include "vantu/keepbox.h"

#include "engine/storage/preferences.h"
#include "tests/fuzz/fuzzing.h"
#include "vantu/module.h"

namespace {

using namespace vantu::KeepboxX;

constexpr std::string_view key = "music";

void tryStored(std::string_view stored) {
    engine::Preferences::setString(key, stored);
    int number = 0;
    if (!GetInt(key, number)) return fuzz::require(number == -1, "An edited value reads as -1.");

    int again = 0;
    SetInt(key, number);
    fuzz::require(GetInt(key, again) && again == number, "A number that was read can be stored again.");
}

}  // namespace

void fuzz::tryInput(std::string_view input) {
    [[maybe_unused]] static const auto& running = startEngine(vantu::registerVantu);

    // Mutation alone seldom gets past base64, and never past the digest.
    tryStored(input);
    tryStored(EncodeTo64(input));
    tryStored(Encrypt(input, key));

    const std::string_view otherKey = input.substr(0, input.find(';'));
    std::string text;
    require(Decrypt(Encrypt(input, otherKey), text, otherKey) && text == input, "Any text comes back under any key.");
}
