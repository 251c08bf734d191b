/*
 * Keeps a component's hooks in step with its flags and with the state of its scene object. Changes
 * of state meet in `syncHooks`, which compares what should run with what does run and fires the
 * hooks for the difference. `farewell` uses the same path to disable a dying component before it
 * is destroyed. Routines and delayed calls are handed on to the `Scheduler`.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/platform/log.h"
#include "engine/scene/hook_lists.h"
#include "engine/scene/object_store.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scheduler.h"

namespace engine {

namespace {

std::function<void()> callByName(Component& component, std::string_view name) {
    const TypeInfo::Action* action = component.typeInfo().findAction(name);
    if (!action) {
        throw std::invalid_argument(fmt::format("{} declares no operation '{}'.", component.typeInfo().name, name));
    }
    // The name is looked up before anything is scheduled, so an unknown one throws at the caller
    // and not when the delay is over.
    return [&component, action] { (*action)(component, {}); };
}

}  // namespace

namespace {

/// What can be told of the exception being handled: its message, or else its type.
std::string describeException() {
    // Rethrowing needs an exception in flight, so this may be called only while a catch block is
    // running.
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (const std::string& text) {
        return text;
    } catch (const char* text) {
        return text ? text : "a null string";
    } catch (...) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        if (!type) return "an unknown exception";
        int status = 0;
        // The demangler allocates with `malloc`, hence `std::free` as the deleter.
        const std::unique_ptr<char, void (*)(void*)> readable(
            abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), std::free);
        return fmt::format("a thrown {}", status == 0 && readable ? readable.get() : type->name());
    }
}

}  // namespace

void reportException(const Component& component) {
    logError(fmt::format("{} ({}): {}", component.sceneObject().path(), component.typeInfo().shortName(),
                         describeException()));
}

const std::string& Component::name() const {
    return sceneObject_->name();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before the wake hook only the flag changes; the first sync reads it later.
    if (woken_) syncHooks();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && sceneObject_->activeInHierarchy() && !dying_;
}

void Component::syncHooks() {
    // A `setEnabled` from inside `onWake` ends here. The outer call goes on after the hook and
    // sees the final flag, so disabling itself there means that `onEnable` does not fire.
    if (waking_) return;
    if (!woken_ && !dying_ && sceneObject_->activeInHierarchy()) {
        woken_ = waking_ = true;
        guarded(*this, [this] { onWake(); });
        waking_ = false;
    }
    if (running_ == isActiveAndEnabled()) return;
    // Flipped before the hook runs, so that a component disabling itself in `onEnable` is seen as
    // running and gets its `onDisable`.
    running_ = !running_;
    if (running_) {
        HookLists::join(*this);
        guarded(*this, [this] { onEnable(); });
    } else {
        HookLists::leave(*this);
        guarded(*this, [this] { onDisable(); });
    }
}

void Component::farewell() {
    // Setting the flag first makes `isActiveAndEnabled` false, so the sync below can disable but
    // no longer wake or enable. A second call does nothing.
    if (std::exchange(dying_, true)) return;
    syncHooks();
    if (woken_) guarded(*this, [this] { onDestroy(); });
    Scheduler::stopRoutines(*this);
}

void Component::dismantle() {
    if (dying_) return;
    farewell();
    std::erase(sceneObject_->components_, this);
    ObjectStore::retire(*this);
}

RoutineHandle Component::startRoutine(Routine routine, std::string_view routineName) {
    if (dying_) return {};
    if (sceneObject_->activeInHierarchy()) return Scheduler::start(*this, std::move(routine), routineName);
    logWarning(fmt::format("{} is inactive, so its routine does not start.", sceneObject_->path()));
    return {};
}

void Component::stopRoutine(std::string_view routineName) {
    if (!routineName.empty()) Scheduler::stopRoutines(*this, routineName);
}

void Component::stopAllRoutines() {
    Scheduler::stopRoutines(*this);
}

void Component::invoke(std::string_view action, float delay) {
    invoke(action, delay, callByName(*this, action));
}

void Component::invoke(std::string_view action, float delay, std::function<void()> call) {
    Scheduler::schedule(*this, action, delay, 0, std::move(call));
}

void Component::invokeRepeating(std::string_view action, float delay, float interval) {
    Scheduler::schedule(*this, action, delay, interval, callByName(*this, action));
}

void Component::cancelInvoke(std::string_view action) {
    Scheduler::cancelCalls(*this, action);
}

bool Component::isInvoking(std::string_view action) const {
    return Scheduler::hasCall(*this, action);
}

}  // namespace engine
