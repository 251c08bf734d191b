#include "quern/core/smoothing_filter.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

#include "quern/core/array_extensions.h"
#include "quern/core/mathr.h"

namespace quern {
namespace {

/// Ranks the extremes of the history. A value that enters the low list is not offered to the high list.
void collectOutliers(std::span<const float> history, std::span<float> lowest, std::span<float> highest) {
    std::ranges::fill(lowest, std::numeric_limits<float>::max());
    std::ranges::fill(highest, std::numeric_limits<float>::lowest());

    const int count = static_cast<int>(lowest.size());
    for (const float value : history) {
        for (int rank = 0; rank < count; ++rank) {
            if (value < lowest[rank]) {
                arrayExtensions::insert(lowest, value, rank, count);
                break;
            }
            if (value > highest[rank]) {
                arrayExtensions::insert(highest, value, rank, count);
                break;
            }
        }
    }
}

std::optional<float> meanBetween(std::span<const float> history, float low, float high) {
    float sum = 0;
    int count = 0;
    for (const float value : history) {
        if (value > low && value < high) {
            sum += value;
            ++count;
        }
    }
    return count > 0 ? std::optional(sum / static_cast<float>(count)) : std::nullopt;
}

}  // namespace

smoothingFilter::smoothingFilter(int historyCount, int outlierSkip)
    : history(historyCount), outliersMinMax(outlierSkip) {}

void smoothingFilter::push(smoothingFilter& filter, float val) {
    push(val, filter._historyPosition, filter.history, filter.outliersMinMax, filter.smoothed, filter.deltaDrift,
         filter.lastStepBlend, filter.driftBlend);
}

void smoothingFilter::push(float val, int& historyPosition, std::span<float> history, std::span<float> outliersMinMax,
                           float& smoothed, float& deltaDrift, float lastStepBlend, float driftBlend) {
    const std::size_t outliers = outliersMinMax.size() / 2;
    if (outliers == 0 || !arrayExtensions::indexInRange(history, historyPosition)) {
        throw std::out_of_range("A smoothing filter needs a position inside its history and room for two outliers.");
    }

    history[historyPosition] = val;
    historyPosition = (historyPosition + 1) % static_cast<int>(history.size());

    const std::span<float> lowest = outliersMinMax.first(outliers);
    const std::span<float> highest = outliersMinMax.subspan(outliers, outliers);
    collectOutliers(history, lowest, highest);

    // Equal deltas leave nothing between the outliers; the new value then stands for them all.
    const float mean = meanBetween(history, lowest.back(), highest.back()).value_or(val);
    const float blended = mathr::lerpClamped(lastStepBlend, mean, smoothed);
    deltaDrift += val - blended;

    const float output = mathr::lerpClamped(driftBlend, blended, deltaDrift);
    deltaDrift -= output - smoothed;
    smoothed = output;
}

}  // namespace quern
