/*
 * Finds, adds and removes components by runtime type or type name, and copies a scene object
 * without its children. The searches compare against the engine's type information, so callers can
 * work with types known only at run time. Recursive removal treats an object first and then each
 * of its children.
 */
#include "quern/engine/extensions/component_extensions.h"

#include "engine/platform/application.h"
#include "engine/scene/object_store.h"

namespace quern::plinthExtensions {

using engine::Component;
using engine::Handle;
using engine::SceneObject;

namespace {

bool isInPlay(engine::Object& object) {
    // Only the owning object's state counts here; whether the component itself is enabled is not
    // looked at.
    if (const auto* component = dynamic_cast<Component*>(&object)) return component->sceneObject().activeInHierarchy();
    const auto* sceneObject = dynamic_cast<SceneObject*>(&object);
    // Objects that are neither components nor scene objects have no active state and always pass.
    return !sceneObject || sceneObject->activeInHierarchy();
}

}  // namespace

handles<Component> getComponents(const SceneObject& obj) {
    return {obj.components().begin(), obj.components().end()};
}

Handle<Component> getOrAddComponent(SceneObject& sceneObject, const engine::TypeInfo& type) {
    for (Component* component : sceneObject.components()) {
        // The first match in the object's own order is returned, so nothing is added while one
        // fits.
        if (type.isInstance(*component)) return component;
    }
    return sceneObject.addComponent(type);
}

handles<engine::Object> findObjects(const engine::TypeInfo& type) {
    handles<engine::Object> found;
    const auto consider = [&](engine::Object& object) {
        if (type.isInstance(object) && isInPlay(object)) found.emplace_back(&object);
    };
    for (const engine::ObjectId id : engine::ObjectStore::all()) {
        consider(*id.get());
        if (const auto* sceneObject = dynamic_cast<SceneObject*>(id.get())) consider(sceneObject->transform());
    }
    return found;
}

Handle<SceneObject> instantiateNoChildren(const Handle<SceneObject>& source) {
    const Handle<SceneObject> copy = engine::instantiate(source);
    copy->setName(source->name());
    for (const auto& child : copy->transform().children()) {
        engine::Application::isEditor() ? engine::destroyNow(&child->sceneObject())
                                        : engine::destroy(&child->sceneObject());
    }
    return copy;
}

void removeComponents(SceneObject& source, const std::vector<std::string>& componentNames) {
    // Walks the copy that `getComponents` returns, since destroying a component would change the
    // object's own list during the loop.
    for (const auto& component : getComponents(source)) {
        // The transform stays even when its type is listed.
        if (!component || component == &source.transform()) continue;
        if (std::ranges::count(componentNames, component->typeInfo().name) > 0) engine::destroyNow(component);
    }
}

void removeComponentsRecursive(engine::Transform& transform, const std::vector<std::string>& componentNames) {
    removeComponents(transform.sceneObject(), componentNames);
    for (const auto& child : transform.children()) removeComponentsRecursive(*child, componentNames);
}

}  // namespace quern::plinthExtensions
