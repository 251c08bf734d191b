/*
 * Computes with byte colours channel by channel, without keeping any state. Sums and products are
 * formed in wider types and then brought back to bytes, by clamping where results should stop at
 * the ends. The "Rgb" forms compute all four channels and put the first colour's alpha back last.
 * Two scales occur: the products of mathr take 255 as one, while the blending helpers shift by 8
 * and so divide by 256.
 */
#include "quern/render/color_extensions.h"

#include "quern/core/rtime.h"
#include "quern/core/shared_array.h"
#include "quern/core/truncated_color.h"

namespace quern::colorExtensions {

namespace {

/// Scales a sum of products of bytes back to a byte.
byte saturatedHighByte(int sum) {
    // Dividing by 256 makes 255 * 255 come out as 254. Two such products add up to 508, which the
    // clamp brings to 255.
    return mathr::clampByte(sum >> 8);
}

template <class Change>
Color32 eachChannel(Color32 col, Change change) {
    return {change(col.r), change(col.g), change(col.b), change(col.a)};
}

Color32 truncatedLerp(float t, Color32 a, Color32 b) {
    return perChannel(a, b, [t](byte from, byte to) { return mathr::lerpByte(t, from, to); });
}

}  // namespace

void unpackBytes(int packed, byte& r, byte& g, byte& b) {
    // The cast keeps the middle two bytes: 0x00FF8040 gives 0xFF80, so red is 255 and green 128,
    // and blue is the low byte, 64.
    unpackBytes(static_cast<std::uint16_t>(packed >> 8), r, g);
    b = static_cast<byte>(packed);
}

void unpackBytes(int packed, byte& r, byte& g, byte& b, byte& a) {
    unpackBytes(packed, r, g, b);
    // A top bit that is set makes the int negative, but the cast drops the sign bits that the
    // shift brings in.
    a = static_cast<byte>(packed >> 24);
}

void unpackBytes(std::uint16_t packed, byte& r, byte& g) {
    r = static_cast<byte>(packed >> 8);
    g = static_cast<byte>(packed);
}

Color32 add(Color32 a, Color32 b) {
    // The sum is clamped only after it is complete: 200 + 100 is 300 and gives 255.
    return toColor(add128(a, b));
}

Color32 sub(Color32 a, Color32 b) {
    return toColor(sub128(a, b));
}

point4 add128(Color32 a, Color32 b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

point4 sub128(Color32 a, Color32 b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}

Color32 getAddRgbBlended(Color32 a, Color32 b) {
    // The alpha is a byte, which picks the overload where 255 stands for one, not the float one.
    return addRgb(a, mul(b, b.a));
}

Color32 getDiffRgb(Color32 a, Color32 b) {
    return perChannel(a, b, mathr::difference).withAlpha(a.a);
}

Color32 mul(Color32 a, Color32 b) {
    return perChannel(a, b, mathr::mulBytes);
}

Color32 mul(Color32 a, float b) {
    return eachChannel(a, [b](byte c) { return mathr::clampByte(static_cast<float>(c) * b); });
}

Color32 div(Color32 a, Color32 b) {
    return perChannel(a, b, mathr::divBytes);
}

Color32 getDivideRgb(Color32 a, int b) {
    // The test for 0 comes before the division, which would be undefined. 200 / 3 gives 66, and a
    // negative divisor ends at 0.
    return eachChannel(a, [b](byte c) { return mathr::clampByte(b == 0 ? 0 : c / b); }).withAlpha(a.a);
}

Color32 leftShiftRgb(Color32 col, int shift) {
    // The mask keeps the shift in 0..31, as C++ leaves larger ones undefined. 129 shifted by 1 is
    // 258 and stops at 255.
    return eachChannel(col, [shift](byte c) { return mathr::clampByte(c << (shift & 31)); }).withAlpha(col.a);
}

Color32 rightShiftRgb(Color32 col, int shift) {
    return eachChannel(col, [shift](byte c) { return c >> (shift & 31); }).withAlpha(col.a);
}

bool equalsRgb(Color a, Color b, float delta) {
    using mathr::approximately;
    return approximately(a.r, b.r, delta) && approximately(a.g, b.g, delta) && approximately(a.b, b.b, delta);
}

bool equals(Color a, Color b, float delta) {
    return equalsRgb(a, b, delta) && mathr::approximately(a.a, b.a, delta);
}

Color32 lerp(float t, Color32 a, Color32 b) {
    // Both ends return a colour unchanged, and a NaN fails both tests and gives `a`.
    if (t >= 1) return b;
    return t > 0 ? truncatedLerp(t, a, b) : a;
}

Color32 lerp(byte t, Color32 a, Color32 b) {
    if (t == 255) return b;
    return perChannel(a, b, [t](byte from, byte to) { return mathr::lerpByte(t, from, to); });
}

Color32 flash(Color32 c1, Color32 c2, float speed) {
    // The fraction of the scaled time is the weight: 2.75 seconds at speed 2 make 5.5, so 0.5. A
    // negative speed makes it 0 or less, and lerp stays at c1.
    return lerp(static_cast<float>(std::fmod(rtime::realTimeSinceStartup * speed, 1.0)), c1, c2);
}

byte blendRgbComponent(byte src, byte dest, byte alpha) {
    // With 10, 20 and an alpha of 128 the product is -1280, the shift gives -5, and the byte is
    // 251.
    return static_cast<byte>(((src - dest) * alpha) >> 8);
}

byte blendRgbComponent(byte src, byte dest, byte srcAlpha, byte destAlpha) {
    return saturatedHighByte(src * srcAlpha + dest * destAlpha);
}

byte blendAlphas(byte below, byte above) {
    // What `below` leaves uncovered is filled in proportion to `above`: 128 and 128 give (127 *
    // 128 + 128 * 256) >> 8, which is 191.
    return saturatedHighByte((255 - below) * above + below * 256);
}

byte blendAlphas(byte a, byte b, alphaBlendMode mode, byte constant) {
    switch (mode) {
        case alphaBlendMode::min: return std::min(a, b);
        case alphaBlendMode::max: return std::max(a, b);
        case alphaBlendMode::sum: return mathr::clampByte(a + b);
        case alphaBlendMode::medium:
        case alphaBlendMode::linear: return mathr::mediumValue(a, b);
        case alphaBlendMode::difference: return static_cast<byte>(mathr::difference(a, b));
        case alphaBlendMode::multiply: return mathr::mulBytes(a, b);
        // Normal, cutout and constant end here, and so does a number outside the enum.
        default: return constant;
    }
}

Color32 getBlendedLinear(Color32 src, Color32 dest, byte destAlpha) {
    const auto mix = [destAlpha](byte below, byte above) { return mathr::lerpByte(destAlpha, below, above); };
    // The weight applies to the colour channels only: 0 keeps those of `src`. The alpha is
    // combined separately.
    return {mix(src.r, dest.r), mix(src.g, dest.g), mix(src.b, dest.b), blendAlphas(src.a, destAlpha)};
}

Color32 getBlendedNormal(Color32 src, Color32 dest) {
    // The call leaves dest.a as the alpha, which the combined one then replaces.
    return getBlendedNormal(src, dest, dest.a).withAlpha(blendAlphas(src.a, dest.a));
}

Color32 getBlendedNormal(Color32 src, Color32 dest, byte blendWithAlpha) {
    // Both weights are independent and may add up to more than one: 200 at 255 and 100 at 128 make
    // 63800 >> 8, which is 249.
    const auto mix = [&](byte a, byte b) { return blendRgbComponent(a, b, src.a, blendWithAlpha); };
    return perChannel(src, dest, mix).withAlpha(blendWithAlpha);
}

point4 toPoint(Color32 col) {
    return {col.r, col.g, col.b, col.a};
}

Color32 toColor(point4 p) {
    return {mathr::clampByte(p.x), mathr::clampByte(p.y), mathr::clampByte(p.z), mathr::clampByte(p.w)};
}

Color32 toColor(Vector3 v, byte alpha) {
    return {mathr::clampByte(v.x), mathr::clampByte(v.y), mathr::clampByte(v.z), alpha};
}

Color32 toColor(Vector4 v) {
    return {mathr::truncateInt(v.x), mathr::truncateInt(v.y), mathr::truncateInt(v.z), mathr::truncateInt(v.w)};
}

Color32 toScalarColor(Vector3 v, byte alpha) {
    return truncatedColor({v.x, v.y, v.z}).withAlpha(alpha);
}

Color32 toScalarColor(Vector4 v) {
    return truncatedColor({v.x, v.y, v.z, v.w});
}

std::vector<Color32> fromIntArray(std::span<const int> ints, int startOffset, int length) {
    std::vector<Color32> colors(checkedFirst(ints, length).size());
    // `length` is an end index, not a count from the offset: 2 and 5 fill entries 2, 3 and 4.
    // checkedFirst has already tested it against the input.
    for (int i = std::max(startOffset, 0); i < length; ++i) colors[i] = unpackColor(ints[i]);
    return colors;
}

std::vector<Color32> fromIntArray(std::span<const int> ints) {
    return fromIntArray(ints, 0, static_cast<int>(ints.size()));
}

std::vector<Color32> fromByteArray(std::span<const byte> bytes, int startOffset, int length) {
    // Counts whole colours: 10 bytes hold two, so a length of 3 throws. A negative length passes
    // and gives an empty list.
    if (length > std::ssize(bytes) / 4) throwIndexOutOfRange(length - 1, std::ssize(bytes) / 4);

    std::vector<Color32> colors(std::max(length, 0));
    for (int i = std::max(startOffset, 0); i < length; ++i) {
        // The product is formed in size_t, so a large index does not overflow an int.
        const auto channels = bytes.subspan(std::size_t{4} * i);
        colors[i] = {channels[0], channels[1], channels[2], channels[3]};
    }
    return colors;
}

std::vector<Color32> fromByteArray(std::span<const byte> bytes) {
    return fromByteArray(bytes, 0, static_cast<int>(bytes.size() / 4));
}

Vector4 avarageScalar(std::span<const Color32> colors, int startOffset, int count) {
    const int first = std::max(startOffset, 0);
    // Leaves before the division below could be by 0, and before `colors` is checked at all.
    if (first >= count) return {};

    // Floats would stop counting single units in a picture of 256 by 256.
    std::int64_t r = 0, g = 0, b = 0, a = 0;
    for (const Color32 color : checkedFirst(colors, count).subspan(first)) {
        r += color.r;
        g += color.g;
        b += color.b;
        a += color.a;
    }
    const double summed = count - first;
    return {r / summed, g / summed, b / summed, a / summed};
}

Color32 avarage(std::span<const Color32> colors, int startOffset, int count) {
    // A mean stays in 0..255, so the wrapping toColor for Vector4 only drops the fraction: 10 and
    // 11 give 10.
    return toColor(avarageScalar(colors, startOffset, count));
}

}  // namespace quern::colorExtensions
