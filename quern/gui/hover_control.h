#pragma once

#include "quern/audio/audio_reference.h"
#include "quern/gui/control.h"

namespace quern {

/// Knows when the mouse is over it.
class hoverControl : public control, public iGuiHoverable {
public:
    /// The control that the mouse is over.
    static inline Handle<hoverControl> LastHovered;

    static void describe(engine::TypeBuilder<hoverControl>& type);

    bool isOver() const override { return _isOver; }
    void onHover() override;
    void onLeave() override;

    void onFrame() override;

    audioReference HoverSound;
    audioReference LeaveSound;  ///< For derived classes; this one does not play it.

private:
    bool _isOver = false;
};

}  // namespace quern
