#include "vantu/keepbox.h"

#include "engine/storage/preferences.h"
#include "tests/vantu/vantu_test.h"

namespace {

using namespace vantu::KeepboxX;
using engine::Preferences;
using Keepbox = test::VantuTest;

std::pair<bool, int> get(std::string_view key) {
    int value = 99;
    const bool sound = GetInt(key, value);
    return {sound, value};
}

TEST_F(Keepbox, NumbersSurviveARestart) {
    // Among so many keys, some encipher a digit as a zero byte.
    for (int i = -130; i <= 130; ++i) SetInt("k" + std::string(1, ' ' + (i + 130) % 95) + std::to_string(i), i);
    restart();

    for (int i = -130; i <= 130; ++i) {
        EXPECT_EQ(get("k" + std::string(1, ' ' + (i + 130) % 95) + std::to_string(i)), std::pair(true, i));
    }
    EXPECT_EQ(get("never set"), std::pair(true, 0));
}

TEST_F(Keepbox, EveryEditShows) {
    const std::string stored = DecodeFrom64(Encrypt("1234", "music"));
    std::vector<std::string> edits = {"", "no base64!", "QUJD", Encrypt("1234", "musci")};
    for (std::size_t i = 0; i < stored.size(); ++i) {
        std::string edited = stored;
        edited[i] ^= 1;
        edits.push_back(EncodeTo64(edited));
    }

    for (const std::string& edit : edits) {
        Preferences::setString("music", edit);
        EXPECT_EQ(get("music"), std::pair(false, -1)) << edit;
    }
}

TEST_F(Keepbox, TheKeysAreSettings) {
    SetInt("music", 1);
    writeResource("VantuData/KeepboxSettings.yaml", "{asset: KeepboxSettings, cipherKey: other, digestKey: keys}");
    restart();

    EXPECT_EQ(get("music"), std::pair(false, -1));
    SetInt("music", 1);
    EXPECT_EQ(get("music"), std::pair(true, 1));
}

TEST_F(Keepbox, Base64IsTheStandardOne) {
    for (const auto& [plain, encoded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(EncodeTo64(plain), encoded);
        EXPECT_EQ(DecodeFrom64(encoded), plain);
    }
    for (const char* faulty : {"Zg", "Z===", "Zm*v", "Zg==Zg=="})
        EXPECT_THROW(DecodeFrom64(faulty), std::invalid_argument);
}

}  // namespace
