#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/type_builder.h"

namespace engine {

class Collider;
class SceneObject;
class Transform;
struct Collision;

/// A piece of data or behaviour on a scene object. docs/engine.md tells when each hook runs.
class Component : public Object {
public:
    /// The scene object that carries it. Not yet known in the constructor.
    SceneObject& sceneObject() const { return *sceneObject_; }
    Transform& transform() const { return *transform_; }
    /// Its object's name.
    const std::string& name() const override;

    /// The flag gates the hooks and nothing else.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Whether it is enabled on an object that is active in the scene.
    bool isActiveAndEnabled() const;

    /// Runs the routine up to its first wait. It ends when the object is deactivated or the component destroyed.
    RoutineHandle startRoutine(Routine routine, std::string_view routineName = {});
    void stopRoutine(std::string_view routineName);
    void stopAllRoutines();

    /// Calls the declared operation of that name after `delay` scaled seconds, also while disabled or inactive.
    void invoke(std::string_view action, float delay);
    /// Calls `call` instead; the name serves for cancelling.
    void invoke(std::string_view action, float delay, std::function<void()> call);
    void invokeRepeating(std::string_view action, float delay, float interval);
    /// Drops the pending calls of that name, or all of them.
    void cancelInvoke(std::string_view action = {});
    /// Whether a call of that name, or any call, is pending.
    bool isInvoking(std::string_view action = {}) const;

    // The hooks. The engine calls them; an exception is logged and ends only that call.

    /// Once, when the object is first active; also on a disabled component.
    virtual void onWake() {}
    virtual void onEnable() {}
    /// Once, before the first `onFrame`.
    virtual void onFirstFrame() {}
    virtual void onFixedStep() {}
    virtual void onFrame() {}
    virtual void onLateFrame() {}
    virtual void onDisable() {}
    /// Only on a component that has woken.
    virtual void onDestroy() {}

    /// On a camera's object, when the camera has drawn. Frames in which nothing changed are not drawn: a hook that
    /// draws something of its own calls `redraw::mark` for every frame that should show it, and the one after.
    virtual void onAfterRender() {}
    /// The object's renderer came into, or left, the view of all cameras. Also on disabled components.
    virtual void onEnterView() {}
    virtual void onLeaveView() {}

    /// The first finger came down on the object's collider, is still down, was lifted, was lifted over the collider.
    virtual void onColliderPress() {}
    virtual void onColliderDrag() {}
    virtual void onColliderRelease() {}
    virtual void onColliderClick() {}

    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}

    virtual void onAppPause(bool /*paused*/) {}
    virtual void onAppQuit() {}

protected:
    /// The object stopped being active; also on a disabled component.
    virtual void onDeactivated() {}
    void dismantle() override;

private:
    friend class SceneObject;
    friend class HookLists;
    friend class Scheduler;

    /// Fires the wake, enable or disable hook that the flags call for, if any.
    void syncHooks();
    /// Fires the disable and destroy hooks and drops what is scheduled.
    void farewell();

    SceneObject* sceneObject_ = nullptr;
    Transform* transform_ = nullptr;
    int hookIndex_[frameHookCount] = {-1, -1, -1};
    bool enabled_ = true;
    bool woken_ = false;
    bool waking_ = false;
    bool running_ = false;  ///< Between the enable and the disable hook.
    bool started_ = false;
    bool awaitsStart_ = false;
    bool dying_ = false;
    bool hasRoutines_ = false;
};

/// Logs the exception being handled, of whatever type, as an error with the path of the component's object.
void reportException(const Component& component);

/// Runs a call on behalf of a component, so that an exception ends only that call.
template <class Call>
void guarded(const Component& component, Call&& call) {
    try {
        call();
    } catch (...) {
        reportException(component);
    }
}

}  // namespace engine
