/*
 * Runs camera zooms over simulated time and checks their course, their exact end, and that the
 * shared zoom component turns itself off afterwards.
 */
#include "vantu/zoom.h"

#include "tests/vantu/vantu_test.h"
#include "vantu/time_x.h"

namespace {

using namespace vantu;
using namespace vantu::VantuZoomExtended;
using Zoom = test::VantuTest;

TEST_F(Zoom, ASecondZoomRunsItsWholeTimeAndLandsExactly) {
    // The z of 99 is not used: the camera stays at -20.
    DoZoom(camera, 3, {2, 0, 99}, 1);
    stepSeconds(0.5f);
    EXPECT_NEAR(camera->orthographicSize(), 4, 0.05f);

    DoZoom(camera, 7, {35.55556f, -1, 99}, 1.01f);  // No whole number of frames.
    stepSeconds(1.1f);
    EXPECT_EQ(camera->orthographicSize(), 7);
    EXPECT_EQ(camera->transform().position(), Vector3(35.55556f, -1, -20));
    EXPECT_FALSE(VantuZoom::Instance()->enabled());
}

TEST_F(Zoom, StopsWhenToldAndWhenItsCameraIsGone) {
    // At half speed, half a second is a quarter of the zoom: 5 - 4 / 4 = 4.
    TimeX::timeScale()[0] = 0.5f;
    DoZoom(camera, 1, {}, 1);
    stepSeconds(0.5f);
    StopZoom(camera);
    stepSeconds(1);
    EXPECT_NEAR(camera->orthographicSize(), 4, 0.05f);

    DoZoom(camera, 1, {}, 1);
    // The camera goes with its scene in mid-zoom.
    loadScene("objects: [{name: next}]");
    step();
    EXPECT_FALSE(VantuZoom::Instance()->enabled());
}

}  // namespace
