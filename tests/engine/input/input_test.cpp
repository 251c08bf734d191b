/*
 * Feeds raw events into the input system and checks what the game sees of them frame by frame.
 * Events wait in the feed until beginFrame takes as many as may share a frame and updates the
 * state that Input reads. A test therefore queues events, begins a frame and only then asks,
 * usually through a line of text that sums up the fingers and the mouse.
 */
#include "engine/input/input.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/input/input_feed.h"
#include "engine/input/on_screen_keyboard.h"

namespace engine {
namespace {

using namespace input;

class InputTest : public testing::Test {
protected:
    // The input state is shared by the whole program, so fingers or keys left by one test would
    // show up in the next.
    InputTest() { reset(); }

    /// Begins a frame and describes its fingers and mouse button 0.
    static std::string frame() {
        // Indexed by the value of the phase, so the order must match the enumeration.
        static constexpr const char* phases[] = {"began", "moved", "still", "ended", "cancelled"};
        beginFrame();

        std::string text;
        for (const Touch& touch : Input::touches()) {
            text += fmt::format("{} {} {}, ", touch.fingerId, phases[static_cast<int>(touch.phase)], touch.position.x);
        }
        if (Input::wasMousePressed()) text += "pressed ";
        if (Input::isMouseHeld()) text += "held ";
        if (Input::wasMouseReleased()) text += "released ";
        return text + fmt::format("mouse {}", Input::mousePosition().x);
    }
};

TEST_F(InputTest, FingersAreListedUntilOneFrameAfterTheyLiftAndTheFirstIsTheMouse) {
    fingerDown(70, {1, 0});
    fingerDown(80, {2, 0});
    EXPECT_EQ(frame(), "0 began 1, 1 began 2, pressed held mouse 1");

    // Moves of one finger that arrive in the same frame merge: the position is the last one, 6,
    // and the delta runs from the last frame's 2, giving 4.
    fingerMove(80, {3, 0});
    fingerMove(80, {6, 0});
    EXPECT_EQ(frame(), "0 still 1, 1 moved 6, held mouse 1");
    EXPECT_EQ(Input::touch(1).deltaPosition, Vector2(4, 0));

    fingerUp(70);
    EXPECT_EQ(frame(), "0 ended 1, 1 still 6, released mouse 1");
    // The lifted finger has left the list. The other keeps its number 1 and does not take over the
    // mouse, which stays where it was.
    EXPECT_EQ(frame(), "1 still 6, mouse 1");

    // The new finger gets the freed number 0 but is listed after the finger that was already down.
    fingerDown(90, {9, 0});
    EXPECT_EQ(frame(), "1 still 6, 0 began 9, pressed held mouse 9");
}

TEST_F(InputTest, QuickTapsAreSpreadSoThatNoPressSharesAFrameWithAReleaseNorALiftWithAMove) {
    fingerDown(1, {1, 0});
    fingerMove(1, {2, 0});
    fingerUp(1);
    fingerDown(1, {5, 0});
    fingerUp(1);
    EXPECT_EQ(frame(), "0 began 1, pressed held mouse 1");
    EXPECT_EQ(frame(), "0 moved 2, held mouse 2");
    EXPECT_EQ(frame(), "0 ended 2, released mouse 2");
    EXPECT_EQ(frame(), "0 began 5, pressed held mouse 5");

    // The second tap's lift is still waiting, so this finger begins one frame later, again as
    // number 0.
    fingerDown(2, {7, 0});
    EXPECT_EQ(frame(), "0 ended 5, released mouse 5");
    EXPECT_EQ(frame(), "0 began 7, pressed held mouse 7");
}

TEST_F(InputTest, OnlyTheFirstOfTheFramesThatShareOneReadingIsFresh) {
    std::string seen;
    // The comma makes frame() run first, so isFresh speaks of the frame just begun.
    for (int frames = 0; frames < 2; ++frames) seen += frame(), seen += Input::isFresh() ? " fresh; " : " stale; ";
    // The next three frames share one reading, so just the first is fresh; the fourth has a
    // reading of its own.
    shareSample(3);
    fingerDown(1, {4, 0});
    for (int frames = 0; frames < 4; ++frames) {
        beginFrame();
        seen += Input::isFresh() ? "fresh " : "stale ";
    }
    EXPECT_EQ(seen, "mouse 0 fresh; mouse 0 fresh; fresh stale stale fresh ");
}

TEST_F(InputTest, TheMovesOfOneReadingAreSpreadOverTheFramesThatShareItAndTheLiftComesAfterTheLast) {
    // A starved window reads a whole swipe at once and runs five frames on it: all of its moves in one frame made a
    // swipe five times as fast, and the lift beside them left no frame of dragging at all.
    fingerDown(1, {0, 0});
    fingerDown(2, {100, 0});
    // The landing takes the first of the five frames, which leaves six moves for four. The earlier
    // frames take the larger shares, 2, 2, 1 and 1, so the finger reaches 20, 40, 50 and 60, and
    // the lift waits for a sixth frame.
    for (int k = 1; k <= 6; ++k) fingerMove(1, {10.0f * static_cast<float>(k), 0});
    fingerMove(2, {101, 0});
    fingerUp(1);
    shareSample(5);
    std::vector<std::string> seen;
    for (int frames = 0; frames < 6; ++frames) seen.push_back(frame());
    EXPECT_THAT(seen, testing::ElementsAre(
                          "0 began 0, 1 began 100, pressed held mouse 0", "0 moved 20, 1 moved 101, held mouse 20",
                          "0 moved 40, 1 still 101, held mouse 40", "0 moved 50, 1 still 101, held mouse 50",
                          "0 moved 60, 1 still 101, held mouse 60", "0 ended 60, 1 still 101, released mouse 60"));
    EXPECT_EQ(Input::touch(0).deltaPosition, Vector2::zero());
}

TEST_F(InputTest, LosingFocusCancelsFingersAndKeysEvenThoseNotYetSeen) {
    fingerDown(1, {1, 0});
    keyDown(KeyCode::Space);
    frame();
    // No frame has shown this finger yet. It still begins before it is cancelled a frame later, so
    // a game never sees an end without a beginning.
    fingerDown(2, {2, 0});
    cancelAll();

    EXPECT_EQ(frame(), "0 cancelled 1, 1 began 2, released mouse 1");
    EXPECT_TRUE(Input::wasMouseCancelled());
    EXPECT_TRUE(Input::wasKeyReleased(KeyCode::Space));
    EXPECT_EQ(frame(), "1 cancelled 2, mouse 1");

    // Events that arrive late for a cancelled finger are dropped, so the mouse stays at 1 and
    // nothing is released twice.
    fingerMove(1, {8, 0});
    fingerUp(1);
    EXPECT_EQ(frame(), "mouse 1");
}

TEST_F(InputTest, AKeyTapTakesTwoFramesAndAGamepadButtonCountsForAnyGamepad) {
    // Button 3 of the second gamepad also counts as button 3 of any gamepad, but not as that of
    // the first.
    keyDown(KeyCode::Joystick2Button0 + 3);
    keyUp(KeyCode::Joystick2Button0 + 3);

    beginFrame();
    EXPECT_TRUE(Input::wasKeyPressed(KeyCode::JoystickButton0 + 3));
    EXPECT_FALSE(Input::isKeyHeld(KeyCode::Joystick1Button0 + 3));
    beginFrame();
    EXPECT_TRUE(Input::wasKeyReleased(KeyCode::Joystick2Button0 + 3));
    beginFrame();
    EXPECT_FALSE(Input::wasKeyReleased(KeyCode::Joystick2Button0 + 3));
    // A code outside the known keys reads as not held.
    EXPECT_FALSE(Input::isKeyHeld(static_cast<KeyCode>(9999)));
}

TEST_F(InputTest, AxesAreReadByName) {
    setGamepads({{"Pad", {0.05f, -0.7f}}});
    moveMouse({30, 0});
    scroll(2);
    beginFrame();

    // Mouse travel is scaled by a tenth, so 30 becomes 3. It lasts one frame, as scrolling does.
    EXPECT_FLOAT_EQ(Input::axis("MouseX"), 3);
    EXPECT_EQ(Input::axis("MouseScroll"), 2);
    EXPECT_EQ(Input::rawAxis("Gamepad1Axis1"), 0.05f);
    // A small tilt counts as none unless the raw axis is read, while a larger one passes unscaled.
    EXPECT_EQ(Input::axis("Gamepad1Axis1"), 0);
    EXPECT_EQ(Input::axis("Gamepad1Axis2"), -0.7f);
    // A valid name for a gamepad that is not connected reads 0; a number past the last name
    // throws.
    EXPECT_EQ(Input::axis("Gamepad11Axis10"), 0);
    EXPECT_THROW(Input::axis("Gamepad12Axis1"), std::invalid_argument);
    EXPECT_EQ(Input::acceleration(), Vector3::down());

    beginFrame();
    EXPECT_EQ(Input::axis("MouseX"), 0);
    EXPECT_EQ(Input::axis("MouseScroll"), 0);
}

TEST_F(InputTest, KeyNamesGoBothWays) {
    // Codes are fixed numbers. Gamepad buttons start at 330 in blocks of twenty, the first for any
    // gamepad, so button 19 of the fourth is 330 + 4 * 20 + 19 = 429.
    const std::pair<int, const char*> keys[] = {
        {119, "W"}, {273, "UpArrow"}, {326, "Mouse3"}, {335, "JoystickButton5"}, {429, "Joystick4Button19"}};
    for (const auto& [code, name] : keys) {
        EXPECT_EQ(keyName(static_cast<KeyCode>(code)), name);
        EXPECT_EQ(parseKeyName(name), static_cast<KeyCode>(code));
    }
    // Case does not matter, but the name must be complete.
    EXPECT_EQ(parseKeyName("escape"), KeyCode::Escape);
    EXPECT_EQ(parseKeyName("Esc"), std::nullopt);
}

TEST_F(InputTest, TheOnScreenKeyboardEditsItsTextUntilReturn) {
    const auto keyboard = OnScreenKeyboard::open("a");
    // The backspace must remove the whole letter before it, which takes two bytes in UTF-8;
    // removing one byte would leave a broken character.
    typeText("bå\bc");
    beginFrame();
    EXPECT_EQ(keyboard->text(), "abc");
    EXPECT_TRUE(OnScreenKeyboard::isVisible());

    typeText("\nd");
    beginFrame();
    // Return closes the keyboard and keeps the d out of its text, while typedText still reports
    // all that was typed in this frame.
    EXPECT_EQ(Input::typedText(), "\nd");
    EXPECT_EQ(keyboard->text(), "abc");
    EXPECT_TRUE(keyboard->isDone());
    EXPECT_FALSE(OnScreenKeyboard::isVisible());
}

}  // namespace
}  // namespace engine
