/*
 * Pins down the conventions of the math types with small cases whose results can be worked out by
 * hand: rounding and wrapping, the order of turns, matrices, shapes, random numbers and curves.
 * The tests stand apart from each other; those for random numbers seed the shared generator
 * themselves before they compare sequences. Most results are compared within a tolerance, but
 * where the bits or the exact value matter the comparison is exact.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/matrix.h"
#include "engine/math/random.h"
#include "engine/math/rect.h"

namespace engine {
namespace {

// Takes the two vectors to compare and allows a distance of a thousandth. A result that is not a
// number fails too, as no comparison with it holds.
#define EXPECT_CLOSE(...) EXPECT_LT(distance(__VA_ARGS__), 1e-3f)

TEST(Scalar, ConvertsToIntSafely) {
    // Halves go to the even neighbour: 2.5 to 2, and -3.5 to -4.
    EXPECT_EQ(roundToInt(2.5f), 2);
    EXPECT_EQ(roundToInt(-3.5f), -4);
    EXPECT_EQ(floorToInt(-2.0f), -2);
    // A plain cast of these values is undefined in C++. Here NaN gives 0 and values out of range
    // stop at the nearest limit.
    EXPECT_EQ(toInt(NAN), 0);
    EXPECT_EQ(ceilToInt(1e20f), INT_MAX);
    EXPECT_EQ(toInt(-infinity), INT_MIN);
}

TEST(Scalar, WrapsValuesAndAngles) {
    EXPECT_FLOAT_EQ(repeat(-1, 4), 3);
    EXPECT_FLOAT_EQ(pingPong(5, 4), 3);
    EXPECT_FLOAT_EQ(deltaAngle(350, 10), 20);
    // The short way from 10 to 350 is -20, and the factor 2 is limited to 1, so the result is 10 -
    // 20 = -10. It is not wrapped back to 350.
    EXPECT_FLOAT_EQ(lerpAngle(10, 350, 2), -10);
    EXPECT_FLOAT_EQ(moveTowardsAngle(10, 350, 5), 5);
}

TEST(Scalar, SmoothDampArrivesWithinItsSpeedLimitWithoutOvershoot) {
    float value = 0;
    float velocity = 0;
    for (int frame = 0; frame < 300; ++frame) {
        // The velocity is carried from call to call. At 5 units a second the way takes at least 2
        // of the 5 seconds simulated, which leaves time to settle.
        value = smoothDamp(value, 10, velocity, 0.2f, 1 / 60.0f, 5);
        ASSERT_LE(value, 10);
        ASSERT_LE(velocity, 5.01f);
    }
    EXPECT_NEAR(value, 10, 1e-3f);
}

TEST(Vector, HandlesZeroToleranceAndLimits) {
    EXPECT_EQ(Vector3().normalized(), Vector3::zero());
    // Equality allows a small difference, with its limit between 9e-6 and 2e-5. The Vector2 counts
    // as having z 0.
    EXPECT_EQ(Vector3(1, 0, 9e-6f), Vector2::right());
    EXPECT_NE(Vector3(1, 0, 2e-5f), Vector3::right());
    EXPECT_EQ(lerp(Vector2(), Vector2(2, 4), 7), Vector2(2, 4));
    // The target is 10 away, so a step of 5 goes halfway and one of 50 stops at the target.
    EXPECT_EQ(moveTowards(Vector2(), Vector2(6, 8), 5), Vector2(3, 4));
    EXPECT_EQ(moveTowards(Vector2(), Vector2(6, 8), 50), Vector2(6, 8));
    EXPECT_FLOAT_EQ(signedAngle(Vector2::up(), Vector2::right()), -90);
}

TEST(Quaternion, EulerAnglesApplyZThenXThenY) {
    EXPECT_CLOSE(Quaternion::fromEuler(0, 0, 90) * Vector3::right(), Vector3::up());
    // Z first takes right to up, then X takes up to forward. In the other order X would leave
    // right alone and the result would be up.
    EXPECT_CLOSE(Quaternion::fromEuler(90, 0, 90) * Vector3::right(), Vector3::forward());
    EXPECT_CLOSE(Quaternion::fromEuler(90, 90, 0) * Vector3::up(), Vector3::right());
}

TEST(Quaternion, EulerAnglesReadBackPositive) {
    EXPECT_EQ(Quaternion().euler().lengthSquared(), 0);
    EXPECT_CLOSE(Quaternion::fromEuler(-20, 200, -90).euler(), Vector3(340, 200, 270));
    EXPECT_CLOSE(Quaternion::fromEuler(0, 0, 360).euler(), Vector3());
    // At 90 degrees either way, Y and Z turn about the same axis, and 135 can also be written as
    // 45 with the other two angles half a turn on. The angles may thus read back differently, so
    // the turns are compared instead.
    for (const float pitch : {90.0f, -90.0f, 135.0f}) {
        const Quaternion turn = Quaternion::fromEuler(pitch, 30, 70);
        EXPECT_NEAR(angle(Quaternion::fromEuler(turn.euler()), turn), 0, 1e-2f) << pitch;
    }
}

TEST(Quaternion, AimsAlongAnyDirection) {
    // Up and back are the hard cases: looking straight up leaves the usual up direction of no
    // help, and a half turn between opposite vectors has no single axis.
    for (const Vector3 aim : {Vector3(1, 2, 3).normalized(), Vector3::up(), Vector3::back(), Vector3::left()}) {
        EXPECT_CLOSE(Quaternion::lookRotation(aim) * Vector3::forward(), aim);
        EXPECT_CLOSE(Quaternion::fromTo(-aim, aim) * -aim, aim);
    }
    // The short way to 300 is -60, so halfway lies at -30, read back as 330 and not 150.
    EXPECT_NEAR(slerp(Quaternion(), Quaternion::fromEuler(0, 0, 300), 0.5f).euler().z, 330, 1e-3f);
}

TEST(Matrix, ComposesAndInverts) {
    const Quaternion turn = Quaternion::fromEuler(10, 20, 30);
    const Matrix4 matrix = Matrix4::trs({1, 2, 3}, turn, {2, 3, 4});
    const Vector3 moved = matrix.transformPoint({1, 1, 1});
    // The scale applies first, then the turn, then the move.
    EXPECT_CLOSE(moved, Vector3(1, 2, 3) + turn * Vector3(2, 3, 4));
    EXPECT_CLOSE(matrix.inverse().transformPoint(moved), Vector3::one());
    EXPECT_CLOSE((matrix * Matrix4::translation({1, 1, 1})).position(), moved);
    // A matrix flattened along one axis has no inverse and gives zero instead of infinities.
    EXPECT_EQ(Matrix4::scaling({1, 0, 1}).inverse(), Matrix4::zero());
}

TEST(Matrix, AnUnturnedPoseHasTheBitsOfTheWholeProductAndANegativeZeroTurnTakesTheWholeProduct) {
    // The whole product of a pose, term by term as written out for any turn.
    const auto whole = [](Vector3 p, Quaternion q, Vector3 s) {
        const float xx = 2 * q.x * q.x, yy = 2 * q.y * q.y, zz = 2 * q.z * q.z;
        const float xy = 2 * q.x * q.y, xz = 2 * q.x * q.z, yz = 2 * q.y * q.z;
        const float wx = 2 * q.w * q.x, wy = 2 * q.w * q.y, wz = 2 * q.w * q.z;
        return std::array{(1 - yy - zz) * s.x,
                          (xy + wz) * s.x,
                          (xz - wy) * s.x,
                          0.0f,
                          (xy - wz) * s.y,
                          (1 - xx - zz) * s.y,
                          (yz + wx) * s.y,
                          0.0f,
                          (xz + wy) * s.z,
                          (yz - wx) * s.z,
                          (1 - xx - yy) * s.z,
                          0.0f,
                          p.x,
                          p.y,
                          p.z,
                          1.0f};
    };
    const Vector3 sides[] = {{1, 1, 1}, {-2, 3, 0.5f}, {0, -0.0f, 5}, {-1, -1, -1}};
    // A zero may carry a sign that shows in the result. With x = -0, xy - wz is -0 - 0 = -0, where
    // the plain unturned pose gives 0 - 0 = 0. A test for x == 0 cannot tell the two apart.
    const Quaternion turns[] = {{}, {-0.0f, 0, 0, 1}, {0, -0.0f, -0.0f, 1}};
    for (const Vector3 s : sides) {
        for (const Quaternion q : turns) {
            const Matrix4 made = Matrix4::trs({4, -5, 6}, q, s);
            const auto expected = whole({4, -5, 6}, q, s);
            for (int i = 0; i < 16; ++i) {
                // Compares bits because 0 == -0 holds for floats and would hide a wrong sign.
                EXPECT_EQ(std::bit_cast<std::uint32_t>(made.m[i]), std::bit_cast<std::uint32_t>(expected[i]))
                    << "term " << i << " of sides " << s.x << ", " << s.y << ", " << s.z << " turned by " << q.x << ", "
                    << q.y << ", " << q.z;
            }
        }
    }
}

TEST(Matrix, ProjectionsLookAlongPositiveZ) {
    // The right, bottom and near edges map to 1, -1 and -1, so depth runs from -1 near to 1 far.
    EXPECT_CLOSE(Matrix4::orthographic(-4, 4, -3, 3, 1, 9).projectPoint({4, -3, 1}), Vector3(1, -1, -1));
    // With 90 degrees the half height at distance 10 is 10, and the aspect of 2 makes the half
    // width 20, so this is the far top right corner.
    EXPECT_CLOSE(Matrix4::perspective(90, 2, 1, 10).projectPoint({20, 10, 10}), Vector3(1, 1, 1));
}

TEST(Color, BytesSurviveTheRoundTripAndFloatsAreClamped) {
    for (int value = 0; value < 256; ++value) ASSERT_EQ(Color32(Color(Color32(value, 0, 0))).r, value);
    // Values are limited to 0 and 1 before rounding, NaN counts as 0, and 127.5 rounds up to 128.
    EXPECT_EQ(Color32(Color(2, -1, NAN, 0.5f)), Color32(255, 0, 0, 128));
}

TEST(Shapes, AnswerQueries) {
    const Bounds box = Bounds::fromSize({0, 0, 5}, {4, 2, 0});
    // The ray's direction has length 3, but the answer is a distance, 5, not a multiple of that
    // direction. The box has no depth and must still be hit.
    EXPECT_EQ(box.raycast(Ray({1, 0, 0}, {0, 0, 3})), 5.0f);
    EXPECT_FALSE(box.raycast(Ray({3, 0, 0}, Vector3::forward())));
    EXPECT_FALSE(box.raycast(Ray({}, Vector3::back())));
    EXPECT_CLOSE(box.transformed(Matrix4::rotation(Quaternion::fromEuler(0, 0, 90))).size(), Vector3(2, 4, 0));
    EXPECT_EQ(Plane(Vector3::back(), box.center).raycast(Ray()), 5.0f);
    // The lower edges belong to the rectangle and the upper ones do not, so rectangles side by
    // side share no point.
    EXPECT_TRUE(Rect(0, 0, 2, 2).contains({0, 0}));
    EXPECT_FALSE(Rect(0, 0, 2, 2).contains({2, 1}));
}

TEST(Random, ReplaysAndKeepsToItsRanges) {
    Random::seed(7);
    const float first = Random::value();
    Random::seed(7);
    EXPECT_EQ(Random::value(), first);

    std::set<int> seen;
    // The upper end is left out, so only -1, 0 and 1 may appear; an empty range gives its lower
    // end.
    for (int i = 0; i < 200; ++i) seen.insert(Random::range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(Random::range(4, 4), 4);
}

TEST(Random, ASaltStirredInTakesTheSequenceOnTheWayOfItsOwn) {
    const auto afterMixing = [](std::uint32_t salt) {
        // Seeding afresh each time leaves the salt as the only difference between the sequences.
        Random::seed(7);
        Random::mix(salt);
        std::vector<int> drawn;
        for (int i = 0; i < 8; ++i) drawn.push_back(Random::range(0, 1000));
        return drawn;
    };
    EXPECT_EQ(afterMixing(3), afterMixing(3));
    EXPECT_NE(afterMixing(3), afterMixing(4));
    EXPECT_NE(afterMixing(0), afterMixing(1));
}

TEST(Curve, FollowsTangentsWeightsAndSteps) {
    EXPECT_EQ(Curve().evaluate(1), 0);
    EXPECT_FLOAT_EQ(Curve::linear(1, 10, 3, 20).evaluate(1.5f), 12.5f);
    // The smooth step 3t² - 2t³ at 0.25 is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(Curve::easeInOut(0, 0, 1, 1).evaluate(0.25f), 0.15625f);
    // An infinite tangent holds the key's value until the next key.
    EXPECT_EQ((Curve{{0, 3, 0, infinity}, {1, 7}}).evaluate(0.99f), 3);

    // With both weights 1 the parameter 0.25 lies at time 0.4375.
    const Curve weighted{{0, 0, 0, 0, 1, 1, WeightedMode::Both}, {1, 1, 0, 0, 1, 1, WeightedMode::In}};
    // At parameter 0.25 the time is 3 * 0.75² * 0.25 + 0.25³ = 0.4375 and the value 3 * 0.75 *
    // 0.25² + 0.25³ = 0.15625.
    EXPECT_NEAR(weighted.evaluate(0.4375f), 0.15625f, 1e-5f);
}

TEST(Curve, WrapsAndKeepsKeysInOrder) {
    Curve curve = Curve::linear(1, 0, 2, 1);
    EXPECT_EQ(curve.evaluate(5), 1);
    curve.preWrapMode = WrapMode::Loop;
    curve.postWrapMode = WrapMode::PingPong;
    // The keys span times 1 to 2. Loop takes 0.25 to 1.25, and PingPong takes 2.25 back to 1.75.
    EXPECT_FLOAT_EQ(curve.evaluate(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(curve.evaluate(2.25f), 0.75f);
    EXPECT_EQ(curve.addKey({1.5f, 9}), 1);
    // A second key at the same time is refused with -1, and the first keeps its value.
    EXPECT_EQ(curve.addKey({1.5f, 4}), -1);
    EXPECT_EQ(curve.evaluate(1.5f), 9);
}

}  // namespace
}  // namespace engine
