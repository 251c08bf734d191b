#pragma once

// The scene as a whole. Including this gives all that an ordinary component needs.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {

/// The one running scene.
class Scene {
public:
    /// Replaces the scene by "scenes/<name>" at the frame's end. Of several requests in a frame the last holds.
    static void load(std::string_view name);
    /// Loads by place in the list of scenes: the first scene, then the others by name.
    static void load(int index);
    static bool exists(std::string_view name);
    /// Reads the files of a scene on a thread, ahead of a `load` of it that is to come (`Resources::prepare`).
    static void prepare(std::string_view name);
    /// The running scene's name; empty before the first load.
    static const std::string& name();
    /// The name of the scene that was loaded first, where the app begins; empty before the first load.
    static const std::string& first();
    /// Whether a load waits for the frame's end.
    static bool loadPending();

    /// The objects without a parent, oldest first.
    static std::vector<Handle<SceneObject>> roots();
    /// The first active object of that name, or whose path ends so ("menu/back"); a leading '/' starts at the roots.
    static Handle<SceneObject> find(std::string_view nameOrPath);
    /// The active objects with that tag.
    static std::vector<Handle<SceneObject>> findWithTag(std::string_view tag);

    /// The components of a class or interface on all active objects, in hierarchy order.
    template <class T>
    static std::vector<Handle<T>> findComponents(bool includeInactive = false) {
        return SceneObject::handlesTo<T>(allComponents(includeInactive));
    }
    template <class T>
    static Handle<T> findComponent(bool includeInactive = false) {
        const auto all = findComponents<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

private:
    friend class Frame;

    /// The requested scene's name, which is now the running one's; empty without a request.
    static std::string takeRequest();
    static void forget();
    static std::vector<Component*> allComponents(bool includeInactive);
};

/// Where a copy is put before it wakes. What is left out is taken from the original's local pose.
struct Placement {
    Handle<Transform> parent = {};
    std::optional<Vector3> position = {};  ///< In world space.
    std::optional<Quaternion> rotation = {};
};

namespace detail {
Object* instantiate(Object& original, const Placement& placement);
}

/// Copies the declared fields of a template, a part of one, a live object or a data asset. Given a component, it
/// copies the component's object and answers with the component's twin. The copy wakes inside the call.
template <class T>
Handle<T> instantiate(const Handle<T>& original, const Placement& placement = {}) {
    return dynamic_cast<T*>(detail::instantiate(dynamic_cast<Object&>(*original), placement));
}

template <class T>
Handle<T> instantiate(const Handle<T>& original, const Vector3& position, const Quaternion& rotation = {}) {
    return instantiate(original, Placement{.position = position, .rotation = rotation});
}

}  // namespace engine
