#pragma once

#include "quern/engine/behaviour.h"

namespace quern {

/// A flat behaviour whose size can be set. It has `position2` and `getBounds2` from `iBehaviour`.
class iObject2D : public virtual iBehaviour {
public:
    /// Width and height in world units.
    virtual Vector2 size2() const = 0;
    virtual void setSize2(Vector2 size) = 0;
    virtual float getWidth() const { return size2().x; }
    virtual float getHeight() const { return size2().y; }

    /// Mirrors it from left to right.
    virtual void flip() = 0;
};

}  // namespace quern
