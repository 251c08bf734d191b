/*
 * Plays sprite animations step by step and compares the order of listener calls with short
 * strings. The fixture is itself the listener of one lamp sprite: callbacks add to a text, and
 * play() advances the lamp and hands that text over. The last tests leave the lamp out and let
 * scene data or an animation clip drive a sprite on the screen.
 */
#include "quern/render/sprite_animated_edit.h"
#include "tests/quern/engine/sprites/sprite_test.h"

namespace test {
namespace {

using namespace quern;

// An eighth is exact in binary, so repeated steps land on frame borders without rounding drift.
constexpr float frameTime = 0.125f;

/// Writes down what it is told: frame numbers, and P, L, E and S for play, loop, end and stop.
class SpriteAnimation : public SpriteTest, public iSpriteAnimationListener {
protected:
    SpriteAnimation() {
        lamp->setType("lamp");
        // Listening starts in the constructor body, when the text members that the callbacks use
        // have been built. They are declared after the lamp.
        lamp->Listener = this;
    }

    void OnAnimationPlay(spriteAnimated&) override { heard += 'P'; }
    void OnAnimationFrame(spriteAnimated&, int frame) override { heard += std::to_string(frame); }
    void OnAnimationLooped(spriteAnimated&) override { heard += 'L'; }
    void OnPlaybackStopped(spriteAnimated&) override { heard += 'S'; }
    void OnAnimationEnd(spriteAnimated& sender) override {
        heard += 'E';
        // Starts the next animation from inside the end callback, so the player must cope with its
        // state changing during that call.
        if (!encore.empty()) sender.playAnim(encore);
    }

    /// Plays for that many frame times, and gives what was heard since the last call.
    std::string play(int frames) {
        // Stops early once the animation is over. With 0 frames nothing moves and the call just
        // collects what was heard.
        for (int i = 0; i < frames && lamp->IsAnimating(); ++i) lamp->stepAnim(lamp->AnimationSpeedScale() * frameTime);
        // Taking the text also empties it, so events of one case cannot leak into the next.
        return std::exchange(heard, {});
    }

