/*
 * Places and sizes objects from the camera and the screen, then draws nine-part panels. The layout
 * tests compare positions and sizes after a step, because the components work from the current
 * camera. The panel tests share one picture and one grid resource written by their fixture, and
 * check where its border and centre colours fall on the screen.
 */
#include "engine/assets/resources.h"
#include "quern/engine/space_transformations.h"
#include "quern/render/pixel_layout.h"
#include "quern/render/scale9_quad.h"
#include "tests/quern/render/picture_test.h"

namespace quern {
namespace {

using test::isNear;
using Layout = PictureTest;

TEST_F(Layout, ObjectsArePlacedAndSizedByTheScreen) {
    restart(1920, 1080);
    loadScene(R"(
objects:
  - {name: runtime, quernRuntime: {}}
  - {name: corner, at: [0, 0, 3], PixelPlace: {parameters: [UpperLeft, [20, -10], AbsolutePixels]}}
  - {name: bar, scale9Quad: {size: [1, 7]}, PixelSize: {size: 0.5, widthMode: ScreenPercent}}
  - {name: camera, Camera: {size: 270}}
)");
    step();
    // A camera size of 270 shows 540 units on 1080 pixels, so a pixel is half a unit and the left
    // edge lies at -480. Twenty pixels inwards is 10 units, which gives -470. The depth of 3 is
    // kept.
    EXPECT_THAT(find<PixelPlace>("corner")->position3(), isNear({-470, 260, 3}));
    // Half of the 960 visible units is 480, and the height from the quad's own data stays 7.
    EXPECT_EQ(find<scale9Quad>("bar")->size2(), Vector2(480, 7));
    EXPECT_NEAR(pixelTransformations::singleton->aspectRatioClamped(), 6.6667f, 1e-3f);
    EXPECT_EQ(pixelTransformations::singleton->pixelSnapWorldVector({1.5f, -1.5f}, 0), Vector2(2, -2));
}

TEST_F(Layout, TheRatioFollowsAZoomAndOutlivesItsCamera) {
    spawn("quernRuntime: {}");
    camera->getComponent<engine::Camera>()->setOrthographicSize(5);
    step();
    // Ten visible units on 768 pixels make 76.8 pixels per unit. Depth plays no part: 40 here and
    // 0 below give the same ratio.
    EXPECT_FLOAT_EQ(pixelTransformations::singleton->worldToPixels(1, 40), 76.8f);
    EXPECT_EQ(spaceTRansformations::screenToTile({1023, 0, 0}, 0), point2(6, -6));

    destroyNow(camera);
    step();
    // With the camera destroyed, an update has nothing to measure and must leave the last ratio
    // standing.
    pixelTransformations::singleton->updateCameraSizes();
    EXPECT_FLOAT_EQ(pixelTransformations::singleton->worldToPixels(1, 0), 76.8f);
}

class Panels : public PictureTest {
protected:
    Panels() {
        // Red all over except for the middle 4 by 4 pixels, which leaves a red border 4 wide
        // around a green centre.
        engine::Image frame(12, 12, red);
        frame.paste({4, 4, 4, 4}, std::vector(16, green));
        writePicture("frame", frame);
        writeResource("border.yaml", "{asset: scale9Grid, Material: frame, Borders: [4, 4, 0, 0]}");
    }
};

TEST_F(Panels, BordersKeepTheirWidthAsThePanelGrows) {
    const auto panel = spawn("scale9Quad: {grid: border, size: [100, 40], anchor: bottomLeft, edgeScale: 2}")
                           ->getComponent<scale9Quad>();
    step();
    panel->setWidth(300);

    const engine::Image shot = screenshot();
    // The border of 4 pixels at an edge scale of 2 is 8 wide, so red covers 0 to 7 and 292 to 299.
    // Widening the panel from 100 to 300 stretches the green part alone.
    const std::pair<int, engine::Color32> row[] = {{-1, black},  {0, red},   {7, red},    {8, green},
                                                   {291, green}, {292, red}, {300, black}};
    for (const auto& [x, color] : row) EXPECT_EQ(shot.at(512 + x, 384 + 20), color) << x;

    panel->flip();
    // Flipping mirrors the panel about its pivot at x = 0, and the bounds still list the smaller
    // corner first.
    EXPECT_EQ(panel->getBounds2(), aabb2(-300, 0, 0, 40));
}

TEST_F(Panels, AGridGivenLateBringsItsTextureCoordinates) {
    const auto panel = make<scale9Quad>();
    step();
    panel->setGrid(engine::Resources::load<scale9Grid>("border"));
    EXPECT_EQ(shownAt(0, 0), green);
}

TEST_F(Panels, AnchorsInsideTheBorderAndHollowCentres) {
    const auto inside =
        spawn("{at: [100, 0], scale9Quad: {grid: border, size: 20, anchor: topRight, anchorInside: true}}");
    spawn("scale9_quad: {grid: border, size: 20, anchor: bottomLeft, hideCenter: true}");
    step();
    // A top right anchor at (100, 0) would give (80, -20) to (100, 0). Anchoring inside moves the
    // panel by its border of 4 to the right and up.
    EXPECT_EQ(inside->getComponent<scale9Quad>()->getBounds2(), aabb2(84, -16, 104, 4));
    EXPECT_EQ(shownAt(-9, 0), red);
    EXPECT_EQ(shownAt(0, 0), black);
}

}  // namespace
}  // namespace quern
