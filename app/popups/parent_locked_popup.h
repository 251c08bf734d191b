#pragma once

#include <functional>

#include "app/popups/modal_popup.h"

namespace engine {
class TextMesh;
}

namespace tovemark {

using parentControlUnlocked = std::function<void(bool codeCorrect)>;

/// The grown-up gate: four digits are spelt out in words, to be pressed on keys named "key1" to "key9".
/// The first wrong key closes it, so tapping at random gets nowhere.
class parentLockedPopup : public modalPopup {
public:
    static inline engine::Handle<parentLockedPopup> singleton;

    static void describe(engine::TypeBuilder<parentLockedPopup>& type);

    /// Asks for a new code. `onDone` is told once the gate has closed.
    static void show(parentControlUnlocked onDone);

    void close() override;

    engine::Handle<engine::TextMesh> CodeText;
    engine::Handle<engine::TextMesh> EnteredText;

private:
    void onWake() override;
    void onButton(const std::string& button) override;
    void askNewCode();

    parentControlUnlocked _onDone;
    std::string _code;
    std::string _entered;
};

}  // namespace tovemark
