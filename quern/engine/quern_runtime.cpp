/*
 * Publishes the frame's time values in the rtime globals, taken from the engine's Time or from the
 * shared rtime::globalClock, as UsePlinthTimer decides. create finds or makes the component and
 * initializes it, which restarts the timers. Each frame then refreshes the globals, checks for a
 * second runtime ticking the same clock, and updates the pixel service if that is enabled.
 */
#include "quern/engine/quern_runtime.h"

#include <fmt/format.h>

#include "engine/platform/log.h"
#include "quern/core/clock.h"
#include "quern/engine/camera_manager.h"
#include "quern/engine/extensions/component_extensions.h"
#include "quern/engine/shut_down.h"

namespace quern {

namespace {

using engine::Time;

void feedFromEngine() {
    // Both totals are summed from deltas, so they count from the last resetTimers.
    rtime::realTimeSinceStartup += Time::unscaledDelta();
    rtime::timeSinceStartup += Time::delta();
    rtime::realDeltaD = rtime::realDelta = Time::unscaledDelta();
    // Takes the time scale back out: a smooth delta of 0.01 at scale 0.5 gives 1 / 0.5 * 0.01 =
    // 0.02. A scale of zero would divide by zero, so the unscaled delta stands in.
    rtime::realSmoothDelta = Time::scale() > 0 ? 1 / Time::scale() * Time::smoothDelta() : Time::unscaledDelta();
    rtime::delta = Time::delta();
    rtime::smoothDelta = Time::smoothDelta();
    rtime::frameCount = Time::frameCount();
}

}  // namespace

void quernRuntime::describe(engine::TypeBuilder<quernRuntime>& type) {
    type.alias("QuernRuntime")
        .order(hookOrder)
        .field("UsePixelTransformator", &quernRuntime::UsePixelTransformator)
        .field("UseCameraManager", &quernRuntime::UseCameraManager)
        .field("UseUtcTime", &quernRuntime::UseUtcTime)
        .field("UsePlinthTimer", &quernRuntime::UsePlinthTimer);
}

void quernRuntime::create() {
    // A runtime already in the scene is initialized again, so its timers restart at zero.
    if (const auto existing = engine::Scene::findComponent<quernRuntime>()) return existing->initialize();
    auto host = engine::Scene::find("[Runtime]");
    if (!host) host = engine::Scene::find("[_Runtime_]");
    if (!host) host = engine::SceneObject::create("[Runtime]");
    plinthExtensions::getOrAddComponent<quernRuntime>(*host)->initialize();
}

void quernRuntime::resetTimers() {
    rtime::timeSinceStartup = rtime::realTimeSinceStartup = rtime::fixedTime = 0;
    rtime::realDeltaD = 1.0 / 60;
    rtime::realDelta = rtime::realSmoothDelta = rtime::delta = rtime::smoothDelta = rtime::defaultDelta;
    rtime::frameCount = rtime::fixedFrameCount = 0;
}

void quernRuntime::dispose() {
    rtime::globalClock.reset();
    disposeServices();
}

// A duplicate must not reset the clock and services, because the runtime that stays still uses
// them.
void quernRuntime::disposeUnlessDuplicate() const {
    if (!_isDuplicate) dispose();
}

void quernRuntime::initialize() {
    resetTimers();
    // The frame count has just restarted, so the old tick is no longer comparable; -1 holds off
    // the duplicate check in onFrame.
    _lastTick = -1;
    _isDuplicate = false;
    if (!UsePlinthTimer) rtime::globalClock = std::make_shared<clock>(UseUtcTime);
    if (UseCameraManager) cameraManager::initialize();
    if (UsePixelTransformator) hooksOf(frameworkService::pixels).initialize();
}

clock& quernRuntime::ownClock() const {
    // Covers a clock that dispose has reset, or that initialize did not make.
    if (!rtime::globalClock) rtime::globalClock = std::make_shared<clock>(UseUtcTime);
    return *rtime::globalClock;
}

void quernRuntime::feedFromOwnClock() const {
    clock& source = ownClock();
    // The scale has to be set before the tick for this frame's tick to see it.
    source.setTimeScale(Time::scale());
    source.frameTick();
    rtime::stopped = source.stopped;
    rtime::unixTime = std::chrono::duration<double>(source.now().time_since_epoch()).count();
    rtime::realTimeSinceStartup = source.realTimeSinceStartup;
    rtime::timeSinceStartup = source.timeSinceStartup;
    rtime::realDeltaD = source.realDeltaD;
    rtime::realDelta = source.realDelta;
    rtime::realSmoothDelta = source.realSmoothDelta;
    rtime::delta = source.delta;
    rtime::smoothDelta = source.smoothDelta;
    rtime::frameCount = source.frameCount;
}

void quernRuntime::onFrame() {
    UsePlinthTimer ? feedFromEngine() : feedFromOwnClock();
    // Another runtime's tick shows as a jump: this one last saw 5 and now reads 7, so the count
    // moved by 2 between its own frames. A last tick below 1 skips the check.
    if (_lastTick >= 1 && rtime::frameCount - _lastTick >= 2) {
        engine::logWarning(fmt::format(
            "There appears to be two QuernRuntime objects in the scene, or somebody is tampering with the global clock "
            "(rtime.globalClock)\nRemoving self \"{}\".",
            name()));
        // From here on disposeUnlessDuplicate does nothing for this component.
        _isDuplicate = true;
        setEnabled(false);
        // The one that stays has seen the clock jump too, and must not follow.
        for (const auto& other : engine::Scene::findComponents<quernRuntime>()) other->_lastTick = -1;
    }
    _lastTick = rtime::frameCount;
    if (UsePixelTransformator) hooksOf(frameworkService::pixels).update();
}

void quernRuntime::onFixedStep() {
    if (UsePlinthTimer) return;
    clock& source = ownClock();
    // The clock gets the current step length before it ticks, so a changed fixed delta counts from
    // this step on.
    source.fixedDelta = rtime::fixedDelta = Time::fixedDelta;
    source.fixedFrameTick();
    rtime::fixedTime = source.fixedTime;
    rtime::fixedFrameCount = source.fixedFrameCount;
}

}  // namespace quern
