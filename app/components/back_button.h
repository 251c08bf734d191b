#pragma once

#include "quern/engine/component_extended.h"

namespace quern {
class iGuiEventReciever;
}

namespace tovemark {

/// Lies on a game's own back button, beside its control. A game may use its enabled flag to take only one press.
class backButton : public quern::componentExtended {
public:
    /// Makes the control report to `receiver`, and pins the button to the corner of that camera's view.
    void wire(const engine::Handle<quern::iGuiEventReciever>& receiver, const engine::Handle<engine::Camera>& camera);
};

}  // namespace tovemark
