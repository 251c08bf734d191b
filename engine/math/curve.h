#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// What a curve or a clip does outside its time range. A curve holds its end value for all but Loop and PingPong.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

/// Which of a key's weights count.
enum class WeightedMode { Neither, In, Out, Both };

/// One point of a curve. Tangents are slopes; an infinite one makes a step.
struct Keyframe {
    /// The weight that leaves a segment a plain cubic.
    static constexpr float neutralWeight = 1.0f / 3;

    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    float inWeight = neutralWeight;   ///< How far the tangent reaches, as a share of the segment before.
    float outWeight = neutralWeight;  ///< The same for the segment after.
    WeightedMode weightedMode = WeightedMode::Neither;

    bool operator==(const Keyframe&) const = default;
};

/// A value over time, through keys that are kept in time order.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Keyframe> keys);
    explicit Curve(std::vector<Keyframe> keys);

    /// A straight line between two keys.
    static Curve linear(float startTime, float startValue, float endTime, float endValue);
    /// An S between two keys, flat at both ends.
    static Curve easeInOut(float startTime, float startValue, float endTime, float endValue);

    /// The value at a time; 0 for a curve without keys.
    float evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    /// Replaces the keys, sorting them by time.
    void setKeys(std::vector<Keyframe> keys);
    /// Inserts a key and gives its index; -1, with no change, when there is a key at that time.
    int addKey(const Keyframe& key);
    /// Gives every key the slope of the line between its neighbours.
    void smoothTangents();

    bool empty() const { return keys_.empty(); }
    /// The times of the first and the last key; 0 without keys.
    float startTime() const { return empty() ? 0 : keys_.front().time; }
    float endTime() const { return empty() ? 0 : keys_.back().time; }

    bool operator==(const Curve&) const = default;

    WrapMode preWrapMode = WrapMode::ClampForever;   ///< Before the first key.
    WrapMode postWrapMode = WrapMode::ClampForever;  ///< After the last key.

private:
    std::vector<Keyframe> keys_;
};

/// Brings a time into start..end the way a wrap mode says.
float wrapTime(float time, float start, float end, WrapMode mode);

}  // namespace engine
