#pragma once

#include <string_view>

#include "app/game/button_bounce.h"
#include "quern/engine/component_extended.h"
#include "quern/gui/gui_interfaces.h"
#include "quern/input/input_pointer2.h"
#include "quern/localization/language_database.h"

namespace tovemark {

inline constexpr std::string_view homeScene = "Home";

/// The one component of a scene that pointers reach first: it offers them to the controls, and bounces the buttons
/// that report to it.
class appScreen : public quern::componentExtended,
                  public quern::iPointerHandler2,
                  public quern::iGuiEventReciever,
                  public quern::ILanguageDependent {
public:
    static void describe(engine::TypeBuilder<appScreen>& type);

    /// Undoes what a game may have left switched off or muted.
    static void restoreAfterGame();

    bool canReceivePointers() const override { return true; }
    bool assignPointer(quern::inputPointer2& pointer) override;
    void releasePointer(quern::inputPointer2&) override {}

    void OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) override;
    /// Texts follow the language by themselves.
    void OnLanguageChanged(quern::SystemLanguageExtended) override {}

    void AnimateButton(const engine::Handle<engine::Transform>& button) { _bounce.start(button); }

    void onWake() override;
    void onFirstFrame() override;
    /// Opens the scene again when the window has changed its shape while it may.
    void onFrame() override;

    float BounceSpeed = 1;

protected:
    /// Whether the screen may take a new shape now: only while nothing covers it and no popup or game is open.
    virtual bool canReshape() const;

private:
    buttonBounce _bounce;
    int _wakeFrame = 0;
};

}  // namespace tovemark
