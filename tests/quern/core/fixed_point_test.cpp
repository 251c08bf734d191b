/*
 * Checks numbers stored as whole multiples of 1/4096, in the narrow fint and the wider flong. Most
 * comparisons are exact, since the results are integers underneath.
 */
#include "quern/core/fixed_point.h"

#include <gtest/gtest.h>

namespace quern {
namespace {

TEST(FixedPoint, Converts) {
    // In raw steps this is about -0.25 and the next about -0.82, so conversion rounds to the
    // nearest.
    EXPECT_EQ(fint::fromFloat(-0.00006f).raw, 0);
    EXPECT_EQ(fint::fromFloat(-0.0002f).raw, -1);
    // A single int is the raw value. Here it is -1/4096, which rounds down to -1.
    EXPECT_EQ(fint::toInt(fint(-1)), -1);
    EXPECT_EQ(fint(3, 500).raw, 14336);
    EXPECT_EQ(fint(-1, 0), fint::oneMinus);
    EXPECT_EQ(fvector2(1.5f, 2.0f).ToString(), "{x:(1.5 RAW: 6144) y:(2 RAW: 8192)}");
}

TEST(FixedPoint, OnlyTheResultIsCutTo32Bits) {
    EXPECT_EQ(fint::fromWholeNumber(100) * 2, fint::fromWholeNumber(200));
    // The dividend shifted by 12 bits no longer fits in 32, so the division has to work in a wider
    // type.
    EXPECT_EQ(fint::fromWholeNumber(-1000) / fint::QUARTER, fint::fromWholeNumber(-4000));
    EXPECT_EQ(flong::fromWholeNumber(1'000'000).DoubleValue(), 1e6);
    EXPECT_EQ(fint::maxValue + fint(1), fint::minValue);
    EXPECT_EQ(fint::one / fint::zero, fint::zero);
}

TEST(FixedPoint, ConstantsAgreeWithTheArithmetic) {
    EXPECT_EQ(fint::one / fint::fromWholeNumber(3), fint::THIRD);
    EXPECT_EQ(fint::one / fint::pi, fint::oneOverPi);
    EXPECT_EQ(fint::sqrt(fint::two), fint::sqrt2);
    EXPECT_EQ(flong::sqrt(flong::one * 3), flong::sqrt3);
}

TEST(FixedPoint, SquareRoots) {
    for (const int root : {0, 1, 10, 30, 700}) {
        EXPECT_EQ(flong::sqrt(flong::fromWholeNumber(root * root)), flong::fromWholeNumber(root)) << root;
    }
    EXPECT_THROW(flong::sqrt(flong::oneMinus), std::domain_error);
}

}  // namespace
}  // namespace quern
