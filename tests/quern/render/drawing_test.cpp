/*
 * Checks recorded geometry, debug lines, rendered components and built meshes. Drawing calls that
 * emit geometry are read back from a recorder or from the debug line list in call order, so an
 * index into batches or lines depends on the calls made before it in the same test. Components are
 * rendered instead and judged by the colour of single pixels, with world (0, 0) at pixel (512,
 * 384).
 */
#include "quern/render/drawing.h"

#include "engine/graphics/debug_draw.h"
#include "quern/render/line_drawer.h"
#include "quern/render/line_mesh_maker2.h"
#include "quern/render/mesh_tools.h"
#include "tests/quern/render/picture_test.h"

namespace quern {
namespace {

using engine::Color;
using test::isNear;
using Drawing = PictureTest;

TEST_F(Drawing, ArcsTakeTheShortWayAndDottedOutlinesEveryOtherChord) {
    engine::ImmediateRecorder recorder;
    // Angle 0 points up and the radii are 2 and 1, so the arc starts at (0, 1). Three quarter
    // turns end at (-2, 0), the same point that a single quarter turn the other way reaches.
    drawing::glCircleOutline2({}, {2, 1}, Color::red(), 0.0f, 3 * mathr::halfPi);
    drawing::glCircleOutlineDotted2({}, {1, 1}, Color::red());

    EXPECT_THAT(recorder.batches.at(0).vertices.at(0).position, isNear({0, 1, 0}));
    EXPECT_THAT(recorder.batches.at(0).vertices.at(23).position, isNear({-2, 0, 0}));
    EXPECT_EQ(recorder.batches.at(1).vertices.size(), 13u);
}

TEST_F(Drawing, GridsAndDigits) {
    engine::ImmediateRecorder recorder;
    drawing::glGrid2({0, 0}, {4, 2.5f}, {-2, 0}, 2, red, 1, blue);
    std::vector<Vector3> starts;
    // Vertices come in pairs, one pair per grid line, so a step of 2 keeps the start points. Five
    // lines start along x at 0 to 4 and four along y at 0 to 3, which takes the height of 2.5 up
    // to the next whole row.
    for (std::size_t i = 0; i < recorder.batches.at(0).vertices.size(); i += 2)
        starts.push_back(recorder.batches[0].vertices[i].position);
    EXPECT_EQ(starts,
              (std::vector<Vector3>{
                  {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}}));

    EXPECT_THAT(Vector3(drawing::glDigits(120, {}, {1, 1}, Color::red())), isNear({-4.2f, 0, 0}));
    // The grid filled batch 0 with both of its colours, so the digits are found in batch 1.
    EXPECT_THAT(recorder.batches.at(1).vertices.at(0).position, isNear({1.1f, -1, 0}));
}

TEST_F(Drawing, DebugShapesKeepTheirDepthAndDuration) {
    drawing::debugDrawBox2({0, 0}, {2, 1}, Color::red(), -5);
    drawing::debugDrawArrow2({0, 0}, {0, 9}, 1, 90, Color::red(), 2);
    EXPECT_THAT(engine::DebugDraw::lines().at(0).start, isNear({0, 1, -5}));
    // The tip is (0, 9). At 90 degrees a head stroke of length 1 stands square to the shaft and
    // ends at (-1, 9).
    EXPECT_THAT(engine::DebugDraw::lines().at(5).end, isNear({-1, 9, 0}));
    step(3);
    EXPECT_EQ(engine::DebugDraw::lines().size(), 4u);
}

TEST_F(Drawing, BoxesAndCirclesOutlineThemselves) {
    drawing::debugDraw(aabb2(0, 0, 2, 1), Color::red(), 3);
    drawing::debugDraw(circle2({1, 0}, 2), Vector2{0, 5}, Color::red(), 3);

    const auto& lines = engine::DebugDraw::lines();
    ASSERT_EQ(lines.size(), 4u + 12u);
    EXPECT_THAT(lines[0].end, isNear({2, 1, 0}));
    EXPECT_NEAR(engine::distance(lines[9].start, Vector3{1, 5, 0}), 2, 1e-3f);
    EXPECT_THAT(lines, testing::Each(testing::Field(&engine::DebugDraw::Line::duration, 3)));
}

TEST_F(Drawing, TheLineDrawerShowsItsQueueOnceAndItsCallbacksAlways) {
    const auto drawer = camera->addComponent<lineDrawer>();
    drawer->subscribe([] { drawing::glCircle({{-200, 0}, 20}, 12, Color::blue(), Color::blue()); });
    step();
    drawer->drawCircle({0, 0}, 50, 10, red);
    drawer->drawLine({100, 0}, {200, 0}, 5, green);
    drawer->drawLine(Vector2{0, 200.5f}, Vector2{100, 200.5f});

    // One picture has to serve all checks of the queued shapes, since the queue is used up by the
    // frame that shows it. The later shownAt calls look at a new frame, where the red ring is gone
    // and the subscribed blue circle is still drawn.
    const engine::Image shot = screenshot();
    EXPECT_EQ(shot.at(512 + 50, 384), red);
    EXPECT_EQ(shot.at(512, 384), black);
    // Four pixels off the axis is still green, so the width of 5 reaches out to either side of the
    // line.
    EXPECT_EQ(shot.at(512 + 150, 384 + 4), green);
    EXPECT_EQ(shot.at(512 + 50, 384 + 200), red);
    EXPECT_EQ(shownAt(50, 0), black);
    EXPECT_EQ(shownAt(-200, 0), blue);

    make<lineDrawer>();
    EXPECT_TRUE(log.takeError("needs to be attached to a Camera"));
}

TEST_F(Drawing, ALineMeshFillsItsBendsAndFades) {
    const auto line = spawn("lineMeshMaker2: {points: [[0, 0], [100, 0], [100, 100]], width: 20, tint: '#ff0000'}");
    step();
    // This point lies in the outer corner of the bend, beyond the end of both straight strips. It
    // is about 11.3 from the joint, so even a round join of radius 10 would miss it.
    EXPECT_EQ(shownAt(108, -8), red);
    EXPECT_EQ(shownAt(100, 90), red);
    EXPECT_EQ(shownAt(50, 50), black);

    line->getComponent<iColorable>()->setOpacityPercent(0.5f);
    EXPECT_NEAR(shownAt(50, 0).r, 127, 1);
}

TEST_F(Drawing, BuiltMeshesAreWholeAndFaceTheCamera) {
    const auto plane = meshTools::createPlane({}, {2, 1}, 2, 1);
    // Six vertices lie in two rows, 0 to 2 below and 3 to 5 above. Each of the two cells gives two
    // triangles, wound so that they face towards negative z, where the camera stands.
    EXPECT_THAT(plane->triangles(), testing::ElementsAre(0, 3, 1, 3, 4, 1, 1, 4, 2, 4, 5, 2));
    EXPECT_THAT(plane->vertices().at(5), isNear({1, 0.5f, 0}));

    const Vector2 corners[] = {{0, 0}, {0, 1}, {1, 0}};
    for (const auto& flat : {plane, meshTools::create2DElipse({2, 1}, 12), meshTools::create2DShape(corners),
                             meshTools::create2DElipseStrip({2, 2}, 4, 0, 1, 90)}) {
        EXPECT_TRUE(flat->isValid());
        EXPECT_THAT(flat->normals().at(1), isNear({0, 0, -1}));
    }
    EXPECT_EQ(meshTools::createHollow3DShapeFrom2DConvex(corners, {1, 1}, 1)->triangles().back(), 0);

    const auto cube = meshTools::createCube({1, 1, 1});
    // Copying with the vertices flag alone also empties the triangles. Old cube indices would
    // otherwise point past the plane's six vertices.
    meshTools::copy(*cube, *plane, meshFlags::vertices);
    EXPECT_EQ(cube->vertices(), plane->vertices());
    EXPECT_TRUE(cube->triangles().empty());
}

}  // namespace
}  // namespace quern
