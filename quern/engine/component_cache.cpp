/*
 * Answers component lookups from a list of object ids instead of asking the scene object each
 * time. The list fills itself when a lookup finds it empty, and after that it changes only through
 * a rebuild, a replacement or an add made through the cache. Lookups walk it from the front and
 * pass over components that have been destroyed, so the first living match wins.
 */
#include "quern/engine/component_cache.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/log.h"
#include "quern/engine/behaviour.h"

namespace quern {

namespace {

using engine::Component;
using engine::TypeInfo;

// The cast is unchecked, which holds because only ids of components enter the list.
Component* componentOf(engine::ObjectId id) {
    return static_cast<Component*>(id.get());
}

const TypeInfo* resolveType(std::string_view name) {
    const TypeInfo* type = engine::TypeRegistry::instance().find(name);
    if (!type) engine::logWarning(fmt::format("No type found \"{}\".", name));
    return type;
}

template <class Test>
Component* firstOf(const std::vector<engine::ObjectId>& ids, const Test& test) {
    // The `alive` test has to come first, as `test` gets a reference to the object.
    const auto found = std::ranges::find_if(ids, [&](engine::ObjectId id) { return id.alive() && test(*id.get()); });
    return found == ids.end() ? nullptr : componentOf(*found);
}

}  // namespace

void componentCache::describe(engine::TypeBuilder<componentCache>& type) {
    type.named("quern.plinth.componentCache");
}

// The base comes first in the arguments, the reverse of how `derivesFrom` reads.
bool componentCache::inherits(const TypeInfo& baseType, const TypeInfo& type) {
    return type.derivesFrom(baseType);
}

void componentCache::reCache() {
    _components.clear();
    for (const Component* component : sceneObject().components()) _components.push_back(component->objectId());
}

void componentCache::ensureListed() {
    // Only an empty list is refreshed. A component added directly to the scene object may stay
    // unknown until `reCache`.
    if (_components.empty()) reCache();
}

std::vector<Handle<Component>> componentCache::components() {
    ensureListed();
    std::vector<Handle<Component>> handles;
    for (const engine::ObjectId id : _components) handles.emplace_back(componentOf(id));
    return handles;
}

void componentCache::setComponents(const std::vector<Handle<Component>>& components) {
    // After an empty argument the next lookup lists the object's components again.
    _components.clear();
    for (const auto& component : components) _components.push_back(component.objectId());
}

Handle<Component> componentCache::getComponent(int index) {
    ensureListed();
    // A negative index turns into a huge unsigned one, so `at` throws for it as well.
    return componentOf(_components.at(index));
}

// Being const, this can't fill the list, so a caller that needs it filled calls `ensureListed`
// first.
engine::Object* componentCache::firstMatch(void* (*cast)(Object*)) const {
    return firstOf(_components, [cast](Object& component) { return cast(&component); });
}

Handle<Component> componentCache::findComponent(std::string_view componentName) {
    const TypeInfo* type = resolveType(componentName);
    return type ? findComponent(*type) : nullptr;
}

Handle<Component> componentCache::addComponent(std::string_view componentName) {
    const TypeInfo* type = resolveType(componentName);
    return type ? addComponent(*type) : nullptr;
}

Handle<Component> componentCache::findOrAddComponent(std::string_view componentName) {
    const TypeInfo* type = resolveType(componentName);
    return type ? findOrAddComponent(*type) : nullptr;
}

Handle<Component> componentCache::findComponent(const TypeInfo& type) {
    const Handle<Component> found = findOrAddComponent(type);
    return found ? found : addComponent(type);
}

Handle<Component> componentCache::addComponent(const TypeInfo& type) {
    // Has to precede the add. Otherwise an empty list could end up with the new component alone
    // and, no longer being empty, would hide the others.
    ensureListed();
    const Handle<Component> added = sceneObject().addComponent(type);
    // A framework component has listed itself by waking.
    if (std::ranges::find(_components, added.objectId()) == _components.end()) _components.push_back(added.objectId());
    return added;
}

Handle<Component> componentCache::findOrAddComponent(const TypeInfo& type) {
    ensureListed();
    // Comparing addresses accepts the exact class only; a derived class has a `TypeInfo` of its
    // own.
    return firstOf(_components, [&](Object& component) { return &component.typeInfo() == &type; });
}

Handle<Component> componentCache::getComponent(const TypeInfo& componentType) {
    ensureListed();
    return firstOf(_components, [&](Object& component) { return inherits(componentType, component.typeInfo()); });
}

Handle<Component> componentCache::getOrAddComponent(const TypeInfo& componentType) {
    const Handle<Component> found = getComponent(componentType);
    return found ? found : addComponent(componentType);
}

Handle<Component> componentCache::getInterface(const TypeInfo& interfaceType) {
    ensureListed();
    return firstOf(_components, [&](Object& component) { return interfaceType.isInstance(component); });
}

void componentCache::callCacheOnComponents() {
    ensureListed();
    // Goes by index because `cacheComponents` may call `reCache`, which clears and refills the
    // list and would invalidate iterators.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (auto* component = dynamic_cast<iComponent*>(_components[i].get())) component->cacheComponents();
    }
}

void componentCache::callSpawnOnBehaviours() {
    ensureListed();
    // By index again, since `onSpawn` may add components. One appended to the list is reached in
    // this same pass.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (auto* behaviour = dynamic_cast<iBehaviour*>(_components[i].get())) behaviour->onSpawn();
    }
}

}  // namespace quern
