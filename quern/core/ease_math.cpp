#include "quern/core/ease_math.h"

#include "quern/core/mathr.h"

namespace quern::easeMath {
namespace {

constexpr float overshoot = 1.70158f;
constexpr float twoSidedOvershoot = 2.5949094f;
constexpr float swingPeriod = 0.3f;

template <int Power>
float powerIn(float v) {
    float product = v;
    for (int i = 1; i < Power; ++i) {
        product *= v;
    }
    return product;
}

template <int Power>
float powerOut(float v) {
    return 1 - powerIn<Power>(1 - v);
}

template <int Power>
float powerInOut(float v) {
    const float u = 2 * v;
    return (u < 1 ? powerIn<Power>(u) : 2 - powerIn<Power>(2 - u)) / 2;
}

float decay(float v) {
    return mathr::pow(2, -10 * v);
}

float swing(float v) {
    return mathr::sin(v * mathr::twoPi / swingPeriod);
}

float circle(float x) {
    return mathr::sqrt(1 - x * x);
}

/// One fall and three ever smaller hops, all arcs of the same parabola.
float bounceHeight(float v) {
    const auto hop = [v](float centre, float peak) { return 7.5625f * (v - centre) * (v - centre) + peak; };

    if (v < 0.36363637f) {
        return hop(0, 0);
    }
    if (v < 0.72727275f) {
        return hop(0.54545456f, 0.75f);
    }
    if (static_cast<double>(v) < 2.5 / 2.75) {
        return hop(0.8181818f, 0.9375f);
    }
    return hop(0.95454544f, 0.984375f);
}

}  // namespace

float animate(easeType type, float value, float start, float end) {
    switch (type) {
        case easeType::quadIn: return quadIn(value, start, end);
        case easeType::quadOut: return quadOut(value, start, end);
        case easeType::quadInOut: return quadInOut(value, start, end);
        case easeType::cubicIn: return cubicIn(value, start, end);
        case easeType::cubicOut: return cubicOut(value, start, end);
        case easeType::cubicInOut: return cubicInOut(value, start, end);
        case easeType::quartIn: return quartIn(value, start, end);
        case easeType::quartOut: return quartOut(value, start, end);
        case easeType::quartInOut: return quartInOut(value, start, end);
        case easeType::quintIn: return quintIn(value, start, end);
        case easeType::quintOut: return quintOut(value, start, end);
        case easeType::quintInOut: return quintInOut(value, start, end);
        case easeType::sineIn: return sineIn(value, start, end);
        case easeType::sineOut: return sineOut(value, start, end);
        case easeType::sineInOut: return sineInOut(value, start, end);
        case easeType::expoIn: return expoIn(value, start, end);
        case easeType::expoOut: return expoOut(value, start, end);
        case easeType::expoInOut: return expoInOut(value, start, end);
        case easeType::circIn: return circIn(value, start, end);
        case easeType::circOut: return circOut(value, start, end);
        case easeType::circInOut: return circInOut(value, start, end);
        case easeType::spring: return spring(value, start, end);
        case easeType::springInverted: return springInverted(value, start, end);
        case easeType::bounce: return bounce(value, start, end);
        case easeType::bounceInverted: return bounceInverted(value, start, end);
        case easeType::backIn: return backIn(value, start, end);
        case easeType::backOut: return backOut(value, start, end);
        case easeType::backInOut: return backInOut(value, start, end);
        case easeType::elastic: return elastic(value, start, end);
        case easeType::elasticInverted: return elasticInverted(value, start, end);
        case easeType::punch: return punch(value, end - start);
        case easeType::punchInverted: return punchInverted(value, end - start);
        default: return linear(value, start, end);
    }
}

float linear(float value, float start, float end) {
    return mathr::lerp_(value, start, end);
}

float quadIn(float value, float start, float end) {
    return (end - start) * value * value + start;
}

float quadOut(float value, float start, float end) {
    return -(end - start) * value * (value - 2) + start;
}

float quadInOut(float value, float start, float end) {
    const float u = 2 * value;
    return (end - start) / 2 * (u < 1 ? u * u : 1 - (u - 1) * (u - 3)) + start;
}

float cubicIn(float value, float start, float end) {
    return (end - start) * powerIn<3>(value) + start;
}

float cubicOut(float value, float start, float end) {
    return (end - start) * powerOut<3>(value) + start;
}

float cubicInOut(float value, float start, float end) {
    return (end - start) * powerInOut<3>(value) + start;
}

float quartIn(float value, float start, float end) {
    return (end - start) * powerIn<4>(value) + start;
}

float quartOut(float value, float start, float end) {
    return (end - start) * powerOut<4>(value) + start;
}

float quartInOut(float value, float start, float end) {
    return (end - start) * powerInOut<4>(value) + start;
}

float quintIn(float value, float start, float end) {
    return (end - start) * powerIn<5>(value) + start;
}

float quintOut(float value, float start, float end) {
    return (end - start) * powerOut<5>(value) + start;
}

float quintInOut(float value, float start, float end) {
    return (end - start) * powerInOut<5>(value) + start;
}

float sineIn(float value, float start, float end) {
    return -(end - start) * mathr::cos(value * mathr::halfPi) + (end - start) + start;
}

float sineOut(float value, float start, float end) {
    return (end - start) * mathr::sin(value * mathr::halfPi) + start;
}

float sineInOut(float value, float start, float end) {
    return -(end - start) / 2 * (mathr::cos(mathr::pi * value) - 1) + start;
}

float expoIn(float value, float start, float end) {
    return (end - start) * decay(1 - value) + start;
}

float expoOut(float value, float start, float end) {
    return (end - start) * (1 - decay(value)) + start;
}

float expoInOut(float value, float start, float end) {
    const float u = 2 * value;
    return (end - start) / 2 * (u < 1 ? decay(1 - u) : 2 - decay(u - 1)) + start;
}

float circIn(float value, float start, float end) {
    return mathr::isOne(value) ? end : -(end - start) * (circle(value) - 1) + start;
}

float circOut(float value, float start, float end) {
    return (end - start) * circle(value - 1) + start;
}

float circInOut(float value, float start, float end) {
    const float u = 2 * value;
    return (end - start) / 2 * (u < 1 ? 1 - circle(u) : circle(u - 2) + 1) + start;
}

float spring(float value, float start, float end) {
    const float v = mathr::saturate(value);
    const float wobble = mathr::sin(mathr::pi * v * (0.2f + 2.5f * v * v * v)) * mathr::pow(1 - v, 2.2f);
    return (end - start) * ((v + wobble) * (1 + 1.2f * (1 - v))) + start;
}

float springInverted(float value, float start, float end) {
    return spring(1 - value, start, end);
}

float bounce(float value, float start, float end) {
    return (end - start) * bounceHeight(value) + start;
}

float bounceInverted(float value, float start, float end) {
    return bounce(1 - value, start, end);
}

float backIn(float value, float start, float end) {
    return (end - start) * value * value * ((overshoot + 1) * value - overshoot) + start;
}

float backOut(float value, float start, float end) {
    const float w = value - 1;
    return (end - start) * (w * w * ((overshoot + 1) * w + overshoot) + 1) + start;
}

float backInOut(float value, float start, float end) {
    const float u = 2 * value;
    if (u < 1) {
        return (end - start) / 2 * u * u * ((twoSidedOvershoot + 1) * u - twoSidedOvershoot) + start;
    }

    const float w = u - 2;
    return (end - start) / 2 * (w * w * ((twoSidedOvershoot + 1) * w + twoSidedOvershoot) + 2) + start;
}

float elastic(float value, float start, float end) {
    if (value == 0) {
        return start;
    }
    if (value == 1) {
        return end;
    }
    return (end - start) * decay(value) * swing(value - swingPeriod / 4) + (end - start) + start;
}

float elasticInverted(float value, float start, float end) {
    return elastic(1 - value, start, end);
}

float punch(float value, float amplitude) {
    if (value <= 0 || value >= 1) {
        return 0;
    }

    const float phase = mathr::asin(0) * (-swingPeriod / mathr::twoPi);
    return amplitude * decay(value) * swing(value + phase);
}

float punchInverted(float value, float amplitude) {
    return punch(1 - value, amplitude);
}

}  // namespace quern::easeMath
