#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>

namespace quern {

/// What the fixed-point numbers share: 12 fraction bits, so the raw value 4096 is one.
struct fixedPoint {
    static constexpr int fractionBits = 12;
    static constexpr int rawOne = 1 << fractionBits;

    /// The raw sines of the whole degrees 0..90.
    static const std::array<int, 91> SIN_TABLE;

    /// The raw value of a whole number, cut to 32 bits.
    static constexpr int intToRaw(int number) { return number << fractionBits; }

    constexpr auto operator<=>(const fixedPoint&) const = default;
};

/// A 64-bit fixed-point number. Overflow wraps, and dividing by zero gives zero.
struct flong : fixedPoint {
    constexpr flong() = default;

    /// From the raw value; `fromWholeNumber` converts an integer.
    constexpr explicit flong(std::int64_t raw) : raw(raw) {}

    /// From a whole part and thousandths: (3, 500) is 3.5.
    flong(std::int64_t preDecimal, int postDecimal);

    static const flong zero, one, oneMinus, two, half, third, quarter, eight, maxValue, minValue;
    static const flong pi, piInverse, tau, twoPI, piOver180, oneOverPi, piOver2, sqrt2, sqrt3;
    static const flong dotHalfQuarterMax, dotHalfQuarterMin;  ///< Plus and minus seven eighths.
    static const flong sinMod;                                ///< One full turn.
    static const flong _acos1, _acos2, _acos3, _acos4;        ///< The arc cosine's polynomial.

    /// Conversions; fractions round half away from zero.
    static constexpr flong fromWholeNumber(std::int64_t number) { return flong(number << fractionBits); }
    static flong fromDouble(double value);
    constexpr double DoubleValue() const { return static_cast<double>(raw) / rawOne; }

    /// The negation.
    static flong inverse(flong val);

    /// The square root by Newton steps; throws std::domain_error for a negative number.
    static flong sqrt(flong f);
    static flong sqrt(flong f, int numberOfIterations);

    int CompareTo(flong other) const;
    bool Equals(flong other) const { return raw == other.raw; }
    int GetHashCode() const { return static_cast<int>(raw ^ (raw >> 32)); }

    /// For example "(1.5 RAW: 6144)".
    std::string ToString() const;

    constexpr auto operator<=>(const flong&) const = default;

    std::int64_t raw = 0;
};

flong operator+(flong one, flong other);
flong operator-(flong one, flong other);
flong operator*(flong one, int multi);
flong operator/(flong one, flong other);
flong operator>>(flong one, int amount);

/// A 32-bit fixed-point number. It computes as a `flong` and cuts only the result.
struct fint : fixedPoint {
    constexpr fint() = default;

    /// From the raw value, cut to 32 bits; `fromWholeNumber` converts an integer.
    constexpr explicit fint(std::int64_t raw) : raw(static_cast<int>(raw)) {}

    /// From a whole part and thousandths: (3, 500) is 3.5.
    fint(int preDecimal, int postDecimal);

    static const fint zero, one, oneMinus, two, HALF, THIRD, QUARTER, EIGHT, maxValue, minValue;
    static const fint pi, piInverse, tau, twoPI, piOver180, oneOverPi, piOver2, sqrt2, sqrt3;
    static const fint dotHalfQuarterMax, dotHalfQuarterMin;  ///< Plus and minus seven eighths.
    static const fint SIN_MOD;                               ///< One full turn.
    static const fint _acos1, _acos2, _acos3, _acos4;        ///< The arc cosine's polynomial.

    /// Conversions from other numbers; fractions round half away from zero.
    static constexpr fint fromWholeNumber(int number) { return fint(intToRaw(number)); }
    static fint fromFloat(float value);
    static fint fromDouble(double value);

    /// Conversions to other numbers; the integer is rounded down.
    static constexpr int toInt(fint val) { return val.raw >> fractionBits; }
    static constexpr float toFloat(fint val) { return static_cast<float>(val.raw) / rawOne; }
    static constexpr double toDouble(fint val) { return static_cast<double>(val.raw) / rawOne; }
    constexpr explicit operator int() const { return toInt(*this); }

    /// The negation.
    static fint inverse(fint val);

    /// The square root; throws std::domain_error for a negative number.
    static fint sqrt(fint f);

