#pragma once

#include <string>

#include "app/game/button_bounce.h"
#include "quern/engine/component_extended.h"
#include "quern/gui/gui_interfaces.h"

namespace quern {
class baseTweener;
class easeAnimator2;
}  // namespace quern

namespace tovemark {

/// Brings a panel in over its dimming fade (animation 0), or takes both away (animation 1). The panel's controls answer
/// only while it is in, so that they catch no taps meant for what shows while it leaves.
void showPanel(quern::baseTweener& fade, quern::easeAnimator2& panel, bool show);

/// A panel over a dimmed screen. While it is open only the controls of "GuiLayer2" answer; a button named
/// "btn_close" closes it. Its own object stays active, and shows nothing by that.
class modalPopup : public quern::componentExtended, public quern::iGuiEventReciever {
public:
    static void describe(engine::TypeBuilder<modalPopup>& type);

    bool isOpen() const { return _open; }
    virtual void close();

    void OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) override;

    engine::Handle<quern::baseTweener> Fade;
    engine::Handle<quern::easeAnimator2> Panel;  ///< Animation 0 brings it in, 1 takes it away.

protected:
    void open();
    /// Any button but the close button, by its lower-case name.
    virtual void onButton(const std::string& /*button*/) {}

private:
    void onFrame() override { _bounce.step(1); }
    void onDisable() override;

    buttonBounce _bounce;
    bool _open = false;
};

}  // namespace tovemark
