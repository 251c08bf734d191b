/*
 * Holds one clock for the whole engine, which `advance` moves on by a frame. Scaled time also
 * fills `unsimulated`, from which `nextFixedStep` takes one fixed length at a time; it must be
 * called until it answers false, or `delta` goes on giving the fixed length.
 */
#include "engine/scene/time.h"

#include <algorithm>

namespace engine {

namespace {

constexpr double tolerance = 1e-6;
constexpr float smoothing = 0.2f;

struct Clock {
    float delta = Time::fixedDelta;
    float unscaledDelta = Time::fixedDelta;
    float smoothDelta = Time::fixedDelta;
    float scale = 1;
    double time = 0;
    double unscaledTime = 0;
    double sceneStart = 0;
    double unsimulated = 0;
    int framesBegun = 0;
    bool inFixedStep = false;
} now;

}  // namespace

float Time::delta() {
    return now.inFixedStep ? fixedDelta : now.delta;
}

float Time::unscaledDelta() {
    return now.unscaledDelta;
}

float Time::smoothDelta() {
    return now.smoothDelta;
}

float Time::time() {
    return static_cast<float>(now.time);
}

double Time::preciseTime() {
    return now.time;
}

float Time::unscaledTime() {
    return static_cast<float>(now.unscaledTime);
}

float Time::timeSinceSceneLoad() {
    return static_cast<float>(now.time - now.sceneStart);
}

int Time::frameCount() {
    return std::max(now.framesBegun, 1);
}

float Time::scale() {
    return now.scale;
}

void Time::setScale(float scale) {
    // A negative scale or NaN fails the comparison and stops scaled time.
    now.scale = scale > 0 ? scale : 0;
}

bool Time::reached(double moment) {
    return now.time + tolerance >= moment;
}

void Time::advance(float realDelta) {
    now.unscaledDelta = std::clamp(realDelta, 0.f, maximumDelta);
    now.delta = now.unscaledDelta * now.scale;
    // Goes a fifth of the way to the new length: from 0.02 towards 0.03 gives 0.022.
    now.smoothDelta = now.scale > 0 ? now.smoothDelta + (now.delta - now.smoothDelta) * smoothing : 0;
    now.unscaledTime += now.unscaledDelta;
    now.time += now.delta;
    now.unsimulated += now.delta;
    ++now.framesBegun;
}

int Time::framesBegun() {
    return now.framesBegun;
}

bool Time::nextFixedStep() {
    // With 0.04 saved up, two steps of 1/60 follow and about 0.0067 stays for later frames. The
    // tolerance may take the remainder a hair below 0.
    now.inFixedStep = now.unsimulated + tolerance >= fixedDelta;
    if (now.inFixedStep) now.unsimulated -= fixedDelta;
    return now.inFixedStep;
}

void Time::markSceneLoad() {
    now.sceneStart = now.time;
}

void Time::reset() {
    now = {};
}

}  // namespace engine
