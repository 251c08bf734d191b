#pragma once

#include "quern/engine/component_extended.h"

namespace quern {

/// The base of in-app editing tools: modifier keys, and shortcuts that a tool may redefine.
class liveEditor : public componentExtended {
public:
    /// Either key of the pair is held.
    static bool isCommandPressed();
    static bool isControlPressed();
    static bool isShiftPressed();
    static bool isAltPressed();
    static bool isCommandControlPressed() { return isCommandPressed() || isControlPressed(); }

    virtual bool additiveSelection() const { return isShiftPressed(); }
    /// True only in the frame in which the shortcut's key went down.
    virtual bool deletePressed() const;
    virtual bool copyPressed() const;
    virtual bool pastePressed() const;
    virtual bool cancelPressed() const;

protected:
    liveEditor() = default;
};

}  // namespace quern
