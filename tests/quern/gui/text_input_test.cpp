/*
 * Types into text fields through the engine's input feed and checks what they show, submit, log
 * and store. A field is shown, given bounds and a receiver, and tapped, since typing reaches it
 * only while it has the focus. The touch variant runs with the platform set to a phone before the
 * field is shown.
 */
#include "quern/gui/text_input.h"

#include "engine/input/input_feed.h"
#include "engine/platform/application.h"
#include "engine/storage/preferences.h"
#include "tests/quern/gui/gui_test.h"

namespace quern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TextInputs : public GuiTest {
protected:
    void showAndTap(const std::string& component) {
        show("- {name: field, " + component + "}");
        field = find<textInput>("field");
        // Bounds and receiver are set before the tap, so that it can land on the field. They also
        // leave (300, 0) outside, which a later test uses to take the focus away.
        field->setBoundsExtend({100, 20});
        field->setEventReciver(hub);
        tap(at(0, 0));
    }

    void type(std::string_view text) {
        engine::input::typeText(text);
        step();
    }

    Handle<textInput> field;
};

TEST_F(TextInputs, TypingShowsAndReturnSubmitsAndStores) {
    showAndTap("textInput: {UseKeepbox: true}");
    // Blank text is not submitted. The field keeps its focus, and the backspaces, one more than
    // there are spaces, empty it.
    type("  \n");
    EXPECT_THAT(takeEvents(), IsEmpty());
    type("\b\b\bAå");
    EXPECT_EQ(field->DisplayText(), "Aå");
    // One backspace removes the whole å, which is two bytes in UTF-8. The c after the return is
    // dropped, though it comes in the same step.
    type("\bb\nc");
    EXPECT_EQ(field->DisplayText(), "Ab");
    EXPECT_THAT(takeEvents(), ElementsAre("submit"));

    showAndTap("textInput: {UseKeepbox: true}");
    EXPECT_EQ(field->Text(), "Ab");
}

TEST_F(TextInputs, ATapElsewhereTakesTheFocus) {
    showAndTap("textInput: {PlaceHolderText: Name}");
    // An empty field hides its placeholder while it has the focus.
    EXPECT_EQ(field->DisplayText(), "");
    tap(at(300, 0));
    type("lost");
    EXPECT_EQ(field->DisplayText(), "Name");
}

TEST_F(TextInputs, APasswordIsNeitherShownLoggedNorStored) {
    engine::Application::environment().isDebugBuild = true;
    showAndTap("textInput: {Password: true, UseKeepbox: true}");
    type("räv\n");
    EXPECT_EQ(field->DisplayText(), "***");
    // This entry shows that submits are logged at all; without it the next check would prove
    // little.
    EXPECT_TRUE(log.hasInfo("field submit"));
    EXPECT_FALSE(log.hasInfo("räv"));
    EXPECT_FALSE(engine::Preferences::hasKey("inputtext"));
}

TEST_F(TextInputs, TheOnScreenKeyboardSubmitsOnceWhenItIsDone) {
    engine::Application::environment().platform = engine::Platform::Android;
    showAndTap("textInputTouch: {}");
    type("Eva");
    EXPECT_EQ(field->DisplayText(), "Eva");
    type("\n");
    // The extra steps give a finished keyboard the chance to submit a second time.
    step(3);
    EXPECT_THAT(takeEvents(), ElementsAre("submit"));
}

TEST_F(TextInputs, ASubmitThatClosesTheKeyboardEndsTheStep) {
    engine::Application::environment().platform = engine::Platform::Ios;
    showAndTap("textInputTouch: {}");
    field->OnTextChanged("Eva\n");
    step(2);
    EXPECT_THAT(takeEvents(), ElementsAre("submit"));
    EXPECT_EQ(field->Text(), "Eva\n");
}

}  // namespace
}  // namespace quern
