/*
 * Evaluates a curve through keys by wrapping the time into their range, finding the two keys
 * around it and blending between them with a cubic Bezier. The search relies on the keys being in
 * time order, which both ways of putting keys in preserve. A segment is shaped by the out side of
 * its first key and the in side of its second.
 */
#include "engine/math/curve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/scalar.h"

namespace engine {
namespace {

float bezier(float a, float b, float c, float d, float t) {
    const float s = 1 - t;
    return s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d;
}

float weightOf(const Keyframe& key, WeightedMode side) {
    // A weight that is switched off counts as neutral, whatever number the key stores.
    if (key.weightedMode != side && key.weightedMode != WeightedMode::Both) return Keyframe::neutralWeight;
    return clamp01(side == WeightedMode::In ? key.inWeight : key.outWeight);
}

/// The parameter at which a segment has used a share of its time. Weights in 0..1 keep time rising.
float parameterAt(float share, float outWeight, float inWeight) {
    // With both weights at a third, the time control points are 0, 1/3, 2/3 and 1, and the Bezier
    // gives back its own parameter, so no search is needed.
    if (share == 0 || (outWeight == Keyframe::neutralWeight && inWeight == Keyframe::neutralWeight)) return share;

    constexpr int halvings = 24;
    float low = 0;
    float high = 1;
    for (int i = 0; i < halvings; ++i) {
        // Time rises with the parameter, so halving closes in on the share: the low end moves up
        // while the middle falls short, otherwise the high end moves down.
        const float middle = (low + high) / 2;
        (bezier(0, outWeight, 1 - inWeight, 1, middle) < share ? low : high) = middle;
    }
    return (low + high) / 2;
}

float evaluateSegment(const Keyframe& from, const Keyframe& to, float time) {
    // A step holds the first key's value right up to the next key.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;

    const float duration = to.time - from.time;
    const float outWeight = weightOf(from, WeightedMode::Out);
    const float inWeight = weightOf(to, WeightedMode::In);
    const float rise = to.value - from.value;
    const float t = parameterAt((time - from.time) / duration, outWeight, inWeight);
    // The inner control values lie along the tangents. From (0, 0) to (2, 4) with both slopes 2
    // and neutral weights they are 4/3 and 8/3, which makes a straight line.
    return from.value +
           bezier(0, from.outTangent * outWeight * duration, rise - to.inTangent * inWeight * duration, rise, t);
}

float slopeBetween(const Keyframe& a, const Keyframe& b) {
    // Also covers a key compared with itself, as in a curve of one key, where the division would
    // be 0 / 0.
    return a.time == b.time ? 0 : (b.value - a.value) / (b.time - a.time);
}

}  // namespace

Curve::Curve(std::initializer_list<Keyframe> keys) {
    setKeys(keys);
}

Curve::Curve(std::vector<Keyframe> keys) {
    setKeys(std::move(keys));
}

Curve Curve::linear(float startTime, float startValue, float endTime, float endValue) {
    Curve curve = easeInOut(startTime, startValue, endTime, endValue);
    curve.smoothTangents();
    return curve;
}

Curve Curve::easeInOut(float startTime, float startValue, float endTime, float endValue) {
    return {Keyframe{startTime, startValue}, Keyframe{endTime, endValue}};
}

float Curve::evaluate(float time) const {
    if (empty()) return 0;
    if (time < startTime()) time = wrapTime(time, startTime(), endTime(), preWrapMode);
    if (time > endTime()) time = wrapTime(time, startTime(), endTime(), postWrapMode);

    // Finds the first key strictly later than the time, so a segment's duration is above zero even
    // when keys share a time; the last of those keys then counts.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Keyframe::time);
    if (next == keys_.end()) return keys_.back().value;
    if (next == keys_.begin()) return next->value;
    return evaluateSegment(*(next - 1), *next, time);
}

void Curve::setKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    // Stable, so keys at the same time stay in the order given.
    std::ranges::stable_sort(keys_, {}, &Keyframe::time);
}

int Curve::addKey(const Keyframe& key) {
    const auto place = std::ranges::lower_bound(keys_, key.time, {}, &Keyframe::time);
    if (place != keys_.end() && place->time == key.time) return -1;

    const auto index = static_cast<int>(place - keys_.begin());
    keys_.insert(place, key);
    return index;
}

void Curve::smoothTangents() {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        // An end key stands in for its missing neighbour. Times 0, 1, 3 with values 0, 1, 6 get
        // the slopes 1, 2 and 2.5.
        const Keyframe& before = keys_[i == 0 ? 0 : i - 1];
        const Keyframe& after = keys_[std::min(i + 1, keys_.size() - 1)];
        keys_[i].inTangent = keys_[i].outTangent = slopeBetween(before, after);
    }
}

float wrapTime(float time, float start, float end, WrapMode mode) {
    switch (mode) {
        case WrapMode::Loop: return start + repeat(time - start, end - start);
        case WrapMode::PingPong: return start + pingPong(time - start, end - start);
        // Default, Once and ClampForever all hold the nearest end.
        default: return clamp(time, start, end);
    }
}

}  // namespace engine
