/*
 * Does arithmetic on integers that count 4096ths. The 64-bit type adds, subtracts and multiplies
 * on unsigned bits so that overflow wraps, and shifts by 12 bits to keep the scale after a product
 * or before a quotient. The 32-bit type widens its operands, uses the 64-bit operators and cuts
 * the result back, so intermediate values have room that the result may lack.
 */
#include "quern/core/fixed_point.h"

#include <stdexcept>

#include "quern/core/mathr.h"
#include "quern/core/number_text.h"

namespace quern {
namespace {

/// Unsigned arithmetic wraps where signed overflow would be undefined.
std::uint64_t bitsOf(flong number) {
    return static_cast<std::uint64_t>(number.raw);
}

flong fromBits(std::uint64_t bits) {
    return flong(static_cast<std::int64_t>(bits));
}

flong widened(fint number) {
    return flong(number.raw);
}

fint narrowed(flong number) {
    return fint(number.raw);
}

}  // namespace

// The index is the degree and fractions are dropped: entry 30 is 2048, or 0.5, and entry 31 is
// 2109 for 2109.6.
const std::array<int, 91> fixedPoint::SIN_TABLE{
    0,    71,   142,  214,  285,  356,  428,  499,  570,  640,  711,  781,  851,  921,  990,  1060, 1129, 1197, 1265,
    1333, 1400, 1467, 1534, 1600, 1665, 1731, 1795, 1859, 1922, 1985, 2048, 2109, 2170, 2230, 2290, 2349, 2407, 2465,
    2521, 2577, 2632, 2687, 2740, 2793, 2845, 2896, 2946, 2995, 3043, 3091, 3137, 3183, 3227, 3271, 3313, 3355, 3395,
    3435, 3473, 3510, 3547, 3582, 3616, 3649, 3681, 3712, 3741, 3770, 3797, 3823, 3848, 3872, 3895, 3917, 3937, 3956,
    3974, 3991, 4006, 4020, 4033, 4045, 4056, 4065, 4073, 4080, 4086, 4090, 4093, 4095, 4096};

flong::flong(std::int64_t preDecimal, int postDecimal) {
    constexpr double rawPerThousandth = 4.096;
    // The mask confines the thousandths to the 12 fraction bits, so 1000 gives 0 and does not
    // carry. The fraction counts upward from the whole part: (3, 500) is 12288 | 2048 = 14336, but
    // (-3, 500) is -12288 | 2048 = -10240, or -2.5.
    raw = (preDecimal << fractionBits) | (mathr::truncateInt(postDecimal * rawPerThousandth) & (rawOne - 1));
}

flong flong::fromDouble(double value) {
    return flong(mathr::roundLong(value * rawOne));
}

flong flong::inverse(flong val) {
    return zero - val;
}

flong flong::sqrt(flong f) {
    // The first guess is about half the number, so larger numbers have further to go.
    return sqrt(f, f > fromWholeNumber(1000) ? 16 : (f > fromWholeNumber(100) ? 12 : 8));
}

flong flong::sqrt(flong f, int numberOfIterations) {
    if (f < zero) {
        throw std::domain_error("NaN");
    }
    if (f == zero) {
        return zero;
    }

    // Adding one keeps the first divisor well above zero even for the smallest input. For 4 the
    // guess is 2.5 (raw 10240); the first step averages it with 4 / 2.5 (raw 6553) to raw 8396,
    // about 2.05.
    flong root = (f + one) >> 1;
    for (int i = 0; i < numberOfIterations; ++i) {
        root = (root + f / root) >> 1;
    }
    // For very large inputs the sum or the scaled quotient can wrap, which may leave the root
    // negative.
    if (root < zero) {
        throw std::overflow_error("Number Overflow");
    }
    return root;
}

int flong::CompareTo(flong other) const {
    return mathr::compare(raw, other.raw);
}

std::string flong::ToString() const {
    return "(" + numberText::toString(DoubleValue()) + " RAW: " + std::to_string(raw) + ")";
}

flong operator+(flong one, flong other) {
    return fromBits(bitsOf(one) + bitsOf(other));
}

flong operator-(flong one, flong other) {
    return fromBits(bitsOf(one) - bitsOf(other));
}

flong operator*(flong one, int multi) {
    // Both factors carry the scale, so one is shifted out: 1.5 * 3 is 6144 * 12288 >> 12 = 18432,
    // or 4.5. The product wraps before the shift, which costs 12 bits of range.
    return fromBits(bitsOf(one) * bitsOf(flong::fromWholeNumber(multi))) >> flong::fractionBits;
}

flong operator/(flong one, flong other) {
    const flong scaled(one.raw << flong::fractionBits);
    if (other.raw == -1) {
        return flong::inverse(scaled);  // The one division that can overflow.
    }
    // The quotient is cut towards zero, whereas `>>` rounds down.
    return other.raw == 0 ? flong::zero : flong(scaled.raw / other.raw);
}

flong operator>>(flong one, int amount) {
    return flong(one.raw >> (amount & 63));
}

fint::fint(int preDecimal, int postDecimal) : fint(flong(preDecimal, postDecimal).raw) {}

fint fint::fromFloat(float value) {
    return fint(mathr::roundInt(value * rawOne));
}

fint fint::fromDouble(double value) {
    return fint(mathr::roundInt(value * rawOne));
}

fint fint::inverse(fint val) {
    return zero - val;
}

fint fint::sqrt(fint f) {
    return narrowed(flong::sqrt(widened(f)));
}

int fint::CompareTo(fint other) const {
    return mathr::compare(raw, other.raw);
}

std::string fint::ToString() const {
    return widened(*this).ToString();
}

fint operator+(fint one, fint other) {
    return narrowed(widened(one) + widened(other));
}

fint operator-(fint one, fint other) {
    return narrowed(widened(one) - widened(other));
}

fint operator*(fint one, int multi) {
    return narrowed(widened(one) * multi);
}

fint operator/(fint one, fint other) {
    return narrowed(widened(one) / widened(other));
}

fint operator<<(fint one, int amount) {
    return fint(one.raw << (amount & 31));
}

fint operator^(fint one, fint two) {
    // The fraction of `two` is dropped first: 1.0 ^ 3.0 is raw 4096 ^ 3 = 4099.
    return fint(one.raw ^ fint::toInt(two));
}

std::string fvector2::ToString() const {
    return "{x:" + x.ToString() + " y:" + y.ToString() + "}";
}

}  // namespace quern
