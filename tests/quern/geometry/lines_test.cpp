/*
 * Checks line, segment, circle and box intersections, closest points, and the walk of a ray over
 * grid cells. Many functions return a status or a count and write the points through reference
 * arguments, so the tests check both. The walk helper runs a stepper to its end and collects the
 * cells, which the stepper tests compare with whole paths.
 */
#include <array>

#include "quern/core/point_rect2.h"
#include "quern/geometry/line_math.h"
#include "quern/geometry/ray_stepper2.h"
#include "tests/quern/geometry/near.h"

namespace quern {
namespace {

using enum lineIntersection;

TEST(LineMath, OnlySegmentsLeaveOutTheirStart) {
    Vector2 point;
    EXPECT_EQ(lineMath::lineSegmentsIntersect({0, 0}, {2, 0}, {1, -1}, {1, 1}, point), Intersected);
    EXPECT_EQ(point, Vector2(1, 0));
    EXPECT_EQ(lineMath::lineSegmentsIntersect({0, 0}, {2, 0}, {0, 1}, {2, 1}, point), Parallel);
    EXPECT_EQ(point, Vector2());
    // The lines cross at (0, 0), the start of the first segment, which does not count for segments
    // but does for the whole lines below.
    EXPECT_EQ(lineMath::lineSegmentsIntersect({0, 0}, {2, 0}, {0, -1}, {0, 1}, point), None);
    EXPECT_EQ(lineMath::lineIntersect({0, 0}, {2, 0}, {0, -1}, {0, 1}, point), Intersected);
    // The crossing (1, 0) is the start of the second line, and it still counts with false as the
    // second flag.
    EXPECT_EQ(lineMath::lineIntersect({0, 0}, {2, 0}, {1, 0}, {1, 1}, true, false, point), Intersected);
}

TEST(LineMath, CirclesAreTestedAgainstTheWholeLine) {
    Vector2 first, second;
    // The segment ends at x = -2, short of the circle, yet both crossings of its extended line are
    // found, beginning with the one nearer the segment's start.
    EXPECT_EQ(lineMath::lineSegmentCircleIntersect({-3, 0}, {-2, 0}, {0, 0}, 1, first, second), 2);
    EXPECT_EQ(first, Vector2(-1, 0));
    EXPECT_EQ(lineMath::lineSegmentCircleIntersect({-3, 1}, {3, 1}, {0, 0}, 1, first, second), 1);
    EXPECT_EQ(first, Vector2(0, 1));
    EXPECT_FALSE(lineMath::lineSegmentCircleIntersect({-3, 2}, {3, 2}, {0, 0}, 1));
}

TEST(LineMath, ASegmentOfNoLengthIsAPoint) {
    EXPECT_EQ(lineMath::pointToLineDistanceSquared({3, 0}, {0, 0}, {1, 0}), 4);
    EXPECT_EQ(lineMath::pointToLineDistanceSquared({3, 0}, {1, 0}, {1, 0}), 4);
    EXPECT_EQ(lineMath::nearestPointOnLine(Vector2(5, 5), Vector2(1, 2), Vector2(1, 2)), Vector2(1, 2));
}

TEST(LineMath, FindsTheClosestPairOfTwoSegments) {
    // Each case lists the two ends of the first segment, the two of the second, and the expected
    // gap. In the last, (1, 0) to (4, 4) is 3 across and 4 up, so 5.
    const std::pair<std::array<Vector3, 4>, float> cases[] = {
        {{{{-1, 0, 0}, {1, 0, 0}, {0, -1, 2}, {0, 1, 2}}}, 2},  // Skew.
        {{{{0, 0, 0}, {2, 0, 0}, {9, 1, 0}, {1, 1, 0}}}, 1},    // Parallel.
        {{{{0, 0, 0}, {0, 0, 4}, {3, -1, 2}, {3, 1, 2}}}, 3},   // The first along z.
        {{{{0, 0, 0}, {1, 0, 0}, {4, 4, 0}, {20, 0, 0}}}, 5},   // End to end.
    };
    for (const auto& [ends, gap] : cases) {
        Vector3 first, second;
        lineMath::closestPointsBetweenTwoLineSegments(ends[0], ends[1], ends[2], ends[3], first, second);
        EXPECT_NEAR(distance(first, second), gap, 1e-4f);
    }

    Vector3 first, second;
    float firstShare = 0, secondShare = 0;
    // Here the lines are endless: the meeting points lie at twice the length of the first pair and
    // one length before the start of the second.
    ASSERT_TRUE(
        lineMath::lineIntersect({0, 0, 0}, {1, 0, 0}, {3, 1, 2}, {4, 2, 2}, first, second, firstShare, secondShare));
    EXPECT_EQ(first, Vector3(2, 0, 0));
    EXPECT_EQ(second, Vector3(2, 0, 2));
}

TEST(LineMath, CastsAndClipsAgainstABox) {
    const aabb2 box(0, 0, 1, 1);
    const auto entry = box.linecast({2, -0.5f}, {0.5f, 0.5f});
    ASSERT_TRUE(entry);
    // The edge x = 1 is reached after 1 of 1.5 units across, so y = -0.5 + 2/3 = 1/6.
    EXPECT_TRUE(near(entry->hit, 1, 1 / 6.0f));
    EXPECT_EQ(entry->normal, Vector2::right());
    // A cast that stays inside counts as a hit, while one that starts inside and leaves does not.
    EXPECT_TRUE(box.linecast({0.2f, 0.2f}, {0.8f, 0.8f}));
    EXPECT_FALSE(box.linecast({0.5f, 0.5f}, {0.5f, -3}));

    ray2 ray({-1, 0.5f}, {5, 0});
    float length = 3;
    // Origin and length change in place: the stretch from x = -1 to 2 is cut to 0 to 1. Length is
    // a distance, not a multiple of the direction (5, 0).
    EXPECT_TRUE(box.clampRay(ray, length));
    EXPECT_EQ(ray.origin, Vector2(0, 0.5f));
    EXPECT_FLOAT_EQ(length, 1);

    Vector2 a{0.2f, 0.2f}, b{0.8f, 0.8f};
    EXPECT_FALSE(box.clampLine(a, b));
    EXPECT_TRUE(lineMath::lineRectClip(box.toRect(), a, b));
    EXPECT_FALSE(lineMath::lineRectClip(Rect(2, 2, 1, 1), a, b));
}

// The stepper is taken by value, so the caller's own is not advanced. The starting cell is not
// part of the result.
std::vector<point2> walk(rayStepper2 stepper) {
    std::vector<point2> cells;
    while (stepper.step()) cells.push_back(stepper.current);
    return cells;
}

TEST(RayStepper2, StepsAlongOneAxisAtATime) {
    using cells = std::vector<point2>;
    EXPECT_EQ(walk({{0, 0}, {2, 1}}), (cells{{1, 0}, {1, 1}, {2, 1}}));
    // On an exact diagonal the tie goes to y first.
    EXPECT_EQ(walk({{0, 0}, {1, 1}}), (cells{{0, 1}, {1, 1}}));
    EXPECT_EQ(walk({{3, 2}, {0, 2}}), (cells{{2, 2}, {1, 2}, {0, 2}}));
    EXPECT_EQ(walk({0.5f, 0.5f, 0, -7, 2}), (cells{{0, -1}, {0, -2}}));
    EXPECT_TRUE(walk({{4, 4}, {4, 4}}).empty());
}

TEST(RayStepper2, TakesBoundsAlongAndReplaysElsewhere) {
    rayStepper2 stepper({0, 0}, {1, 0});
    pointRect2 bounds(point2(0, 0), point2(2, 2));
    EXPECT_TRUE(stepper.step(bounds));
    // The walk is one cell long, so the second call fails and leaves the bounds where the first
    // put them.
    EXPECT_FALSE(stepper.step(bounds));
    EXPECT_EQ(bounds.max, point2(3, 2));

    stepper.setStart({5, 1});
    stepper.reset();
    EXPECT_EQ(walk(stepper), std::vector{point2(6, 1)});
}

}  // namespace
}  // namespace quern
