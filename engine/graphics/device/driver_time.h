#pragma once

#include <chrono>

namespace engine::device {

/// Counts the time that it lives as the driver's.
class DriverTime {
public:
    ~DriverTime() { seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

    /// The sum since it was last set to 0.
    static inline double seconds = 0;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace engine::device
