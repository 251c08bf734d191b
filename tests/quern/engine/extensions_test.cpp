/*
 * Exercises the helper functions for transforms, rectangles, joint limits and textures on small
 * cases that can be worked out by hand. The rectangle and joint tests are plain calculations,
 * while the others use the engine fixture for scene objects and a data folder.
 */
#include "quern/engine/extensions/component_extensions.h"
#include "quern/engine/extensions/physics_extensions.h"
#include "quern/engine/extensions/rect_extensions.h"
#include "quern/engine/extensions/texture_extensions.h"
#include "quern/engine/extensions/transform_extensions.h"
#include "tests/support/engine_test.h"

namespace quern::plinthExtensions {
namespace {

using anchor2 = rectangleAnchor2;

class Extensions : public test::EngineTest {};

TEST_F(Extensions, HierarchySearchesPreferNearChildren) {
    Transform& a = spawn("{name: A, children: [{name: B, children: [{name: C}]}, {name: c}]}")->transform();
    Transform& deep = *a.find("B/C");
    // Nearer levels are searched first: c is a direct child of A, whereas C lies below B. With
    // exact case only the deeper one matches.
    EXPECT_EQ(findChildAnyCaseRecursive(a, "C")->name(), "c");
    EXPECT_EQ(findChildRecursive(a, "C"), &deep);
    EXPECT_EQ(findChildren(a, "c", stringSearchOptions::containsAnyCase, true).size(), 2u);
    EXPECT_EQ(getHierarchyPath(a, deep), "A/B/C");
    // The second child of A is no ancestor of C, so the full path comes back, marked by a leading
    // slash.
    EXPECT_EQ(getHierarchyPath(a.child(1), deep), "/A/B/C");
    EXPECT_EQ(&getTopParent(deep, 0), &a.child(0));
    setRotationZ(a, 30);
    // The angle counts the other way round from the engine's: 30 becomes -30, reported as 330.
    EXPECT_NEAR(a.eulerAngles().z, 330, 1e-3);

    handles<Transform> list{nullptr, &a.child(1), &deep, nullptr};
    sort(list);
    // Empty handles move to the end instead of being dropped.
    EXPECT_EQ(list, (handles<Transform>{&deep, &a.child(1), nullptr, nullptr}));
}

TEST(RectExtensions, ResizeGrabAndPad) {
    const Rect box{0, 0, 10, 10};
    EXPECT_EQ(getResized(box, 4, 4, anchor2::center), Rect(3, 3, 4, 4));
    EXPECT_EQ(getResized(box, 4, 4, anchor2::topRight), Rect(6, 6, 4, 4));
    // In the absolute variants the named corner moves and the opposite one stays, here the top
    // left at (0, 10).
    EXPECT_EQ(getResizedAbsolute(box, 4, 4, anchor2::bottomRight), Rect(0, 6, 4, 4));
    // The bottom right corner (10, 0) stays. The width 10 - 9 = 1 is raised to the minimum 2 and
    // the height 10 + 9 = 19 cut to the maximum 12, so x is 10 - 2 = 8.
    EXPECT_EQ(getResizedAbsoluteDelta(box, {9, 9}, {2, 2}, {12, 12}, anchor2::topLeft), Rect(8, 0, 2, 12));
    // Width grows by 1 + 2 and height by 3 + 4; the position does not move.
    EXPECT_EQ(getExpandedSize(box, {1, 2, 3, 4}), Rect(0, 0, 13, 17));
    EXPECT_EQ(getEdgeAnchor(box, 2, 0, {1, 1}), anchor2::bottomLeft);
    EXPECT_EQ(getEdgeAnchor(box, 2, 0, {5, 5}), anchor2::center);
    EXPECT_TRUE(containsOuterEdge(box, {-1, 5}, 2));
    EXPECT_FALSE(containsOuterEdge(box, {13, 5}, 2));
    EXPECT_EQ(clampNearestEdge(box, {8, 5}), Vector2(10, 5));
    EXPECT_EQ(toRectangleAnchor(toTextAnchor(anchor2::bottomRight)), anchor2::bottomRight);
}

TEST(PhysicsExtensions, MirroredLimitsKeepTheirBounce) {
    // Mirroring negates both limits and swaps them, so the minimum stays below the maximum.
    EXPECT_EQ(getFlipped(engine::JointLimits{-10, 30, 0.5f}), (engine::JointLimits{-30, 10, 0.5f}));
}

TEST_F(Extensions, APictureIsSavedOnlyOverwrittenOnRequestAndReadBack) {
    const auto texture = engine::create<engine::Texture>(3, 2);
    texture->setPixel(2, 1, {9, 8, 7});
    const std::filesystem::path workingFolder = std::filesystem::current_path();
    // The working folder belongs to the whole process, so it is put back right after the two saves
    // that use a relative path.
    std::filesystem::current_path(dataFolder());
    EXPECT_TRUE(savePngToFile(*texture, "out", false));
    // Succeeds without overwriting because the extension is appended: out.jpg is not out.png. The
    // later PNG save does meet an existing file and refuses.
    EXPECT_TRUE(saveJpgToFile(*texture, "out", false));
    std::filesystem::current_path(workingFolder);
    EXPECT_FALSE(savePngToFile(*texture, dataFolder() / "out", false));
    // Starts at 1 by 1 and must take on the size of the picture, or pixel (2, 1) would not exist.
    const auto loaded = engine::create<engine::Texture>(1, 1);
    tryLoadPng(*loaded, dataFolder() / "out.png");
    EXPECT_EQ(toMap(*copy(*loaded, false))->get(2, 1), engine::Color32(9, 8, 7));
}

}  // namespace
}  // namespace quern::plinthExtensions
