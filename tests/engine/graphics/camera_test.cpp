/*
 * Checks how cameras turn places into pixels, in which order they draw, and what they report as in
 * view. The fixture's camera maps world units to pixels one to one, so the positions in the tests
 * can be read as pixels on a 160x120 screen. Most checks change the scene and read a pixel back
 * from a fresh picture; the view events are checked by stepping frames alone. Component hooks
 * defined here let a test act or listen while the engine runs.
 */
#include "engine/graphics/debug_draw.h"
#include "engine/graphics/immediate.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "tests/engine/graphics/drawing_test.h"

namespace engine {
namespace {

using namespace test;
using CameraTest = DrawingTest;

struct ViewWatcher : Component {
    void onEnterView() override { events += '+'; }
    void onLeaveView() override { events += '-'; }

    std::string events;
};

struct AfterRender : Component {
    void onAfterRender() override { action(); }

    // Called after every render of its camera, and an empty function throws, so it must be set
    // before the next picture.
    std::function<void()> action;
};

TEST_F(CameraTest, ScreenKeepsItsSizeAndAnAllowedShape) {
    Screen::setWindowSize(640, 240);
    step();
    // The new window is not adopted yet, so the old screen is fitted into it. The scale is the
    // smaller of 640 / 160 and 240 / 120, which is 2, and the 320 pixels left over are split
    // between the two sides.
    EXPECT_EQ(Screen::size(), Vector2(160, 120));
    EXPECT_EQ(Screen::areaInWindow(), (PixelRect{160, 0, 320, 240}));
    // x is (180 - 160) / 2 = 10. Window y runs down and screen y runs up, so y is 120 - 40 / 2 =
    // 100.
    EXPECT_EQ(Screen::fromWindow({180, 40}), Vector2(10, 100));

    // Shapes from 4:3 to 16:9 are kept, and others are cut to the nearer limit: 1080 * 16 / 9 =
    // 1920, and 800 * 3 / 4 = 600. 1366 is within a pixel of 768 * 16 / 9 = 1365.3 and stays
    // whole.
    for (const auto& [window, screen] : {std::pair<Vector2, Vector2>{{2560, 1080}, {1920, 1080}},
                                         {{800, 1000}, {800, 600}},
                                         {{1280, 800}, {1280, 800}},
                                         {{1366, 768}, {1366, 768}}}) {
        Screen::setWindowSize(toInt(window.x), toInt(window.y));
        Screen::adoptWindowSize();
        EXPECT_EQ(Screen::size(), screen);
    }
}

TEST_F(CameraTest, ConversionsAgreeWithWhatIsDrawn) {
    // The z of a screen point is its distance in front of the camera, so 100 from a camera at -100
    // lands on 0.
    EXPECT_THAT(camera->screenToWorld({10, 20, 100}), isNear({10, 20, 0}));
    EXPECT_THAT(camera->viewportToWorld({1, 1, 0}), isNear({160, 120, -100}));

    // A scaled parent and a turn on all three axes make the conversions go through the whole
    // matrix, not just an offset.
    camera->transform().setParent(&spawn("{scale: 3}")->transform(), false);
    camera->transform().setPosition({0, 0, -100});
    camera->transform().setLocalEulerAngles({5, -10, 30});
    const Vector3 spot{-30, 10, 0};
    spawn("{at: [-30, 10], SpriteRenderer: {sprite: textures/white, size: 5}}");

    for (const bool orthographic : {true, false}) {
        camera->setOrthographic(orthographic);
        const Vector3 screen = camera->worldToScreen(spot);
        EXPECT_EQ(pixelAt(toInt(screen.x), toInt(screen.y)), white);
        EXPECT_THAT(camera->screenToWorld(screen), isNear(spot));

        const Ray ray = camera->screenRay(screen);
        // Holds only if the ray's direction has length one, since the distance is passed as it is.
        EXPECT_THAT(ray.pointAt(distance(ray.origin, spot)), isNear(spot, 0.01f));
    }
}

TEST_F(CameraTest, CamerasDrawByDepthWithTheirOwnLayersAndPlanes) {
    camera->setBackground(blue);
    camera->setCullingMask(1);
    const auto top = add<Camera>("{at: [80, 60, -100], Camera: {size: 60, depth: 1, cullingMask: Gui, clear: Depth}}");
    // The quad covers x 20 to 60 and writes depth. The Gui sprite covers 30 to 70 and lies behind
    // it, so 50 tells which of the two wins and 65 shows the sprite alone.
    spawn("{at: [40, 60, -50], scale: 40, MeshRenderer: {mesh: meshes/quad, material: {shader: shaders/opaque}}}");
    spawn("{at: [50, 60, 50], layer: Gui, SpriteRenderer: {sprite: textures/white, size: 40, color: [1, 0, 0]}}");
    // These two stand 1 behind the camera and 1001 in front of it. Either would cover the pixel at
    // 110, 50 with red.
    spawn("{at: [120, 60, -101], SpriteRenderer: quarters}");
    spawn("{at: [120, 60, 901], SpriteRenderer: quarters}");

    EXPECT_EQ(pixelAt(25, 60), white);
    EXPECT_EQ(pixelAt(50, 60), red);
    EXPECT_EQ(pixelAt(110, 50), blue) << "outside the near and far planes";

    top->setClearMode(ClearMode::Nothing);
    EXPECT_EQ(pixelAt(50, 60), white) << "the first camera's depth still counts";
    EXPECT_EQ(pixelAt(65, 60), red);

    // Now it draws first, and the other camera's clear paints blue over what it drew.
    top->setDepth(-1);
    EXPECT_EQ(pixelAt(65, 60), blue);
    EXPECT_THAT(Camera::all(), testing::ElementsAre(top, camera));
    camera->sceneObject().setTag("MainCamera");
    // The tag decides over the order in all(), but a disabled camera does not count and the other
    // one takes its place.
    EXPECT_EQ(Camera::main(), camera);
    camera->setEnabled(false);
    EXPECT_EQ(Camera::main(), top);
    EXPECT_EQ(pixelAt(25, 60), black);
}

TEST_F(CameraTest, ViewEventsFireWithoutDrawingAndReachDisabledComponents) {
    // The sprite is 40 wide, so at -21 its right edge is at -1, just off screen; at -19 it reaches
    // 1.
    const auto renderer = add<SpriteRenderer>("{at: [-21, 60], SpriteRenderer: quarters}");
    const auto watcher = renderer->sceneObject().addComponent<ViewWatcher>();
    watcher->setEnabled(false);
    step(2);
    EXPECT_FALSE(renderer->isVisible());

    renderer->transform().setPosition({-19, 60, 0});
    step(2);
    EXPECT_TRUE(renderer->isVisible());
    EXPECT_EQ(watcher->events, "+");

    renderer->setEnabled(false);
    step(2);
    renderer->setEnabled(true);
    step(2);
    camera->setCullingMask(0);
    step(2);
    // Switching the renderer off and on gives "-+", and a mask without layers gives the last "-".
    EXPECT_EQ(watcher->events, "+-+-");

    // What only a camera that a later one wipes out sees is out of view.
    camera->setCullingMask(-1);
    step(2);
    const auto cover = add<Camera>("{at: [1000, 60, -100], Camera: {size: 60, depth: 1}}");
    step(2);
    EXPECT_FALSE(renderer->isVisible());
    cover->setClearMode(ClearMode::Depth);
    step(2);
    // The full mask brought "+", the covering camera "-", and its change to clearing depth alone
    // "+".
    EXPECT_EQ(watcher->events, "+-+-+-+");
}

TEST_F(CameraTest, ImmediateDrawingShowsOnlyAfterRender) {
    const auto drawShapes = [] {
        Immediate::begin(Primitive::Quads);
        Immediate::color(Color::green());
        // The fifth corner begins a quad that is never completed, and it is left out.
        for (const Vector2 corner : {Vector2{10, 10}, {10, 30}, {30, 30}, {30, 10}, {150, 110}})
            Immediate::vertex(corner);
        Immediate::end();
        Immediate::begin(Primitive::Lines);
        // Half a unit up is the middle of pixel row 100. The line comes out white, so the green of
        // the batch before does not carry over.
        Immediate::vertex({0, 100.5f, 0});
        Immediate::vertex({160, 100.5f, 0});
        Immediate::end();
    };
    ImmediateRecorder recorder;
    drawShapes();
    EXPECT_EQ(recorder.batches.size(), 2u);
    EXPECT_EQ(pixelAt(20, 20), black);

    spawn("{at: [20, 20, -50], SpriteRenderer: quarters}");
    camera->sceneObject().addComponent<AfterRender>()->action = drawShapes;
    // The sprite alone would be blue here, so green shows that the shape lies on top of it.
    EXPECT_EQ(pixelAt(12, 28), green);
    EXPECT_EQ(pixelAt(28, 12), green);
    EXPECT_EQ(pixelAt(80, 100), white);
}

TEST_F(CameraTest, AfterRenderMayDestroyWhatTheNextCameraWouldDraw) {
    const auto doomed = spawn("{at: [20, 20], SpriteRenderer: quarters}");
    spawn("{at: [80, 60, -100], Camera: {size: 60, depth: 1}}");
    // The second camera clears the screen and draws the same place again. Had it still drawn the
    // sprite, the pixel would be red.
    camera->sceneObject().addComponent<AfterRender>()->action = [&] { destroyNow(doomed); };

    EXPECT_EQ(pixelAt(10, 10), black);
}

TEST_F(CameraTest, DebugLinesLastForTheirDurationAndShowOnRequest) {
    DebugDraw::line({0, 10.5f, 0}, {160, 10.5f, 0}, Color::red(), 0.5f);
    DebugDraw::ray({0, 20.5f, 0}, {160, 0, 0});
    EXPECT_EQ(pixelAt(80, 10), black);

    DebugDraw::setShown(true);
    // Taking pictures does not age the lines: the ray, given no duration, is still there until the
    // next step.
    EXPECT_EQ(pixelAt(80, 20), white);
    step();
    EXPECT_EQ(pixelAt(80, 20), black);
    EXPECT_EQ(pixelAt(80, 10), red);
    stepSeconds(0.6f);
    EXPECT_THAT(DebugDraw::lines(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
