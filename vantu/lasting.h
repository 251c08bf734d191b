#pragma once

// What the library keeps from one scene to the next.

#include "engine/assets/resources.h"
#include "vantu/engine_types.h"

namespace vantu {

/// The one `State` of the running engine. Unlike a plain static, it starts afresh with the next engine.
template <class State>
State& lasting() {
    struct Holder : engine::Asset {
        State state;
    };
    static Handle<Holder> holder;
    if (!holder) holder = engine::create<Holder>();
    return holder->state;
}

/// A new component on an object of its own, which survives scene loads.
template <class T>
Handle<T> createLasting(std::string_view name) {
    const auto object = SceneObject::create(name);
    object->keepAcrossScenes();
    return object->addComponent<T>();
}

/// The component on a new copy of a template, which survives scene loads.
template <class T>
Handle<T> instantiateLasting(std::string_view path, Vector3 position) {
    const auto copy = engine::instantiate(engine::Resources::load<T>(path), position);
    copy->sceneObject().keepAcrossScenes();
    return copy;
}

}  // namespace vantu
