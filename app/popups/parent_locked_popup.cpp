/*
 * Keeps children out by asking for four digits that are given in words. `show` draws a code and
 * opens the popup, each key adds a digit to `_entered`, and the first wrong digit or the last
 * right one closes it. `close` then reports whether the entry equals the code, so closing early
 * counts as a failure.
 */
#include "app/popups/parent_locked_popup.h"

#include "engine/graphics/text_mesh.h"
#include "engine/math/random.h"
#include "quern/localization/language_database.h"

namespace tovemark {

namespace {

constexpr std::size_t codeLength = 4;

}  // namespace

void parentLockedPopup::describe(engine::TypeBuilder<parentLockedPopup>& type) {
    type.base<modalPopup>()
        .field("CodeText", &parentLockedPopup::CodeText)
        .field("EnteredText", &parentLockedPopup::EnteredText);
}

void parentLockedPopup::onWake() {
    componentExtended::onWake();
    singleton = this;
}

void parentLockedPopup::show(parentControlUnlocked onDone) {
    singleton->_onDone = std::move(onDone);
    singleton->askNewCode();
    singleton->open();
}

void parentLockedPopup::askNewCode() {
    _code.clear();
    _entered.clear();
    std::string words;
    while (_code.size() < codeLength) {
        const char digit = static_cast<char>('0' + engine::Random::range(1, 10));
        if (_code.find(digit) != std::string::npos) continue;  // Drumming on one key must never open it.
        _code += digit;
        words += (words.empty() ? "" : ", ") + quern::languageDatabase::GetText(std::string("Digit") + digit);
    }
    CodeText->setText(words);
    EnteredText->setText(_entered);
}

void parentLockedPopup::onButton(const std::string& button) {
    _entered += button.back();
    EnteredText->setText(_entered);
    // With the code 4729, "47" is a prefix and the popup waits; "475" is not, and closes it as
    // wrong; "4729" closes it as right.
    if (_entered == _code || !_code.starts_with(_entered)) close();
}

void parentLockedPopup::close() {
    modalPopup::close();
    // The callback is taken out first, so it runs once and may itself call `show`.
    if (const auto onDone = std::exchange(_onDone, nullptr)) onDone(_entered == _code);
}

}  // namespace tovemark
