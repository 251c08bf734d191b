#pragma once

// Finding, adding and removing components. All searches include inactive objects, and the forms that take a
// `result` append to it.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace quern::plinthExtensions {

template <class T>
using handles = std::vector<engine::Handle<T>>;

/// All components of the object, in order.
handles<engine::Component> getComponents(const engine::SceneObject& obj);

/// The object's first component that is, derives from or implements `T`.
template <class T>
engine::Handle<T> getInheritedType(const engine::SceneObject& obj) {
    return obj.getComponent<T>();
}

/// The same in the object, then in each child's subtree.
template <class T>
engine::Handle<T> getTypeRecursive(const engine::SceneObject& obj) {
    return obj.getComponentInChildren<T>(true);
}

/// The same in the object, then in its ancestors.
template <class T>
engine::Handle<T> getComponentInParentRecursive(const engine::SceneObject& obj) {
    return obj.getComponentInParent<T>();
}
template <class T>
engine::Handle<T> getInterfaceInParentsRecursive(const engine::SceneObject& obj) {
    return obj.getComponentInParent<T>();
}

/// All of the object's own that are a `T`.
template <class T>
void getComponents(const engine::SceneObject& obj, handles<T>& result) {
    for (engine::Component* component : obj.components()) {
        if (T* match = dynamic_cast<T*>(component)) result.emplace_back(match);
    }
}
template <class T>
handles<T> getComponents(const engine::SceneObject& obj) {
    return obj.getComponents<T>();
}
template <class T>
void getInterfaces(const engine::SceneObject& obj, handles<T>& result) {
    getComponents(obj, result);
}
template <class T>
handles<T> getInterfaces(const engine::SceneObject& obj) {
    return obj.getComponents<T>();
}

/// All in the object and below it, each object before its children.
template <class T>
handles<T> getComponentsRecursive(const engine::SceneObject& obj) {
    return obj.getComponentsInChildren<T>(true);
}
template <class T>
void getComponentsRecursive(const engine::SceneObject& obj, handles<T>& result) {
    std::ranges::move(getComponentsRecursive<T>(obj), std::back_inserter(result));
}
template <class T>
handles<T> getInterfacesRecursive(const engine::SceneObject& obj) {
    return getComponentsRecursive<T>(obj);
}
template <class T>
void getInterfacesRecursive(const engine::SceneObject& obj, handles<T>& result) {
    getComponentsRecursive(obj, result);
}
template <class T>
void getInterfacesInChildrenRecursive(const engine::Transform& t, handles<T>& result) {
    getComponentsRecursive(t.sceneObject(), result);
}
template <class T>
handles<T> getInterfacesInChildren(const engine::SceneObject& obj, bool recursive) {
    return recursive ? getComponentsRecursive<T>(obj) : obj.getComponents<T>();
}

/// The object's component of that class, added when missing.
engine::Handle<engine::Component> getOrAddComponent(engine::SceneObject& sceneObject, const engine::TypeInfo& type);
template <class T>
engine::Handle<T> getOrAddComponent(engine::SceneObject& sceneObject) {
    const engine::Handle<T> found = sceneObject.getComponent<T>();
    return found ? found : sceneObject.addComponent<T>();
}

/// Every active scene object or component, and every loaded asset, of that class.
handles<engine::Object> findObjects(const engine::TypeInfo& type);
/// The same, each as a `T`; throws `std::bad_cast` for one that is not.
template <class T>
handles<T> findObjects(const engine::TypeInfo& type = engine::typeOf<T>()) {
    handles<T> found;
    for (const auto& object : findObjects(type)) found.emplace_back(&dynamic_cast<T&>(*object));
    return found;
}

/// Sorts the entries from `left` to `right`, both included, by the character codes of their names; missing ones last.
template <class T>
void quickSort(handles<T>& list, int left, int right) {
    if (left >= right) return;
    std::sort(&list.at(left), &list.at(right) + 1,
              [](const auto& a, const auto& b) { return a && (!b || a->name() < b->name()); });
}
template <class T>
void sort(handles<T>& list) {
    quickSort(list, 0, static_cast<int>(list.size()) - 1);
}

/// A copy under the source's own name, whose children go at the frame's end (at once in the editor).
engine::Handle<engine::SceneObject> instantiateNoChildren(const engine::Handle<engine::SceneObject>& source);

/// Destroys, at once, the components whose full class name is listed.
void removeComponents(engine::SceneObject& source, const std::vector<std::string>& componentNames);
void removeComponentsRecursive(engine::Transform& transform, const std::vector<std::string>& componentNames);

}  // namespace quern::plinthExtensions
