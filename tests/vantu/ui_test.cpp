/*
 * Checks the screen helpers: the design's aspect ratio, the screen rectangle of a quad, and a
 * screenshot taken through one camera.
 */
#include "vantu/ui.h"

#include "engine/graphics/texture.h"
#include "tests/vantu/vantu_test.h"

namespace {

using namespace vantu;
using engine::Color32;
using Ui = test::VantuTest;

TEST_F(Ui, AResourceGivesTheDesignShape) {
    EXPECT_FLOAT_EQ(UI::idealAspectRatio(), 4.0f / 3);
    writeResource("VantuData/GameOrientation.txt", "MA==");
    restart();
    EXPECT_FLOAT_EQ(UI::idealAspectRatio(), 0.75f);
}

TEST_F(Ui, AScreenShotShowsAQuadWhereItsRectangleIs) {
    // Turned by 90 degrees, the quad is 2 wide and 4 tall, so it covers x 1 to 3 and y -1 to 3.
    const auto quad = spawn("{at: [2, 1], rotation: 90, scale: [4, 2], MeshRenderer: {mesh: meshes/quad}}");
    // A red background in the picture would show that this camera was drawn too.
    spawn("{at: [0, 99], Camera: {depth: 5, size: 1, background: '#ff0000'}}");
    const Rect rect = UI::FindRectFromQuad(quad->transform(), *camera);
    const auto picture = UI::TakeScreenShot(camera);

    EXPECT_EQ(picture->size(), Vector2(1024, 768));
    EXPECT_EQ(picture->pixel(rect.xMin() + 2, rect.yMin() + 2), Color32::white());
    EXPECT_EQ(picture->pixel(rect.xMax() - 2, rect.yMax() - 2), Color32::white());
    EXPECT_EQ(picture->pixel(rect.xMax() + 2, rect.yMax() - 2), Color32::black());
    // The shot leaves no render target on the camera.
    EXPECT_FALSE(camera->target());
}

}  // namespace
