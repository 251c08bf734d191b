/*
 * Converts between RGB and colorHsv and blends two HSV colours. The constructor goes through
 * fromRGB, and every way back goes through the four-float toRGBA, which picks its channels with
 * fromSector. Nothing is kept between calls.
 */
#include "quern/render/color_hsv.h"

#include <utility>

#include "quern/core/number_text.h"
#include "quern/core/truncated_color.h"

namespace quern {

using engine::Color;

namespace {

Color fromSector(int sector, float v, float lowest, float falling, float rising) {
    // Hue 1 arrives as sector 6, and the remainder folds it onto sector 0, which is red again.
    switch (sector % 6) {
        case 0: return {v, rising, lowest};
        case 1: return {falling, v, lowest};
        case 2: return {lowest, v, rising};
        case 3: return {lowest, falling, v};
        case 4: return {rising, lowest, v};
        default: return {v, lowest, falling};
    }
}

float lerpHue(colorHsv a, colorHsv b, float t) {
    if (a.s <= 0) return b.h;
    if (b.s <= 0) return a.h;

    const float hue = mathr::circularLerp(t, a.h, b.h, 0, 1);
    // Brings a hue that went past either end back into the turn: 1.1 becomes 0.1, and -0.1 becomes
    // 0.9. toRGBA would clamp it to red instead.
    return mathr::inRange(hue, 0.0f, 1.0f) ? hue : hue - std::floor(hue);
}

}  // namespace

colorHsv::colorHsv(Color color) : a(color.a) {
    fromRGB(color.r, color.g, color.b, h, s, v);
}

void colorHsv::fromRGB(float r, float g, float b, float& h, float& s, float& v) {
    constexpr float tiny = 1e-20f;  // Keeps grey and black finite.

    // Sorting the channels turns the six sectors into one, with an offset.
    float offset = 0;
    if (g < b) {
        std::swap(g, b);
        offset = -1;
    }
    if (r < g) {
        std::swap(r, g);
        offset = -1.0f / 3 - offset;
    }

    const float chroma = r - mathr::min(g, b);
    // A swap reverses the direction in which g - b counts, so the offset can be negative and the
    // absolute value undoes that. Pure blue swaps twice: the offset goes from 0 to -1 to 2/3, and
    // the hue is 2/3.
    h = mathr::abs(offset + (g - b) / (6 * chroma + tiny));
    s = chroma / (r + tiny);
    v = r;
}

void colorHsv::toRGB(float h, float s, float v, float& r, float& g, float& b) {
    const Color color = toRGBA(h, s, v, 1);
    r = color.r;
    g = color.g;
    b = color.b;
}

Color colorHsv::toRGBA(float h, float s, float v, float a) {
    if (s <= mathr::epsilon) return {v, v, v, a};

    const float sixths = mathr::saturate(h) * 6;
    const int sector = mathr::floorInt(sixths);
    const float along = sixths - static_cast<float>(sector);
    // Hue 0.25 is 1.5 sixths, so sector 1 and halfway along; with s and v at 1, falling is 0.5 and
    // the colour is (0.5, 1, 0).
    return fromSector(sector, v, v * (1 - s), v * (1 - along * s), v * (1 - (1 - along) * s)).withAlpha(a);
}

engine::Color32 colorHsv::toRGBA32(colorHsv hsv) {
    return truncatedColor(toRGBA(hsv));
}

engine::Vector4 colorHsv::toRGBAScalar(colorHsv hsv) {
    const Color color = toRGBA(hsv);
    return {color.r, color.g, color.b, color.a};
}

colorHsv colorHsv::lerp(colorHsv a, colorHsv b, float t) {
    const float value = mathr::lerpClamped(t, a.v, b.v);
    const float alpha = mathr::lerpClamped(t, a.a, b.a);
    // Taking the hue and saturation whole keeps a fade from black pure: halfway to full red is red
    // at half value.
    if (a.v <= 0) return {b.h, b.s, value, alpha};
    if (b.v <= 0) return {a.h, a.s, value, alpha};
    return {lerpHue(a, b, t), mathr::lerpClamped(t, a.s, b.s), value, alpha};
}

std::string colorHsv::ToString() const {
    using numberText::toString;
    return "(h:" + toString(h) + " s:" + toString(s) + " v:" + toString(v) + " a:" + toString(a) + ")";
}

}  // namespace quern
