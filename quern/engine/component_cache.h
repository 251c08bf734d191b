#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace quern {

/// Finds the components of one object in a list that is rebuilt only on request.
class iComponentCache {
public:
    virtual ~iComponentCache() = default;

    /// The listed components; those destroyed since read as none.
    virtual std::vector<engine::Handle<engine::Component>> components() = 0;
    /// Throws `std::out_of_range` for a bad index.
    virtual engine::Handle<engine::Component> getComponent(int index) = 0;

    /// The component of exactly the named class. Despite their names, `findComponent` adds a missing one and
    /// `findOrAddComponent` never does. An unknown name warns and gives none.
    virtual engine::Handle<engine::Component> findComponent(std::string_view componentName) = 0;
    virtual engine::Handle<engine::Component> addComponent(std::string_view componentName) = 0;
    virtual engine::Handle<engine::Component> findOrAddComponent(std::string_view componentName) = 0;

    /// The first of that class or one derived from it; only `getInterface` finds by interface.
    virtual engine::Handle<engine::Component> getComponent(const engine::TypeInfo& componentType) = 0;
    virtual engine::Handle<engine::Component> getOrAddComponent(const engine::TypeInfo& componentType) = 0;
    virtual engine::Handle<engine::Component> getInterface(const engine::TypeInfo& interfaceType) = 0;

    /// Lists the object's components anew.
    virtual void reCache() = 0;
    /// Calls `cacheComponents` on every `iComponent`.
    virtual void callCacheOnComponents() = 0;
    /// Calls `onSpawn` on every `iBehaviour`.
    virtual void callSpawnOnBehaviours() = 0;
};

/// The component that holds the list. Framework components add one to their object when they wake.
class componentCache final : public engine::Component, public iComponentCache {
public:
    static void describe(engine::TypeBuilder<componentCache>& type);

    /// Whether `type` is `baseType` or has it among its declared bases.
    static bool inherits(const engine::TypeInfo& baseType, const engine::TypeInfo& type);

    std::vector<engine::Handle<Component>> components() override;
    void setComponents(const std::vector<engine::Handle<Component>>& components);
    engine::Handle<Component> getComponent(int index) override;

    engine::Handle<Component> findComponent(std::string_view componentName) override;
    engine::Handle<Component> addComponent(std::string_view componentName) override;
    engine::Handle<Component> findOrAddComponent(std::string_view componentName) override;
    engine::Handle<Component> findComponent(const engine::TypeInfo& type);
    engine::Handle<Component> addComponent(const engine::TypeInfo& type);
    engine::Handle<Component> findOrAddComponent(const engine::TypeInfo& type);

    engine::Handle<Component> getComponent(const engine::TypeInfo& componentType) override;
    engine::Handle<Component> getOrAddComponent(const engine::TypeInfo& componentType) override;
    engine::Handle<Component> getInterface(const engine::TypeInfo& interfaceType) override;

    /// The first that is, derives from or implements `T`.
    template <class T>
    engine::Handle<T> getComponent() {
        ensureListed();
        return betCachedComponent<T>();
    }
    template <class T>
    engine::Handle<T> getInterface() {
        return getComponent<T>();
    }
    /// The same, in the list as it stands.
    template <class T>
    engine::Handle<T> betCachedComponent() const {
        return dynamic_cast<T*>(firstMatch(engine::detail::castTo<T>));
    }
    template <class T>
    engine::Handle<T> addComponent() {
        return addComponent(engine::typeOf<T>()).template as<T>();
    }
    template <class T>
    engine::Handle<T> getOrAddComponent() {
        const engine::Handle<T> found = getComponent<T>();
        return found ? found : addComponent<T>();
    }
    /// Appends all that are a `T`.
    template <class T>
    void getInterfaces(std::vector<engine::Handle<T>>& list) {
        for (const auto& component : components()) {
            if (auto match = component.template as<T>()) list.push_back(match);
        }
    }

    void reCache() override;
    void callCacheOnComponents() override;
    void callSpawnOnBehaviours() override;

private:
    void onWake() override { reCache(); }
    void ensureListed();
    Object* firstMatch(void* (*cast)(Object*)) const;

    std::vector<engine::ObjectId> _components;  ///< Not handles: they would keep a cached template from being swept.
};

}  // namespace quern
