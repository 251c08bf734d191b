#pragma once

#include <memory>

namespace quern {

class clock;

/// The current frame's time values, in seconds. The runtime object writes them; everything that moves reads them.
namespace rtime {

/// The step that stands in until a frame has been measured.
inline constexpr float defaultDelta = 1.0f / 60;

inline std::shared_ptr<clock> globalClock;  ///< Set only while the framework's own clock feeds these values.

inline double unixTime = 0;              ///< Since 1970; fed only by the framework's own clock.
inline double fixedTime = 0;             ///< The sum of the scaled fixed steps.
inline double realTimeSinceStartup = 0;  ///< Ignores the time scale.
inline double timeSinceStartup = 0;      ///< The sum of the scaled deltas.
inline double realDeltaD = 0;            ///< `realDelta` in double precision.

inline float realDelta = defaultDelta;        ///< The last frame's length, ignoring the time scale.
inline float realSmoothDelta = defaultDelta;  ///< `realDelta` with its jitter smoothed out.
inline float delta = defaultDelta;            ///< The last frame's length in game time.
inline float smoothDelta = defaultDelta;      ///< `delta` with its jitter smoothed out.
inline float fixedDelta = defaultDelta;       ///< The length of a fixed step.
inline float scale = 1;                       ///< An extra speed factor; no feed writes it.

inline bool stopped = false;  ///< While set, nothing that steps by these values advances.

inline int frameCount = 0;  ///< Stays 0 until a runtime object has fed a frame.
inline int fixedFrameCount = 0;

}  // namespace rtime
}  // namespace quern
