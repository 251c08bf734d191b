#pragma once

#include <span>
#include <vector>

namespace quern {

/// Smooths a stream of frame deltas: a mean without the outliers, steered so that the total time does not drift.
class smoothingFilter {
public:
    /// Averages over `historyCount` values, leaving out `outlierSkip` (at least 2) of them, half at each end.
    smoothingFilter(int historyCount, int outlierSkip);

    /// Feeds one value; the result is the filter's `smoothed`.
    static void push(smoothingFilter& filter, float val);

    /// The same step over state that the caller holds.
    static void push(float val, int& historyPosition, std::span<float> history, std::span<float> outliersMinMax,
                     float& smoothed, float& deltaDrift, float lastStepBlend, float driftBlend);

    std::vector<float> history;         ///< The latest values, as a ring.
    std::vector<float> outliersMinMax;  ///< Working space: the lowest values, then the highest.
    float smoothed = 0;
    float deltaDrift = 0;         ///< What the output still owes the input.
    float lastStepBlend = 0.25f;  ///< The weight of the previous output against the new mean.
    float driftBlend = 0.125f;    ///< The weight of the drift against the blended mean.

private:
    int _historyPosition = 0;
};

}  // namespace quern
