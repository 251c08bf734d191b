#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"

namespace engine {

/// Whether a message that no component takes is an error.
enum class Receiver { Required, Optional };

/// A named node of the scene, or of a template, that carries components.
class SceneObject final : public Object {
public:
    /// Makes an empty, active object in the scene.
    static Handle<SceneObject> create(std::string_view name = "Object", const Handle<Transform>& parent = {});

    const std::string& name() const override { return name_; }
    void setName(std::string_view name) { name_ = name; }
    /// The names from the root down, joined by '/'.
    std::string path() const;
    const std::string& tag() const { return tag_; }
    void setTag(std::string_view tag) { tag_ = tag; }
    int layer() const { return transform_.objectLayer_; }
    /// Throws `std::out_of_range` outside 0..31. Children keep their layers.
    void setLayer(int layer);

    /// Its own flag.
    bool activeSelf() const { return activeSelf_; }
    /// Whether it is in the scene, and it and all its parents are active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    /// Whether it belongs to a template, which gets no hooks and never draws.
    bool isTemplate() const { return isTemplate_; }
    /// Lets a root and all below it outlive scene loads.
    void keepAcrossScenes() { survives_ = true; }
    bool isKeptAcrossScenes() const { return survives_; }

    Transform& transform() const { return transform_; }

    /// Adds a component, which wakes inside the call when the object is active.
    template <class T>
    Handle<T> addComponent() {
        return dynamic_cast<T*>(addComponent(typeOf<T>()).get());
    }
    /// Adds a component and lets `prepare` set its fields before it wakes.
    template <class T, class Prepare>
    Handle<T> addComponent(Prepare&& prepare) {
        Handle<T> component = dynamic_cast<T*>(&attach(typeOf<T>()));
        prepare(*component);
        syncHooks(*component);
        return component;
    }
    Handle<Component> addComponent(const TypeInfo& type);

    /// The first component that is, derives from or implements `T`; none when there is none.
    template <class T>
    Handle<T> getComponent() const {
        return dynamic_cast<T*>(findComponent(detail::castTo<T>));
    }
    template <class T>
    std::vector<Handle<T>> getComponents() const {
        return handlesTo<T>(components_);
    }
    /// Searches the object itself, then its descendants depth first.
    template <class T>
    Handle<T> getComponentInChildren(bool includeInactive = false) const {
        const auto found = findBelow(detail::castTo<T>, includeInactive);
        return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
    }
    template <class T>
    std::vector<Handle<T>> getComponentsInChildren(bool includeInactive = false) const {
        return handlesTo<T>(findBelow(detail::castTo<T>, includeInactive));
    }
    /// Searches the object itself, then its parents.
    template <class T>
    Handle<T> getComponentInParent() const {
        return dynamic_cast<T*>(findAbove(detail::castTo<T>));
    }
    /// The live list in the order added, beginning with the transform. Walk it by index if hooks may run.
    const std::vector<Component*>& components() const { return components_; }

    /// Calls the declared operation of that name on every component that has it. An inactive object takes none.
    void sendMessage(std::string_view action, const std::any& argument = {}, Receiver receiver = Receiver::Required);
    /// Runs `hook` guarded on each component while the object is active, for the engine's services.
    void notify(const std::function<void(Component&)>& hook, bool includeDisabled = false);

    template <class T>
    static std::vector<Handle<T>> handlesTo(const std::vector<Component*>& components) {
        std::vector<Handle<T>> handles;
        for (Component* component : components) {
            if (T* match = dynamic_cast<T*>(component)) handles.emplace_back(match);
        }
        return handles;
    }

protected:
    void dismantle() override;

private:
    friend class Component;
    friend class Frame;
    friend class Transform;
    friend class TreeBuilder;
    using Cast = void* (*)(Object*);

    SceneObject(std::string_view name, bool isTemplate);
    /// A new object that counts as inactive until `refreshActive` is called on it or above it.
    static SceneObject& makeDormant(std::string_view name, bool isTemplate, Transform* parent);

    Component& attach(const TypeInfo& type);
    static void syncHooks(Component& component) { component.syncHooks(); }
    Component* findComponent(Cast cast) const;
    Component* findAbove(Cast cast) const;
    std::vector<Component*> findBelow(Cast cast, bool includeInactive) const;
    /// Brings the activity of these trees up to date with their flags and fires the hooks that follow.
    static void refreshActive(std::span<SceneObject* const> trees);
    void refreshActive();
    void propagateActive(std::vector<Component*>& changed);
    void collectTree(std::vector<SceneObject*>& objects);
    /// Destroys several trees as one: all their hooks run before any of them reads as none.
    static void dismantle(std::span<SceneObject* const> trees);
    void retire();

    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isTemplate_;
    bool survives_ = false;
    bool dying_ = false;
    mutable Transform transform_;
    std::vector<Component*> components_;
    std::string name_;
    std::string tag_;
};

}  // namespace engine
