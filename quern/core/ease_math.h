#pragma once

#include <cstdint>

namespace quern {

/// Names an easing curve. The numbers are stored in data.
enum class easeType : std::uint8_t {
    quadIn = 0,
    quadOut = 1,
    quadInOut = 2,
    cubicIn = 3,
    cubicOut = 4,
    cubicInOut = 5,
    quartIn = 6,
    quartOut = 7,
    quartInOut = 8,
    quintIn = 9,
    quintOut = 10,
    quintInOut = 11,
    sineIn = 12,
    sineOut = 13,
    sineInOut = 14,
    expoIn = 15,
    expoOut = 16,
    expoInOut = 17,
    circIn = 18,
    circOut = 19,
    circInOut = 20,
    linear = 21,
    spring = 22,
    springInverted = 23,
    bounce = 24,
    bounceInverted = 25,
    backIn = 26,
    backOut = 27,
    backInOut = 28,
    elastic = 29,
    elasticInverted = 30,
    punch = 31,
    punchInverted = 32,
};

/// Easing curves from `start` to `end` by a progress `value` of 0..1. Only `spring` clamps the progress.
/// "In" curves start gently, "Out" curves end gently, and "Inverted" curves run backwards.
namespace easeMath {

/// Evaluates a curve by its type; an unknown type is linear. The punches give an offset around 0 of size end - start.
float animate(easeType type, float value, float start, float end);

/// Constant speed.
float linear(float value, float start, float end);

/// The second power.
float quadIn(float value, float start, float end);
float quadOut(float value, float start, float end);
float quadInOut(float value, float start, float end);

/// The third power.
float cubicIn(float value, float start, float end);
float cubicOut(float value, float start, float end);
float cubicInOut(float value, float start, float end);

/// The fourth power.
float quartIn(float value, float start, float end);
float quartOut(float value, float start, float end);
float quartInOut(float value, float start, float end);

/// The fifth power.
float quintIn(float value, float start, float end);
float quintOut(float value, float start, float end);
float quintInOut(float value, float start, float end);

/// A piece of a sine wave.
float sineIn(float value, float start, float end);
float sineOut(float value, float start, float end);
float sineInOut(float value, float start, float end);

/// Exponential; it misses its gentle end by a thousandth.
float expoIn(float value, float start, float end);
float expoOut(float value, float start, float end);
float expoInOut(float value, float start, float end);

/// A quarter circle.
float circIn(float value, float start, float end);
float circOut(float value, float start, float end);
float circInOut(float value, float start, float end);

/// Overshoots and wobbles ever faster into place.
float spring(float value, float start, float end);
float springInverted(float value, float start, float end);

/// Lands like a dropped ball.
float bounce(float value, float start, float end);
float bounceInverted(float value, float start, float end);

/// Backs up before it starts, or overshoots before it ends.
float backIn(float value, float start, float end);
float backOut(float value, float start, float end);
float backInOut(float value, float start, float end);

/// Snaps to the end and rings out around it.
float elastic(float value, float start, float end);
float elasticInverted(float value, float start, float end);

/// A fading swing around 0, which is exactly 0 outside the open range 0..1.
float punch(float value, float amplitude);
float punchInverted(float value, float amplitude);

}  // namespace easeMath
}  // namespace quern
