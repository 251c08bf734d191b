#include "quern/gui/text_input.h"

#include "engine/graphics/text_layout.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "engine/storage/preferences.h"
#include "quern/core/string_tools.h"
#include "quern/core/utf8.h"
#include "quern/engine/extensions/transform_extensions.h"
#include "quern/render/pixel_transformations.h"

namespace quern {

using engine::Application;
using engine::OnScreenKeyboard;
using engine::Preferences;

void textInput::describe(engine::TypeBuilder<textInput>& type) {
    type.base<control>()
        .field("_text", &textInput::_text)
        .field("_displayText", &textInput::_displayText)
        .field("MultiLine", &textInput::MultiLine)
        .field("Password", &textInput::Password)
        .field("AutoClearOnSubmit", &textInput::AutoClearOnSubmit)
        .field("LoseFocusOnSubmit", &textInput::LoseFocusOnSubmit)
        .field("PasswordCharacter", &textInput::PasswordCharacter)
        .field("AutoSubmitOnDone", &textInput::AutoSubmitOnDone)
        .field("PlaceHolderText", &textInput::PlaceHolderText)
        .field("UseKeepbox", &textInput::UseKeepbox)
        .field("KeepboxID", &textInput::KeepboxID);
}

std::string textInput::BuildPasswordString(int len, std::string_view charType) {
    std::string result;
    for (int i = 0; i < len; ++i) result += charType;
    return result;
}

void textInput::OnTextChanged(std::string newText) {
    _text = std::move(newText);
    if (_text.empty() && !_focused) {
        _displayText = PlaceHolderText;
    } else {
        _displayText = Password ? BuildPasswordString(utf8::length(_text), PasswordCharacter) : _text;
    }
}

void textInput::OnSubmit() {
    if (stringTools::isCompleteWhiteSpace(_text)) {
        if (Application::isDebugBuild()) engine::logInfo(name() + " nothing to submit");
        return;
    }

    if (Application::isDebugBuild()) engine::logInfo(name() + " submit" + (Password ? "" : " " + _text));
    if (UseKeepbox) SavePref();
    if (eventReciver()) eventReciver()->OnSubmit(*this);
    if (AutoClearOnSubmit) ClearText();
    if (LoseFocusOnSubmit) deselect();
}

void textInput::LoadPref() {
    OnTextChanged(Preferences::getString(KeepboxID, _text));
}

void textInput::SavePref() const {
    if (!Password) Preferences::setString(KeepboxID, _text);
}

void textInput::ClearPref() const {
    Preferences::deleteKey(KeepboxID);
}

void textInput::select() {
    if (std::exchange(_focused, true)) return;

    lastSelectedControl = this;
    OnTextChanged(_text);
}

void textInput::deselect() {
    if (!std::exchange(_focused, false)) return;

    if (lastSelectedControl == this) lastSelectedControl = nullptr;
    OnTextChanged(_text);
}

void textInput::onInput(worldPointer d) {
    control::onInput(d);
    select();
}

void textInput::onFirstFrame() {
    if (UseKeepbox) LoadPref();
}

void textInput::UpdateInput() {
    if (_focused) UpdateText();
}

void textInput::UpdateText() {
    std::string_view typed = engine::Input::typedText();
    const std::size_t submitAt = MultiLine ? std::string_view::npos : typed.find('\n');

    std::string text = _text;
    for (const char byte : typed.substr(0, submitAt)) {
        if (byte != '\b') {
            text += byte;
        } else if (!text.empty()) {
            text.resize(text.size() - utf8::before(text, text.size()).size);
        }
    }

    if (text != _text) OnTextChanged(text);
    if (submitAt != std::string_view::npos) OnSubmit();
}

void textInputTouch::describe(engine::TypeBuilder<textInputTouch>& type) {
    type.base<textInput>()
        .field("KeyboardType", &textInputTouch::KeyboardType)
        .field("AutoCorrection", &textInputTouch::AutoCorrection)
        .field("Alert", &textInputTouch::Alert)
        .field("HideKeyboardInput", &textInputTouch::HideKeyboardInput)
        .field("FollowKeyboardAnchor", &textInputTouch::FollowKeyboardAnchor);
}

bool textInputTouch::IsTouch() {
    return Application::isMobilePlatform();
}

void textInputTouch::UpdateInput() {
    if (!IsTouch() || Application::isEditor()) return textInput::UpdateInput();
    if (isSelected()) UpdateTextTouch();
}

void textInputTouch::select() {
    if (IsTouch()) {
        OnScreenKeyboard::setHidesInput(HideKeyboardInput);
        _keyboard =
            OnScreenKeyboard::open(Text(), {KeyboardType, AutoCorrection, MultiLine, Password, Alert, PlaceHolderText});
    }
    textInput::select();
}

void textInputTouch::OnSubmit() {
    if (_keyboard && !stringTools::isCompleteWhiteSpace(Text())) std::exchange(_keyboard, nullptr)->setText("");
    textInput::OnSubmit();
}

void textInputTouch::UpdateTextTouch() {
    if (!_keyboard) return;
    if (FollowKeyboardAnchor) followKeyboard();

    if (!OnScreenKeyboard::isVisible() && _keyboard->isDone()) {
        if (!AutoSubmitOnDone) return;
        OnTextChanged(_keyboard->text());
        OnSubmit();
    } else if (Text() != _keyboard->text()) {
        if (Text().ends_with('\n') && !MultiLine) OnSubmit();
        if (_keyboard) OnTextChanged(_keyboard->text());
    }
}

void textInputTouch::followKeyboard() const {
    const Vector2 top{0, OnScreenKeyboard::area().yMax()};
    const Vector2 world =
        pixelTransformations::singleton->getWorldFromScreenAnchor(engine::TextAnchor::LowerCenter, top, layer());
    plinthExtensions::setLocalPositionY(*FollowKeyboardAnchor, world.y);
}

}  // namespace quern
