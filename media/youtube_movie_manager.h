#pragma once

#include "quern/engine/component_extended.h"

namespace quern {
class inputPointer2;
}

namespace tovemark {

/// The root of the online video list. The app knows no server for it, so the screen only says so.
class youtubeMovieManager : public quern::componentExtended {
public:
    /// The list takes pointers only through its controls.
    bool AssignPointer(quern::inputPointer2&) { return false; }
};

}  // namespace tovemark