    Handle<spriteAnimated> lamp = add<spriteAnimated>("spriteAnimated: {}");
    std::string heard;
    std::string encore;
};

TEST_F(SpriteAnimation, EachLoopModeTurnsAtItsEnd) {
    // The first frame is reported before P. A loop count of 0 means one pass, 1 means one repeat,
    // and -1 goes on: twelve steps over four frames give three L and no E. Mode none with -1 stops
    // on its last frame without an end call.
    const struct {
        loopMode mode;
        int loops;
        std::string_view heard;
    } cases[] = {
        {loopMode::loop, 0, "0P123E"},
        {loopMode::loop, 1, "0P1230L123E"},
        {loopMode::loop, -1, "0P1230L1230L1230L"},
        {loopMode::pingPong, 2, "0P1232L101L23E"},
        {loopMode::reverse, 1, "0P123L210E"},
        {loopMode::none, -1, "0P123"},
    };
    for (const auto& each : cases) {
        lamp->setAnimationSpeedScale(1);
        lamp->playAnim(0, 1, each.loops, each.mode);
        EXPECT_EQ(play(12), each.heard);
    }
}

TEST_F(SpriteAnimation, ALongStepShowsOnlyTheFrameItStopsOn) {
    lamp->playAnim("cycle");
    lamp->stepAnim(2 * frameTime);
    // Two frame times in one step jump from frame 0 to 2, and frame 1 is never reported.
    EXPECT_EQ(play(0), "0P2");

    lamp->playAnim(0, 1, -1, loopMode::none);
    lamp->stepAnim(9);
    EXPECT_EQ(lamp->frame().id(), "white");
}

TEST_F(SpriteAnimation, TheQueueWaitsForCountedLoopsOnly) {
    lamp->playAnim("cycle");
    lamp->setNextAnim("once");
    // The queued animation takes over with its own 0P, and the one it replaces gives no E. With
    // one counted loop, as below, L and the second pass come first.
    EXPECT_EQ(play(20), "0P1230P1E");

    lamp->playAnim(0, 1, 1, loopMode::loop);
    lamp->setNextAnim("once", 1, 0, loopMode::none, lamp->flags() & ~spriteFlags::clockwiseWinding);
    EXPECT_EQ(play(20), "0P1230L1230P1E");
    // The flags passed with the queued animation take effect when it starts, and dropping
    // clockwise winding turns the triangles round.
    EXPECT_THAT(lamp->mesh()->triangles(), testing::ElementsAreArray(spriteUtils::counterClockwiseQuadTris));
}

TEST_F(SpriteAnimation, AnAnimationChainsToItsNextAndAListenerMayStartAnother) {
    encore = "cycle";
    lamp->playAnim("intro");
    EXPECT_EQ(pixelAt(80, 60), black);
    // The three steps hand intro over to its successor, show frame 1, and end it. The end callback
    // then starts the encore, which must survive the rest of the ending player's step.
    EXPECT_EQ(play(3), "0P0P1E0P");
    EXPECT_EQ(lamp->CurrentAnimationIndex(), 0);
    EXPECT_EQ(pixelAt(80, 60), red);
}

TEST_F(SpriteAnimation, OddAnimationsAndIndexesDoNoHarm) {
    EXPECT_FALSE(lamp->playAnim(-1));
    EXPECT_FALSE(add<spriteAnimated>("spriteAnimated: {}")->playAnim(0));

    lamp->playAnim("empty");
    // An animation without frames still reports play and end, with no number between them.
    EXPECT_EQ(play(3), "PE");
    database().findAnimation("lamp.late")->setLoopStart(2);
    lamp->playAnim("late");
    // A loop start of 2 leaves no frame to return to, so loops are reported without numbers and
    // each step still comes to an end.
    EXPECT_EQ(play(2), "0P1LL");

    lamp->setType("white");
    lamp->stop();
    EXPECT_EQ(lamp->frame().id(), "white");
}

TEST_F(SpriteAnimation, ACloneOfAPlayingSpritePlays) {
    lamp->playAnim("once");
    const auto copy = add<spriteAnimated>("spriteAnimated: {}");
    copy->clone(lamp.get());
    EXPECT_TRUE(copy->IsAnimating());
    EXPECT_EQ(copy->CurrentAnimation()->name(), "once");
}

TEST_F(SpriteAnimation, ASceneCanStartOne) {
    // The lamp stands at the same place and would otherwise be drawn there too.
    lamp->setActive(false);
    const auto edited = add<spriteAnimatedEdit>("spriteAnimatedEdit: {type: lamp, play: 2}");
    step();
    EXPECT_EQ(pixelAt(85, 65), blue);
    stepSeconds(0.5f);
    EXPECT_EQ(pixelAt(85, 65), green);
    EXPECT_FALSE(edited->IsAnimating());
}

TEST_F(SpriteAnimation, AClipDrivesFrameAndTint) {
    writeResource("blink.yaml", R"(
asset: AnimationClip
tracks:
  - [., spriteAnimatedEdit.frame, {steps: [[0, 2.7], [0.5, 99], [2, 99]]}]
  - [., spriteAnimatedEdit.tint.r, [[0, 0], [2, 0]]]
)");
    lamp->setActive(false);
    add<spriteAnimatedEdit>("spriteAnimatedEdit: lamp, Animation: {clips: blink}, spriteAnimator: {}");
    step(3);
    // The value 2.7 is cut to frame 2, which is blue and has no red for the tint to remove. After
    // half a second 99 is held to the last frame, white, and a red tint of 0 turns it to cyan.
    EXPECT_EQ(pixelAt(80, 60), blue);
    stepSeconds(0.6f);
    EXPECT_EQ(pixelAt(80, 60), engine::Color32(0, 255, 255));
}

}  // namespace
}  // namespace test
