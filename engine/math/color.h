#pragma once

#include <cstdint>

#include "engine/math/scalar.h"

namespace engine {

/// A colour with straight alpha, each channel normally in 0..1; white by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color() = default;
    template <Number R = float, Number G = float, Number B = float, Number A = float>
    constexpr Color(R r, G g, B b, A a = 1)
        : r(static_cast<float>(r)), g(static_cast<float>(g)), b(static_cast<float>(b)), a(static_cast<float>(a)) {}

    static constexpr Color white() { return {1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color red() { return {1, 0, 0}; }
    static constexpr Color green() { return {0, 1, 0}; }
    static constexpr Color blue() { return {0, 0, 1}; }
    static constexpr Color yellow() { return {1, 1, 0}; }
    static constexpr Color cyan() { return {0, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1}; }

    /// The same colour with another alpha.
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// The perceived brightness.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

    constexpr float& operator[](int i) { return i < 2 ? (i == 0 ? r : g) : (i == 2 ? b : a); }
    constexpr float operator[](int i) const { return i < 2 ? (i == 0 ? r : g) : (i == 2 ? b : a); }

    constexpr Color& operator+=(Color c) { return *this = {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color& operator-=(Color c) { return *this = {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color& operator*=(Color c) { return *this = {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color& operator*=(float s) { return *this = {r * s, g * s, b * s, a * s}; }
    constexpr Color& operator/=(float s) { return *this = {r / s, g / s, b / s, a / s}; }
};

constexpr Color operator+(Color a, Color b) {
    return a += b;
}
constexpr Color operator-(Color a, Color b) {
    return a -= b;
}
constexpr Color operator*(Color a, Color b) {
    return a *= b;
}
constexpr Color operator*(Color c, float s) {
    return c *= s;
}
constexpr Color operator*(float s, Color c) {
    return c *= s;
}
constexpr Color operator/(Color c, float s) {
    return c /= s;
}

/// Whether two colours are equal but for rounding.
constexpr bool operator==(Color a, Color b) {
    constexpr float toleranceSquared = 1e-10f;
    const Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < toleranceSquared;
}

/// A colour of four bytes, as textures and vertices store it; transparent black by default.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    /// Keeps the low byte of each channel.
    constexpr Color32(int r, int g, int b, int a = 255)
        : r(static_cast<std::uint8_t>(r)),
          g(static_cast<std::uint8_t>(g)),
          b(static_cast<std::uint8_t>(b)),
          a(static_cast<std::uint8_t>(a)) {}
    /// Clamps and rounds each channel; not-a-number becomes 0.
    constexpr Color32(Color c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    static constexpr Color32 white() { return {255, 255, 255}; }
    static constexpr Color32 black() { return {0, 0, 0}; }
    static constexpr Color32 clear() { return {}; }

    /// The same colour with another alpha.
    constexpr Color32 withAlpha(int alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t toByte(float channel) {
        return channel > 0 ? static_cast<std::uint8_t>((channel < 1 ? channel : 1) * 255 + 0.5f) : 0;
    }
};

/// The colour a share t of the way from a to b, also beyond the ends.
constexpr Color lerpUnclamped(Color a, Color b, float t) {
    return a + (b - a) * t;
}

/// The colour a share t (clamped to 0..1) of the way from a to b.
constexpr Color lerp(Color a, Color b, float t) {
    return lerpUnclamped(a, b, clamp01(t));
}
constexpr Color32 lerp(Color32 a, Color32 b, float t) {
    return lerp(Color(a), Color(b), t);
}

}  // namespace engine
