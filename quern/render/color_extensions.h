#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "quern/core/mathr.h"
#include "quern/core/point4.h"
#include "quern/render/color_hsv.h"

/// Operations on colours. Channels stop at 0 and 255. The "Rgb" forms keep the alpha of their first colour.
/// Byte, int and float amounts mean different things, so pass exactly the type that you mean.
namespace quern::colorExtensions {

using engine::Color;
using engine::Color32;
using engine::Vector3;
using engine::Vector4;
using byte = std::uint8_t;

/// How two alphas combine. The numbers are stored in files.
enum class alphaBlendMode {
    normal = 0,
    cutout = 1,
    constant = 2,
    min = 3,
    max = 4,
    sum = 5,
    medium = 6,
    difference = 7,
    multiply = 8,
    linear = 9,
};

/// What stands between the channels in the decimal text form.
inline constexpr std::string_view colorSeparator = " ";

/// The colour that `combine` makes of each pair of channels.
template <class Combine>
constexpr Color32 perChannel(Color32 a, Color32 b, Combine combine) {
    return {combine(a.r, b.r), combine(a.g, b.g), combine(a.b, b.b), combine(a.a, b.a)};
}

// Packing

/// Alpha in the top byte, then red, green and blue.
constexpr int packBytes(byte r, byte g, byte b, byte a = 0) {
    return static_cast<int>(std::uint32_t{a} << 24 | std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b);
}
constexpr int packColor(Color32 col) {
    return packBytes(col.r, col.g, col.b, col.a);
}
constexpr Color32 unpackColor(int packed) {
    return {packed >> 16, packed >> 8, packed, packed >> 24};
}
void unpackBytes(int packed, byte& r, byte& g, byte& b);
void unpackBytes(int packed, byte& r, byte& g, byte& b, byte& a);
/// Red in the high byte.
constexpr std::uint16_t packBytes16(byte r, byte g) {
    return static_cast<std::uint16_t>(r << 8 | g);
}
void unpackBytes(std::uint16_t packed, byte& r, byte& g);
/// The packed colour plus one, so that black does not hash to 0.
constexpr int hashRgba(Color32 col) {
    return static_cast<int>(static_cast<std::uint32_t>(packColor(col)) + 1);
}
constexpr int hashRgb(Color32 col) {
    return hashRgba(col.withAlpha(0));
}

// Arithmetic

/// Sums and differences.
Color32 add(Color32 a, Color32 b);
Color32 sub(Color32 a, Color32 b);
inline Color32 addRgb(Color32 a, Color32 b) {
    return add(a, b).withAlpha(a.a);
}
inline Color32 subRgb(Color32 a, Color32 b) {
    return sub(a, b).withAlpha(a.a);
}
inline Color32 getAddRgba(Color32 a, Color32 b) {
    return add(a, b);
}
inline Color32 getAddRgb(Color32 a, Color32 b) {
    return addRgb(a, b);
}
inline Color32 getSubtractRgb(Color32 a, Color32 b) {
    return subRgb(a, b);
}
/// The same without limits.
point4 add128(Color32 a, Color32 b);
point4 sub128(Color32 a, Color32 b);
/// Adds `b` weighted by its own alpha.
Color32 getAddRgbBlended(Color32 a, Color32 b);
/// The distance between the channels.
Color32 getDiffRgb(Color32 a, Color32 b);

/// Products. A byte of 255 stands for one.
Color32 mul(Color32 a, Color32 b);
inline Color32 mul(Color32 a, byte b) {
    return mul(a, Color32(b, b, b, b));
}
Color32 mul(Color32 a, float b);
inline Color32 mulRgb(Color32 a, Color32 b) {
    return mul(a, b).withAlpha(a.a);
}
inline Color32 mulRgb(Color32 a, byte b) {
    return mul(a, b).withAlpha(a.a);
}
inline Color32 mulRgb(Color32 a, float b) {
    return mul(a, b).withAlpha(a.a);
}
/// The same, except that a byte is turned into a fraction first, which rounds differently.
inline Color32 getMultiplyRgba(Color32 a, Color32 b) {
    return mul(a, b);
}
inline Color32 getMultiplyRgba(Color32 a, byte b) {
    return mul(a, static_cast<float>(b) * (1.0f / 255));
}
inline Color32 getMultiplyRgba(Color32 a, float b) {
    return mul(a, b);
}
inline Color32 getMultiplyRgb(Color32 a, Color32 b) {
    return mulRgb(a, b);
}
inline Color32 getMultiplyRgb(Color32 a, byte b) {
    return getMultiplyRgba(a, b).withAlpha(a.a);
}
inline Color32 getMultiplyRgb(Color32 a, float b) {
    return mulRgb(a, b);
}

/// Quotients. A byte of 255 stands for one, and dividing anything but 0 by 0 gives 255.
Color32 div(Color32 a, Color32 b);
inline Color32 div(Color32 a, byte b) {
    return div(a, Color32(b, b, b, b));
}
inline Color32 divRgb(Color32 a, Color32 b) {
    return div(a, b).withAlpha(a.a);
}
inline Color32 divRgb(Color32 a, byte b) {
    return div(a, b).withAlpha(a.a);
}
inline Color32 getDivideRgb(Color32 a, Color32 b) {
    return divRgb(a, b);
}
/// Plain integer division; by 0 it gives black.
Color32 getDivideRgb(Color32 a, int b);

/// Shifts by `shift` modulo 32.
Color32 leftShiftRgb(Color32 col, int shift);
Color32 rightShiftRgb(Color32 col, int shift);

/// The negative.
inline Color32 invertRgba(Color32 col) {
    return sub(Color32::white(), col);
}
inline Color32 invertRgb(Color32 col) {
    return invertRgba(col).withAlpha(col.a);
}
inline Color32 getInvertRgba(Color32 col) {
    return invertRgba(col);
}
inline Color32 getInvertRgb(Color32 col) {
    return invertRgb(col);
}

// Measuring and comparing

constexpr int getSumRgb(Color32 col) {
    return col.r + col.g + col.b;
}
constexpr int getSum(Color32 col) {
    return getSumRgb(col) + col.a;
}
constexpr byte getMaxComponentRgb(Color32 col) {
    return mathr::max(mathr::max(col.r, col.g), col.b);
}
/// How far apart two colours are, in 0..765.
constexpr int getDiffSumRgb(Color32 a, Color32 b) {
    return mathr::difference(a.r, b.r) + mathr::difference(a.g, b.g) + mathr::difference(a.b, b.b);
}

/// Whether no channel differs by more than `delta`.
constexpr bool equals(Color32 a, Color32 b) {
    return a == b;
}
constexpr bool equalsRgb(Color32 a, Color32 b, byte delta = 0) {
    return mathr::difference(a.r, b.r) <= delta && mathr::difference(a.g, b.g) <= delta &&
           mathr::difference(a.b, b.b) <= delta;
}
bool equalsRgb(Color a, Color b, float delta = 0);
bool equals(Color a, Color b, float delta);

// Interpolating and blending

/// Blends by 0..1, rounding down and stopping at both ends.
Color32 lerp(float t, Color32 a, Color32 b);
inline Color32 lerpRgb(float t, Color32 a, Color32 b) {
    return lerp(t, a, b).withAlpha(a.a);
}
/// Blends by 0..255.
Color32 lerp(byte t, Color32 a, Color32 b);
inline Color32 lerpRgb(byte t, Color32 a, Color32 b) {
    return lerp(t, a, b).withAlpha(a.a);
}
/// Sweeps from c1 to c2 and jumps back, `speed` times a real second.
Color32 flash(Color32 c1, Color32 c2, float speed);

/// The difference of two channels weighted by an alpha; a negative one wraps.
byte blendRgbComponent(byte src, byte dest, byte alpha);
/// The sum of two channels, each weighted by its alpha.
byte blendRgbComponent(byte src, byte dest, byte srcAlpha, byte destAlpha);
/// The alpha of one layer over another. Opaque over clear gives 254.
byte blendAlphas(byte below, byte above);
/// Two alphas combined by a mode. The modes that do not combine give `constant`.
byte blendAlphas(byte a, byte b, alphaBlendMode mode, byte constant);
/// `dest` laid over `src`, with its own alpha or another.
Color32 getBlendedLinear(Color32 src, Color32 dest, byte destAlpha);
inline Color32 getBlendedLinear(Color32 src, Color32 dest) {
    return getBlendedLinear(src, dest, dest.a);
}
/// The two colours added, each weighted by its alpha.
Color32 getBlendedNormal(Color32 src, Color32 dest);
/// The same with another weight for `dest`, which also becomes the result's alpha.
Color32 getBlendedNormal(Color32 src, Color32 dest, byte blendWithAlpha);

// Text. The forms with a builder append to it.

/// "FF8000", or eight digits with the alpha.
std::string rgbToHexString(Color32 col);
std::string rgbaToHexString(Color32 col);
void rgbToHexString(Color32 col, std::string& builder);
void rgbaToHexString(Color32 col, std::string& builder);
void rgbToHexStringLowerCase(Color32 col, std::string& builder);
void rgbaToHexStringLowerCase(Color32 col, std::string& builder);
/// Reads six or eight digits; any other character counts as 0. Throws std::out_of_range when the text is too short.
Color32 parseHexRgb(std::string_view text, int offset);
Color32 parseHexRgba(std::string_view text, int offset);
/// Reads the first six digits, ignoring '#'. False for a bad digit; false and white when there are too few.
bool tryParseHex(std::string_view text, Color32& color);
Color32 tryParseHex(std::string_view text);

/// "255 128 0", or four numbers with the alpha.
std::string serializeRgb(Color32 col);
std::string serializeRgba(Color32 col);
inline void serializeRgb(Color32 col, std::string& builder) {
    builder += serializeRgb(col);
}
inline void serializeRgba(Color32 col, std::string& builder) {
    builder += serializeRgba(col);
}
/// Reads that form. False for a bad number, which counts as 0; false and white when there are fewer than three.
bool tryParse(std::string_view text, Color32& color);
Color32 tryParse(std::string_view text);

// Hue, saturation and value, each in 0..1. An "HSV colour" holds them in the r, g and b of a byte colour.

void rgbToHsv(float r, float g, float b, float& h, float& s, float& v);
/// A hue above 1 gives black.
void hsvToRgb(float h, float s, float v, float& r, float& g, float& b);
float getHue(float r, float g, float b);
float getHue(Color col);
float getHue(Color32 col);
float getSaturation(float r, float g, float b);
float getSaturation(Color col);
float getSaturation(Color32 col);
/// The brightest channel.
inline float getValue(Color col) {
    return mathr::max(col.r, col.g, col.b);
}
inline float getLightness(Color col) {
    return getValue(col);
}

/// To and from an HSV colour.
Color32 toHsv(float r, float g, float b, float a);
Color32 toHsv(Color32 col);
inline Color32 toHsv(byte r, byte g, byte b, byte a) {
    return toHsv(Color32(r, g, b, a));
}
inline colorHsv toHsv(Vector4 v) {
    return colorHsv::fromRGBA(v);
}
Color32 fromHsv(float h, float s, float v, float a);
Color32 fromHsv(Color32 hsv);

/// The perceived brightness: in 0..1, as a byte, and as a grey.
float grayScale(Color32 col);
byte grayScale8(Color32 col);
Color32 grayScaleColor(Color32 col);

/// Compares HSV colours by hue, or by value when the hues are near. Not transitive, so not for std::sort.
int sortHsv(Color32 a, Color32 b);
/// The same for plain colours.
inline int sortRgb(Color32 a, Color32 b) {
    return sortHsv(toHsv(a), toHsv(b));
}
inline int rgbCompare(Color32 a, Color32 b) {
    return sortRgb(a, b);
}
inline int hsvCompare(Color32 a, Color32 b) {
    return sortRgb(a, b);
}

/// The index of the nearest entry from `startIndex` on, the first of equals; -1 when there is none.
int findClosestHsv(Color32 source, std::span<const Color32> list, int startIndex);
/// The same for an HSV colour among plain ones.
int findClosestHsvArrayRgbs(Color32 source, std::span<const Color32> list, int startIndex);

// Conversions

/// The channels in 0..255.
point4 toPoint(Color32 col);
inline Vector3 toVector3(Color32 col) {
    return {col.r, col.g, col.b};
}
inline Vector4 toVector4(Color32 col) {
    return {col.r, col.g, col.b, col.a};
}
Color32 toColor(point4 p);
Color32 toColor(Vector3 v, byte alpha = 255);
/// Unlike the others, this one wraps: 256 gives 0.
Color32 toColor(Vector4 v);
/// The channels in 0..1.
inline Vector3 toScalar3(Color32 col) {
    return toVector3(col) / 255.0f;
}
inline Vector4 toScalar4(Color32 col) {
    return toVector4(col) / 255.0f;
}
Color32 toScalarColor(Vector3 v, byte alpha = 255);
Color32 toScalarColor(Vector4 v);

/// `length` colours from packed ints, of which those before `startOffset` stay clear.
std::vector<Color32> fromIntArray(std::span<const int> ints, int startOffset, int length);
std::vector<Color32> fromIntArray(std::span<const int> ints);
/// The same from four bytes each.
std::vector<Color32> fromByteArray(std::span<const byte> bytes, int startOffset, int length);
std::vector<Color32> fromByteArray(std::span<const byte> bytes);
/// The mean, in 0..255, of the entries from `startOffset` up to the index `count`; zero when there are none.
Vector4 avarageScalar(std::span<const Color32> colors, int startOffset, int count);
Color32 avarage(std::span<const Color32> colors, int startOffset, int count);

}  // namespace quern::colorExtensions

namespace quern {
using colorExtensions::alphaBlendMode;
}