    int CompareTo(fint other) const;
    bool Equals(fint other) const { return raw == other.raw; }
    int GetHashCode() const { return raw; }

    /// For example "(1.5 RAW: 6144)".
    std::string ToString() const;

    constexpr auto operator<=>(const fint&) const = default;

    int raw = 0;
};

fint operator+(fint one, fint other);
fint operator-(fint one, fint other);
fint operator*(fint one, int multi);
fint operator/(fint one, fint other);
fint operator<<(fint one, int amount);

/// The raw value of `one` with the bits of the whole part of `two` flipped; it serves hashing.
fint operator^(fint one, fint two);

/// A 2D vector in fixed point.
struct fvector2 {
    constexpr fvector2() = default;
    constexpr fvector2(int x, int y) : x(fint::fromWholeNumber(x)), y(fint::fromWholeNumber(y)) {}
    fvector2(float x, float y) : x(fint::fromFloat(x)), y(fint::fromFloat(y)) {}

    static const fvector2 Zero, One, Right, Up;

    bool Equals(fvector2 other) const { return *this == other; }
    int GetHashCode() const { return fint::toInt(x ^ (y << 10)); }

    /// For example "{x:(1 RAW: 4096) y:(2 RAW: 8192)}".
    std::string ToString() const;

    constexpr bool operator==(const fvector2&) const = default;

    fint x;
    fint y;
};

inline constexpr flong flong::zero{0};
inline constexpr flong flong::one{4096};
inline constexpr flong flong::oneMinus{-4096};
inline constexpr flong flong::two{8192};
inline constexpr flong flong::half{2048};
inline constexpr flong flong::third{1365};
inline constexpr flong flong::quarter{1024};
inline constexpr flong flong::eight{512};
inline constexpr flong flong::maxValue{INT32_MAX};
inline constexpr flong flong::minValue{INT32_MIN};
inline constexpr flong flong::pi{12868};
inline constexpr flong flong::piInverse{-12868};
inline constexpr flong flong::tau{25736};
inline constexpr flong flong::twoPI{25736};
inline constexpr flong flong::piOver180{71};
inline constexpr flong flong::oneOverPi{1303};
inline constexpr flong flong::piOver2{6434};
inline constexpr flong flong::sqrt2{5792};
inline constexpr flong flong::sqrt3{7094};
inline constexpr flong flong::dotHalfQuarterMax{3584};
inline constexpr flong flong::dotHalfQuarterMin{-3584};
inline constexpr flong flong::sinMod{25736};
inline constexpr flong flong::_acos1{-77};
inline constexpr flong flong::_acos2{304};
inline constexpr flong flong::_acos3{869};
inline constexpr flong flong::_acos4{6434};

inline constexpr fint fint::zero{0};
inline constexpr fint fint::one{4096};
inline constexpr fint fint::oneMinus{-4096};
inline constexpr fint fint::two{8192};
inline constexpr fint fint::HALF{2048};
inline constexpr fint fint::THIRD{1365};
inline constexpr fint fint::QUARTER{1024};
inline constexpr fint fint::EIGHT{512};
inline constexpr fint fint::maxValue{INT32_MAX};
inline constexpr fint fint::minValue{INT32_MIN};
inline constexpr fint fint::pi{12868};
inline constexpr fint fint::piInverse{-12868};
inline constexpr fint fint::tau{25736};
inline constexpr fint fint::twoPI{25736};
inline constexpr fint fint::piOver180{71};
inline constexpr fint fint::oneOverPi{1303};
inline constexpr fint fint::piOver2{6434};
inline constexpr fint fint::sqrt2{5792};
inline constexpr fint fint::sqrt3{7094};
inline constexpr fint fint::dotHalfQuarterMax{3584};
inline constexpr fint fint::dotHalfQuarterMin{-3584};
inline constexpr fint fint::SIN_MOD{25736};
inline constexpr fint fint::_acos1{-77};
inline constexpr fint fint::_acos2{304};
inline constexpr fint fint::_acos3{869};
inline constexpr fint fint::_acos4{6434};

inline constexpr fvector2 fvector2::Zero{0, 0};
inline constexpr fvector2 fvector2::One{1, 1};
inline constexpr fvector2 fvector2::Right{1, 0};
inline constexpr fvector2 fvector2::Up{0, 1};

}  // namespace quern
