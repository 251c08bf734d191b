/*
 * Pins down colour arithmetic on bytes, blending, text conversion, hue conversion and averaging by
 * exact results, most of which depend on where a value is cut off, rounded down or wrapped.
 */
#include <gtest/gtest.h>

#include "quern/render/color_extensions.h"

namespace quern::colorExtensions {
namespace {

TEST(Colors, ArithmeticStopsAtTheEndsOfAByte) {
    EXPECT_EQ(add({200, 100, 0}, {100, 100, 0}), Color32(255, 200, 0));
    // The functions ending in Rgb leave the alpha of the first colour as it is, here 7.
    EXPECT_EQ(subRgb({10, 100, 0, 7}, {20, 30, 0}), Color32(0, 70, 0, 7));
    EXPECT_EQ(mul({255, 128, 0}, byte{255}), Color32(255, 128, 0));
    // Channels are divided as fractions of 255: 51 / 102 gives 127.5, cut to 127. Something over 0
    // gives 255 and 0 over 0 gives 0, whereas getDivideRgb by 0 gives 0 throughout.
    EXPECT_EQ(div({10, 0, 51}, Color32(0, 0, 102)), Color32(255, 0, 127));
    EXPECT_EQ(getDivideRgb({10, 20, 30, 40}, 0), Color32(0, 0, 0, 40));
    EXPECT_EQ(leftShiftRgb({1, 2, 0}, 31), Color32::black());
    // This conversion does not stop at the ends: 256 wraps to 0 and -1 to 255, and 3.9 loses its
    // fraction.
    EXPECT_EQ(toColor(Vector4(256, -1, 3.9f, 255)), Color32(0, 255, 3));
    // Alpha takes the highest byte, followed by red, green and blue.
    EXPECT_EQ(packColor({1, 2, 3, 4}), 0x04010203);
    EXPECT_EQ(unpackColor(packColor({1, 2, 3, 250})), Color32(1, 2, 3, 250));
    // The tolerance is inclusive: a difference of 10 passes and 11 fails.
    EXPECT_TRUE(equalsRgb(Color32(0, 245, 5), Color32(10, 255, 0), 10));
    EXPECT_FALSE(equalsRgb(Color32(0, 244, 5), Color32(10, 255, 0), 10));
}

TEST(Colors, BlendsRoundAsTheBrushesExpect) {
    EXPECT_EQ(lerp(0.5f, Color32::black(), Color32::white()), Color32(127, 127, 127));
    EXPECT_EQ(lerpRgb(byte{255}, {1, 2, 3, 4}, Color32::white()), Color32(255, 255, 255, 4));
    // Full alpha over nothing gives 254, not 255.
    EXPECT_EQ(blendAlphas(0, 255), 254);
    EXPECT_EQ(blendAlphas(255, 3), 255);
    EXPECT_EQ(blendAlphas(1, 2, alphaBlendMode::cutout, 77), 77);
    EXPECT_EQ(getBlendedLinear(Color32::white(), Color32::black(), 128), Color32(128, 128, 128));
}

TEST(Colors, ParsingTellsOfFaultyText) {
    const struct {
        bool (*parse)(std::string_view, Color32&);
        const char* text;
        Color32 color;
        bool valid;
    } cases[] = {
        {tryParseHex, "#ff8000", {255, 128, 0}, true}, {tryParseHex, "#fff", Color32::white(), false},
        {tryParseHex, "ffzz01", {255, 0, 1}, false},   {tryParse, "10 20 30", {10, 20, 30}, true},
        {tryParse, "10 20", Color32::white(), false},  {tryParse, "10  20 30", {10, 0, 20, 30}, false},
        {tryParse, "10 256 30", {10, 0, 30}, false},
    };
    for (const auto& c : cases) {
        Color32 color;
        EXPECT_EQ(c.parse(c.text, color), c.valid) << c.text;
        EXPECT_EQ(color, c.color) << c.text;
    }
    EXPECT_EQ(rgbaToHexString({255, 0, 16, 1}), "FF001001");
    EXPECT_EQ(tryParse(serializeRgba({1, 2, 3, 4})), Color32(1, 2, 3, 4));
}

TEST(Colors, BothHsvConversionsAgreeInEverySector) {
    // Six steps of a sixth, starting at 0.05, visit each sector once and keep clear of the borders
    // between them.
    for (float hue = 0.05f; hue < 1; hue += 1.0f / 6) {
        const Color color = colorHsv::toRGBA(hue, 0.5f, 0.8f, 1);
        Color other;
        hsvToRgb(hue, 0.5f, 0.8f, other.r, other.g, other.b);
        EXPECT_TRUE(equals(color, other, 1e-5f)) << hue;
        EXPECT_NEAR(getHue(color), hue, 1e-5f);
        EXPECT_NEAR(colorHsv(color).h, hue, 1e-5f);
    }
    // Hue is a circle: from 0 to 0.9 the short way is 0.1 backwards, so halfway lies 0.95 and not
    // 0.45.
    EXPECT_NEAR(colorHsv::lerp({0, 1, 1, 1}, {0.9f, 1, 1, 1}, 0.5f).h, 0.95f, 1e-5f);
}

TEST(Colors, TheMeanCountsOnlyWhatWasSummed) {
    const std::vector<Color32> colors{{0, 0, 0}, {100, 10, 0}, {200, 21, 0}};
    // The end is exclusive, so entries 1 and 2 are averaged, and the green mean of 15.5 is cut to
    // 15.
    EXPECT_EQ(avarage(colors, 1, 3), Color32(150, 15, 0));
    EXPECT_EQ(avarage(colors, 0, 0), Color32::clear());
    EXPECT_THROW(avarage(colors, 0, 4), std::out_of_range);
}

}  // namespace
}  // namespace quern::colorExtensions
