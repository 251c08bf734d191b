#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/rect.h"

namespace engine {

enum class KeyboardType { Default, Ascii, NumbersAndPunctuation, Url, NumberPad, PhonePad, NamePhonePad, EmailAddress };

struct KeyboardOptions {
    KeyboardType type = KeyboardType::Default;
    bool autoCorrection = false;
    bool multiLine = false;  ///< Return is text, and does not close the keyboard.
    bool secure = false;
    bool alert = false;
    std::string placeholder;
};

/// One use of the system's keyboard: it edits a text until return or escape. Opening another ends this one.
class OnScreenKeyboard {
public:
    enum class Status { Visible, Done, Cancelled, LostFocus };

    /// Shows the keyboard, for as long as somebody holds the result.
    static std::shared_ptr<OnScreenKeyboard> open(std::string text, KeyboardOptions options = {});

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    const KeyboardOptions& options() const { return options_; }
    Status status() const { return status_; }
    bool isActive() const { return status_ == Status::Visible; }
    bool isDone() const { return status_ == Status::Done; }

    /// Whether any keyboard is showing.
    static bool isVisible();

    /// The screen points that the keyboard covers; empty while it is hidden, or if the system does not tell.
    static Rect area();
    static void setArea(Rect area);

    /// Whether the system should leave out its own text field above the keys.
    static bool hidesInput();
    static void setHidesInput(bool hides);

    /// Hands a frame's typing to the open keyboard.
    static void receive(std::string_view typed, bool escape);

    /// Forgets the open keyboard and the settings.
    static void reset();

private:
    void type(char byte);

    std::string text_;
    KeyboardOptions options_;
    Status status_ = Status::Visible;
};

}  // namespace engine
