#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace quern {

/// A colour as hue (a share of a full turn), saturation, value and alpha, each in 0..1.
struct colorHsv {
    constexpr colorHsv() = default;
    constexpr colorHsv(float h, float s, float v, float a) : h(h), s(s), v(v), a(a) {}
    explicit colorHsv(engine::Color color);

    /// From red, green and blue in 0..1.
    static void fromRGB(float r, float g, float b, float& h, float& s, float& v);
    static colorHsv fromRGBA(float r, float g, float b, float a) { return colorHsv(engine::Color(r, g, b, a)); }
    static colorHsv fromRGBA(engine::Color color) { return colorHsv(color); }
    static colorHsv fromRGBA(engine::Color32 color) { return colorHsv(engine::Color(color)); }
    static colorHsv fromRGBA(engine::Vector4 color) { return fromRGBA(color.x, color.y, color.z, color.w); }

    /// Back again. A hue outside 0..1 counts as red.
    static void toRGB(float h, float s, float v, float& r, float& g, float& b);
    static engine::Color toRGBA(float h, float s, float v, float a);
    static engine::Color toRGBA(colorHsv hsv) { return toRGBA(hsv.h, hsv.s, hsv.v, hsv.a); }
    static engine::Color32 toRGBA32(colorHsv hsv);
    static engine::Vector4 toRGBAScalar(colorHsv hsv);

    /// Blends the shorter way round the hues. Black and grey, which have no hue, take the other colour's.
    static colorHsv lerp(colorHsv a, colorHsv b, float t);

    /// For example "(h:0.5 s:1 v:1 a:1)".
    std::string ToString() const;

    float h = 0;
    float s = 0;
    float v = 0;
    float a = 0;
};

}  // namespace quern
