#include "quern/core/clock.h"

#include <ctime>

#include "quern/core/mathr.h"

namespace quern {
namespace {

float rateOf(float delta) {
    return delta > 0 ? 1 / delta : 0;
}

std::chrono::seconds localOffset(clock::dateTime moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

clock::clock(bool useUtc) : utc(useUtc), startupTime(now()) {}

clock::dateTime clock::now() const {
    const dateTime moment = std::chrono::system_clock::now();
    return utc ? moment : moment + localOffset(moment);
}

void clock::setTimeScale(float scale) {
    timeScale = scale;
    stopped = mathr::isZero(scale);
}

void clock::frameTick() {
    frameTick(now());
}

void clock::frameTick(dateTime moment) {
    ++frameCount;

    const double sinceStartup = std::chrono::duration<double>(moment - startupTime).count();
    realDeltaD = mathr::min(sinceStartup - realTimeSinceStartup, static_cast<double>(maxDelta));
    realTimeSinceStartup = sinceStartup;
    realDelta = static_cast<float>(realDeltaD);
    smoothingFilter::push(realDeltaSmoothing, realDelta);
    realSmoothDelta = realDeltaSmoothing.smoothed;

    delta = realDelta * timeScale;
    deltaK = rateOf(delta);
    timeSinceStartup += delta;
    smoothingFilter::push(deltaSmoothing, delta);
    smoothDelta = deltaSmoothing.smoothed;
    smoothDeltaK = rateOf(smoothDelta);
}

void clock::fixedFrameTick() {
    ++fixedFrameCount;
    fixedTime += fixedDelta * timeScale;
}

void clock::resetTimers() {
    timeSinceStartup = realTimeSinceStartup = fixedTime = 0;
    realDelta = delta = smoothDelta = rtime::defaultDelta;
    deltaK = smoothDeltaK = defaultRate;
    frameCount = fixedFrameCount = 0;
}

}  // namespace quern
