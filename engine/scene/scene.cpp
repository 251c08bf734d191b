/*
 * Keeps the names of the first, the running and the requested scene, and answers searches over the
 * living objects. Loading only notes a name here; `takeRequest` later makes it the running one and
 * hands it over. Each search starts from `roots`, which is gathered anew from the object store on
 * every call, so no list has to be kept up to date.
 */
#include "engine/scene/scene.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/platform/log.h"
#include "engine/scene/object_store.h"

namespace engine {

namespace {

constexpr std::string_view sceneFolder = "scenes/";

std::string firstScene;
std::string runningScene;
std::string requestedScene;

/// Walks the active objects depth first until `visit` answers true.
template <class Visit>
bool walkActive(SceneObject& object, const Visit& visit) {
    // An inactive object hides its whole subtree from the walk.
    if (!object.activeInHierarchy()) return false;
    if (visit(object)) return true;
    for (int i = 0; i < object.transform().childCount(); ++i) {
        if (walkActive(object.transform().child(i).sceneObject(), visit)) return true;
    }
    return false;
}

template <class Visit>
void walkActive(const Visit& visit) {
    for (const auto& root : Scene::roots()) {
        if (walkActive(*root, visit)) return;
    }
}

}  // namespace

void Scene::load(std::string_view name) {
    // An unknown name leaves an earlier request of the same frame in place.
    if (!exists(name)) return logError(fmt::format("There is no scene '{}'.", name));
    requestedScene = name;
}

void Scene::load(int index) {
    std::vector<std::string> names;
    for (const std::string& path : Resources::list(sceneFolder)) names.push_back(path.substr(sceneFolder.size()));
    // With "a", "b", "menu" listed and "menu" loaded first, the order becomes "menu", "a", "b", so
    // index 0 is "menu". The stable form keeps the others in their listed order.
    std::ranges::stable_partition(names, [](const std::string& name) { return name == firstScene; });
    if (index < 0 || index >= std::ssize(names)) return logError(fmt::format("There is no scene number {}.", index));
    load(names[index]);
}

void Scene::prepare(std::string_view name) {
    Resources::prepare(fmt::format("{}{}", sceneFolder, name));
}

bool Scene::exists(std::string_view name) {
    return Resources::findFile(fmt::format("{}{}", sceneFolder, name), {".yaml"}).has_value();
}

const std::string& Scene::name() {
    return runningScene;
}

const std::string& Scene::first() {
    return firstScene;
}

bool Scene::loadPending() {
    return !requestedScene.empty();
}

std::string Scene::takeRequest() {
    // Stays empty when there is no request, so a call before the first load does not fix a wrong
    // first scene.
    if (firstScene.empty()) firstScene = requestedScene;
    if (loadPending()) runningScene = requestedScene;
    return std::exchange(requestedScene, {});
}

void Scene::forget() {
    firstScene = runningScene = requestedScene = "";
}

std::vector<Handle<SceneObject>> Scene::roots() {
    std::vector<Handle<SceneObject>> roots;
    for (Object* object : ObjectStore::ofType(typeOf<SceneObject>())) {
        auto* candidate = static_cast<SceneObject*>(object);
        if (!candidate->isTemplate() && !candidate->transform().parent()) roots.emplace_back(candidate);
    }
    // The store gives objects of a type in no particular order.
    std::ranges::sort(roots, {}, [](const auto& root) { return root->instanceId(); });
    return roots;
}

Handle<SceneObject> Scene::find(std::string_view nameOrPath) {
    const std::string ending = fmt::format("/{}", nameOrPath);
    Handle<SceneObject> found;
    walkActive([&](SceneObject& object) {
        // A cheap test before the path is built, since a path ends with its object's name. For
        // "menu/back", an object "ack" gets past it too, but its path then fails against
        // "/menu/back".
        if (!nameOrPath.ends_with(object.name())) return false;
        const std::string path = '/' + object.path();
        if (path == nameOrPath || path.ends_with(ending)) found = &object;
        return static_cast<bool>(found);
    });
    return found;
}

std::vector<Handle<SceneObject>> Scene::findWithTag(std::string_view tag) {
    std::vector<Handle<SceneObject>> found;
    walkActive([&](SceneObject& object) {
        if (object.tag() == tag) found.emplace_back(&object);
        return false;
    });
    return found;
}

std::vector<Component*> Scene::allComponents(bool includeInactive) {
    std::vector<Component*> all;
    for (const auto& root : roots()) {
        // A root has no parent, so its own switch alone decides whether it is active.
        if (!includeInactive && !root->activeSelf()) continue;
        for (const auto& component : root->getComponentsInChildren<Component>(includeInactive))
            all.push_back(component.get());
    }
    return all;
}

}  // namespace engine
