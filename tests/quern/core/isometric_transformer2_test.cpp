/*
 * Converts between tiles and isometric local positions with the default view, checking that both
 * directions agree, that depth follows, and that the debug outline joins the corners.
 */
#include "quern/core/isometric_transformer2.h"

#include <gtest/gtest.h>

namespace quern {
namespace {

TEST(IsometricTransformer2, MapsBothWays) {
    const isometricTransformer2 view;
    EXPECT_EQ(view.toLocal(point2::east), view.right);
    EXPECT_EQ(view.toLocal(view.toWorld({3, -1.25f})), Vector2(3, -1.25f));
    // Uses the middle of the tile, where rounding cannot tip the result into a neighbour.
    EXPECT_EQ(view.getTile(view.toLocalCentered({-2, 5})), point2(-2, 5));

    Vector3 position(0, 1, 10);
    // The vector is changed in place.
    view.ToLocalCentered3D(position);
    EXPECT_EQ(position, Vector3(2, 0.5f, 10.52f));
    EXPECT_FLOAT_EQ(view.getDepthFlipped({2, 3}), 2.98f);
}

TEST(IsometricTransformer2, TheOutlineRunsBetweenTheCorners) {
    const isometricTransformer2 view;
    Vector2 bl, br, tl, tr;
    view.getVertices({2, 3}, bl, br, tl, tr);
    EXPECT_EQ(tr, view.toLocal(point2(3, 4)));

    std::vector<Vector2> ends;
    // Lines arrive as a start and a direction, so their sum is the end.
    view.debugDrawWorld(
        [&](Vector3 start, Vector3 direction, engine::Color, float) { ends.push_back((start + direction).xy()); },
        {2, 3}, 1);
    // The top right corner appears twice because two edges end there.
    EXPECT_EQ(ends, (std::vector{tl, tr, br, tr}));
}

}  // namespace
}  // namespace quern
