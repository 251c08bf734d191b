#pragma once

#include "engine/input/on_screen_keyboard.h"
#include "quern/gui/control.h"

namespace quern {

/// A text field that takes the keyboard focus when it is tapped. Showing `DisplayText` is up to its owner.
class textInput : public control, public iSelectable {
public:
    static void describe(engine::TypeBuilder<textInput>& type);

    /// `charType`, `len` times.
    static std::string BuildPasswordString(int len, std::string_view charType);

    const std::string& Text() const { return _text; }
    /// The text, its password characters or the placeholder.
    const std::string& DisplayText() const { return _displayText; }
    virtual void OnTextChanged(std::string newText);
    void ClearText() { OnTextChanged(""); }
    /// Hands the text to the receiver, unless it is blank.
    virtual void OnSubmit();

    /// The text stored under `KeepboxID`. A password is never stored.
    void LoadPref();
    void SavePref() const;
    void ClearPref() const;

    bool isSelected() const override { return _focused; }
    void select() override;
    void deselect() override;
    void onInput(worldPointer d) override;
    /// Takes in this frame's typing while it has the focus.
    virtual void UpdateInput();

    void onFirstFrame() override;
    void onLateFrame() override { UpdateInput(); }

    bool MultiLine = false;  ///< Return is text, and does not submit.
    bool Password = false;
    bool AutoClearOnSubmit = false;
    bool LoseFocusOnSubmit = false;
    std::string PasswordCharacter = "*";
    bool AutoSubmitOnDone = true;  ///< When the on-screen keyboard closes as done.
    std::string PlaceHolderText;
    bool UseKeepbox = false;  ///< Loads the stored text on the first frame, and stores each submitted one.
    std::string KeepboxID = "inputtext";

protected:
    void UpdateText();

private:
    std::string _text;
    std::string _displayText;
    bool _focused = false;
};

/// The same through the on-screen keyboard, on the platforms that have one.
class textInputTouch : public textInput {
public:
    static void describe(engine::TypeBuilder<textInputTouch>& type);

    static bool IsTouch();

    void UpdateInput() override;
    void select() override;
    void OnSubmit() override;

    engine::KeyboardType KeyboardType = engine::KeyboardType::Default;
    bool AutoCorrection = false;
    bool Alert = false;
    bool HideKeyboardInput = false;
    Handle<engine::Transform> FollowKeyboardAnchor;  ///< Is kept just above the keyboard.

private:
    void UpdateTextTouch();
    void followKeyboard() const;

    std::shared_ptr<engine::OnScreenKeyboard> _keyboard;
};

}  // namespace quern
