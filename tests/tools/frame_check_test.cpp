/*
 * Checks that a change on the screen which nobody announced is noticed. Each case lets a
 * FrameCheck watch a few quiet frames, changes the sprite or the camera and runs more frames.
 * Announced changes must pass; when the announcement is thrown away, the failure must name the
 * frame and the object.
 */
#include "tools/playtest/frame_check.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/redraw.h"
#include "tests/support/engine_test.h"

namespace playtest {
namespace {

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;

class FrameCheckTest : public test::EngineTest {
protected:
    FrameCheckTest() {
        restart(160, 120);
        camera = spawn("{name: camera, at: [80, 60, -100], Camera: {size: 60}}")->getComponent<Camera>();
        sprite = spawn("{name: sprite, at: [40, 60], SpriteRenderer: {sprite: textures/white, size: 20}}")
                     ->getComponent<SpriteRenderer>();
    }

    /// Runs frames that ask for a picture, as a window would, and gives the check's failure, if any.
    std::string failureIn(const FrameCheck& check, int frames) {
        // Stops at the first frame that fails and turns the exception into its text; an empty
        // string means that all frames passed.
        try {
            for (int frame = 0; frame < frames; ++frame) {
                runningEngine().step(true);
                check.throwIfMissed();
            }
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return {};
    }

    Handle<Camera> camera;
    Handle<SpriteRenderer> sprite;
};

TEST_F(FrameCheckTest, PassesMarkedChangesAndNamesTheObjectsOfALostMark) {
    {
        const FrameCheck check;
        EXPECT_EQ(failureIn(check, 5), "");
        sprite->setColor(Color::red());
        sprite->transform().translate({10, 0, 0});
        EXPECT_EQ(failureIn(check, 5), "");
    }

    const std::pair<const char*, std::function<void()>> lostMarks[] = {
        {"sprite", [&] { sprite->setColor(Color::green()); }},
        {"camera", [&] { camera->setOrthographicSize(40); }},
    };
    for (const auto& [object, change] : lostMarks) {
        SCOPED_TRACE(object);
        const FrameCheck check;
        // These quiet frames come before the change, so the check has an earlier picture to
        // compare with.
        EXPECT_EQ(failureIn(check, 3), "");
        change();
        // Uses up the mark that the change has just left, so the next frame does not know that it
        // must draw.
        redraw::take();
        // The number is worked out before failureIn steps: at a count of 12, the failure must name
        // frame 13, the first after the lost mark.
        EXPECT_THAT(failureIn(check, 3), AllOf(HasSubstr(fmt::format("frame {} was not drawn", Time::frameCount() + 1)),
                                               HasSubstr(fmt::format("differ from that picture: {}", object))));
    }
}

}  // namespace
}  // namespace playtest
