/*
 * Checks a map that packs one solidity bit per pixel into 32-bit words, first how it is built from
 * alpha and then the queries on it. The queries read neighbours, estimate normals, cast rays and
 * discs, and follow a surface. They share maps of 64 by 8, two words per row, made from a rule
 * that says which pixels are solid.
 */
#include <gmock/gmock.h>

#include "quern/core/not_implemented.h"
#include "quern/geometry/ray_stepper2.h"
#include "quern/render/solidity_map2_tools.h"

namespace quern::solidityMap2Tools {
namespace {

constexpr point2 mapSize{64, 8};

template <class IsSolid>
std::vector<int> mapWhere(IsSolid solid) {
    std::vector<engine::Color32> pixels;
    // With the last argument of createFromImageAlpha false, alpha up to the threshold of 128
    // counts as solid and 129 is already open.
    for (int i = 0; i < mapSize.x * mapSize.y; ++i)
        pixels.emplace_back(0, 0, 0, solid(i % mapSize.x, i / mapSize.x) ? 128 : 129);
    return createFromImageAlpha(pixels, mapSize, 128, false);
}

TEST(Solidity, PaddingColumnsAreSolidAndPaddingRowsOpen) {
    const std::vector<engine::Color32> opaque(40, engine::Color32::white());
    // Forty open pixels fill word 0 and the low 8 bits of word 1. The 24 padding columns are the
    // set bits of ~0xff, and the added second row stays 0.
    EXPECT_THAT(createFromImageAlpha(opaque, {40, 1}, 128, false, {64, 2}), testing::ElementsAre(0, ~0xff, 0, 0));
    EXPECT_THAT(createFromImageAlpha(opaque, {40, 1}, 128, true, {64, 1}), testing::ElementsAre(-1, -1));
    // Forty is no multiple of 32, so without a padded size the rows do not fill whole words.
    EXPECT_THROW(createFromImageAlpha(opaque, {40, 1}, 128, false), notImplementedError);
}

TEST(Solidity, MasksAndNormals) {
    // Column 32 is the first bit of the second word, so a look from column 31 has to cross the
    // word boundary.
    const auto dot = mapWhere([](int x, int y) { return x == 32 && y == 1; });
    EXPECT_EQ(getPixelNeighborMask8(dot, 64, {31, 1}), 32);
    EXPECT_EQ(getPixelNeighborMask8(dot, 64, {33, 0}), 64);
    // The dot touches (33, 0) only at a corner, which the mask of four neighbours leaves out.
    EXPECT_EQ(getPixelNeighborMask4(dot, 64, {33, 0}), 0);
    EXPECT_THROW(getPixelNeighborMask4Safe(dot, mapSize, {33, 0}), notImplementedError);
    EXPECT_EQ(sampleNormal(dot, mapSize, {34, 1}, point2(3, 3)), Vector2(1, 0));
    // With no solid pixel in reach the normal is zero, so callers must not count on unit length.
    EXPECT_EQ(sampleNormal(dot, mapSize, {0, 0}, point2(3, 3)), Vector2(0, 0));

    const std::pair<int, point2> directions[] = {{138, {1, 0}}, {34, {-1, 1}},    {168, {0, -1}},
                                                 {40, {0, 1}},  {8 + 16, {0, 1}}, {8 + 1, {0, 1}}};
    for (const auto& [mask, direction] : directions) EXPECT_EQ(neighborMaskToDirection(mask), direction) << mask;
}

TEST(Solidity, CastsStopAtTheWall) {
    const auto wall = mapWhere([](int x, int) { return x == 10; });
    point2 hit;
    rayStepper2 fromOutside({-5, 3}, {20, 3});
    EXPECT_TRUE(raycast(wall, 64, 8, fromOutside, hit));
    EXPECT_EQ(hit, point2(10, 3));

    rayStepper2 away({12, 3}, {12, 30});
    EXPECT_FALSE(raycast(wall, 64, 8, away, hit));
    // On a miss, hit still receives the first point outside the map: rows run from 0 to 7, so the
    // ray leaves at row 8.
    EXPECT_EQ(hit, point2(12, 8));

    rayStepper2 ball({2, 4}, {20, 4});
    EXPECT_TRUE(sweepCylinder(wall, mapSize, ball, {}, calculateCircleEdgeBuffer(3.5f, 0, mathr::twoPi),
                              {{-2, 0}, {6, 8}}, hit));
    // The disc's edge reaches 3 whole pixels from its centre, and 7 + 3 = 10 is the wall's column.
    EXPECT_EQ(ball.current, point2(7, 4));
    EXPECT_THROW(calculateCircleEdgeBuffer(1, 0, 7), std::invalid_argument);
}

TEST(Solidity, TheWallFollowerClimbsAStepAndRoundsItsEnd) {
    const auto floor = mapWhere([](int x, int y) { return y == 0 || (x == 3 && y <= 2); });
    std::vector<point2> steps(8);
    // The scan fills the buffer and returns how many points it wrote, so the resize drops the
    // unused end. The start (1, 1) is not among them.
    steps.resize(scanAlongSurfaceDiags(floor, 64, 8, {1, 1}, {1, 0}, {1, 0}, 4.5f, steps));
    EXPECT_EQ(steps, (std::vector<point2>{{2, 1}, {2, 2}, {3, 3}, {4, 2}}));
}

}  // namespace
}  // namespace quern::solidityMap2Tools
