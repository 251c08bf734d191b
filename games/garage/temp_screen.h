#pragma once

#include <vector>

#include "quern/engine/component_extended.h"
#include "quern/gui/gui_interfaces.h"

namespace tovemark {

/// A chooser that gives way to the panel which is named like the clicked button.
class TempScreen : public quern::componentExtended, public quern::iGuiEventReciever {
public:
    static void describe(engine::TypeBuilder<TempScreen>& type) { type.field("Objects", &TempScreen::Objects); }

    void OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) override;
    /// These two throw.
    void OnSubmit(quern::textInput& sender) override;
    void OnSnap(quern::scrollList& sender) override;

    std::vector<engine::Handle<engine::SceneObject>> Objects;
};

}  // namespace tovemark
