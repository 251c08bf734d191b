#pragma once

#include <vector>

#include "quern/engine/component_extended.h"

namespace quern {

/// Hears that a timer ran out or a frame was reached.
class iTimeEventReceiver {
public:
    virtual ~iTimeEventReceiver() = default;

    virtual void OnTimerReached(int eventId) = 0;
    virtual void OnTickReached(int eventId) = 0;
};

/// Events that wait for a frame, as three parallel lists.
struct frameTickEventBuffer {
    std::vector<int> Frames;
    std::vector<int> EventIds;
    std::vector<Handle<iTimeEventReceiver>> Receivers;
};

/// Marks the object that tick events belong to. It has no state and no work of its own.
class tickEventManager : public componentExtended {};

}  // namespace quern
