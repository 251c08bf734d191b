/*
 * Converts colours between RGB and HSV, turns them grey, and orders or matches them by HSV.
 * Conversions run on floats, and the Color32 overloads scale their bytes to 0..1 first. An HSV
 * colour packed in a Color32 holds hue in r, saturation in g and value in b; sortHsv expects that
 * form, as do both searches for their source.
 */
#include <climits>

#include "quern/core/truncated_color.h"
#include "quern/render/color_extensions.h"

namespace quern::colorExtensions {

namespace {

constexpr float perByte = 1.0f / 255;
/// Packed hues this near count as one, and sort by brightness.
constexpr int sameHueDistance = 20;

// Needs a chroma above 0, which getHue checks. Red with more blue than green would come out
// negative, so it gains 360: (1, 0, 0.5) gives -30 + 360 = 330.
float hueDegrees(float r, float g, float b, float max, float chroma) {
    if (g == max) return (b - r) / chroma * 60 + 120;
    if (b == max) return (r - g) / chroma * 60 + 240;
    return (g - b) / chroma * 60 + (g < b ? 360.0f : 0.0f);
}

// In each sixth of the turn one channel stays at v, one at lowest, and one ramps between them. Hue
// 90 with v and chroma 1 gives ramp(30) = 0.5, so (0.5, 1, 0).
Color fromHueDegrees(float hue, float v, float chroma) {
    const float lowest = v - chroma;
    const auto ramp = [&](float degrees) { return lowest + chroma * degrees / 60; };
    if (hue < 60) return {v, ramp(hue), lowest};
    if (hue < 120) return {ramp(120 - hue), v, lowest};
    if (hue < 180) return {lowest, v, ramp(hue - 120)};
    if (hue < 240) return {lowest, ramp(240 - hue), v};
    if (hue < 300) return {ramp(hue - 240), lowest, v};
    if (hue <= 360) return {v, lowest, ramp(360 - hue)};
    return Color::black();
}

// Gives -1 for an empty list or a start past its end. The strict comparison keeps the first of
// equally near entries.
template <class Convert>
int findClosest(Color32 source, std::span<const Color32> list, int startIndex, Convert convert) {
    int closest = -1;
    int closestDistance = INT_MAX;
    for (int i = std::max(startIndex, 0); i < std::ssize(list); ++i) {
        const int distance = getDiffSumRgb(source, convert(list[i]));
        if (distance < closestDistance) {
            closest = i;
            closestDistance = distance;
        }
    }
    return closest;
}

}  // namespace

void rgbToHsv(float r, float g, float b, float& h, float& s, float& v) {
    h = getHue(r, g, b);
    s = getSaturation(r, g, b);
    v = mathr::max(mathr::max(r, g, b), 0.0f);
}

void hsvToRgb(float h, float s, float v, float& r, float& g, float& b) {
    const Color color = mathr::isZero(s) ? Color(v, v, v) : fromHueDegrees(h * 360, v, s * v);
    r = mathr::saturate(color.r);
    g = mathr::saturate(color.g);
    b = mathr::saturate(color.b);
}

float getHue(float r, float g, float b) {
    const float max = mathr::max(r, g, b);
    const float chroma = max - mathr::min(r, g, b);
    return max > 0 && chroma > 0 ? hueDegrees(r, g, b, max, chroma) * (1.0f / 360) : 0;
}

float getHue(Color col) {
    return getHue(col.r, col.g, col.b);
}

float getHue(Color32 col) {
    return getHue(col.r * perByte, col.g * perByte, col.b * perByte);
}

float getSaturation(float r, float g, float b) {
    const float max = mathr::max(r, g, b);
    return max > 0 ? (max - mathr::min(r, g, b)) / max : 0;
}

float getSaturation(Color col) {
    return getSaturation(col.r, col.g, col.b);
}

float getSaturation(Color32 col) {
    return getSaturation(col.r * perByte, col.g * perByte, col.b * perByte);
}

Color32 toHsv(float r, float g, float b, float a) {
    Color hsv(0, 0, 0, a);
    rgbToHsv(r, g, b, hsv.r, hsv.g, hsv.b);
    return truncatedColor(hsv);
}

Color32 toHsv(Color32 col) {
    const Color scalar = col;
    // The alpha byte is put back as it was, so it never goes through float and truncation.
    return toHsv(scalar.r, scalar.g, scalar.b, 0.0f).withAlpha(col.a);
}

Color32 fromHsv(float h, float s, float v, float a) {
    Color color(0, 0, 0, a);
    hsvToRgb(h, s, v, color.r, color.g, color.b);
    return truncatedColor(color);
}

Color32 fromHsv(Color32 hsv) {
    const Color scalar = hsv;
    return fromHsv(scalar.r, scalar.g, scalar.b, 0).withAlpha(hsv.a);
}

float grayScale(Color32 col) {
    return 0.3f * (col.r * perByte) + 0.59f * (col.g * perByte) + 0.11f * (col.b * perByte);
}

byte grayScale8(Color32 col) {
    return mathr::percentToByte(grayScale(col));
}

Color32 grayScaleColor(Color32 col) {
    const byte gray = grayScale8(col);
    return {gray, gray, gray, col.a};
}

int sortHsv(Color32 a, Color32 b) {
    const int hueDistance = mathr::differenceCyclical(a.r, b.r);
    // Hues 10 and 20 with values 200 and 50 are 10 apart, less than the 150 between the values, so
    // the result is 150 and the darker colour sorts first.
    const bool byValue = hueDistance <= sameHueDistance && hueDistance < mathr::difference(a.b, b.b);
    return byValue ? a.b - b.b : a.r - b.r;
}

int findClosestHsv(Color32 source, std::span<const Color32> list, int startIndex) {
    return findClosest(source, list, startIndex, [](Color32 entry) { return entry; });
}

// Only the entries are converted, anew on each call; the source must already be packed HSV.
int findClosestHsvArrayRgbs(Color32 source, std::span<const Color32> list, int startIndex) {
    return findClosest(source, list, startIndex, [](Color32 entry) { return toHsv(entry); });
}

}  // namespace quern::colorExtensions
