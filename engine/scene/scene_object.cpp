/*
 * Builds scene objects, keeps their active state in line with their ancestors, passes calls to
 * components and takes trees apart. A change of activity first walks the tree to update the flags
 * and collect the components concerned, and only then runs hooks. Destruction likewise says
 * farewell to all components of the trees before any object is retired. Hooks may change the scene
 * at any point, so the loops that run them work by index, on a copy or in repeated rounds.
 */
#include "engine/scene/scene_object.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/scene/object_store.h"
#include "engine/scene/redraw.h"
#include "engine/scene/scheduler.h"

namespace engine {

// The transform is a member, not adopted by the store, so its type and back pointers are set by
// hand. It always sits at index 0 of `components_`; loops that start at 1 rely on that to skip it.
SceneObject::SceneObject(std::string_view name, bool isTemplate) : isTemplate_(isTemplate), name_(name) {
    ObjectStore::setType(transform_, typeOf<Transform>());
    transform_.sceneObject_ = this;
    transform_.Component::transform_ = &transform_;
    transform_.woken_ = transform_.started_ = true;
    components_.push_back(&transform_);
}

// Links the object and hands it to the store without running hooks; `create` wakes it afterwards
// with `refreshActive`.
SceneObject& SceneObject::makeDormant(std::string_view name, bool isTemplate, Transform* parent) {
    std::unique_ptr<SceneObject> owned(new SceneObject(name, isTemplate));
    owned->transform_.link(parent);
    return static_cast<SceneObject&>(ObjectStore::adopt(std::move(owned), typeOf<SceneObject>()));
}

Handle<SceneObject> SceneObject::create(std::string_view name, const Handle<Transform>& parent) {
    // A child of a template becomes a template too, and so never turns active.
    SceneObject& object = makeDormant(name, parent && parent->sceneObject().isTemplate(), parent.get());
    object.refreshActive();
    return &object;
}

std::string SceneObject::path() const {
    return transform_.parent_ ? transform_.parent_->sceneObject().path() + '/' + name_ : name_;
}

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer >= Layers::count) throw std::out_of_range(fmt::format("There is no layer {}.", layer));
    redraw::assign(transform_.objectLayer_, layer);
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive();
}

void SceneObject::refreshActive() {
    SceneObject* const self = this;
    refreshActive({&self, 1});
}

void SceneObject::refreshActive(std::span<SceneObject* const> trees) {
    // One list for all nested calls, each of which uses the end: switching objects on and off allocates nothing.
    static std::vector<Component*> changed;
    // A hook that switches another object comes back in here. If the outer call holds entries 0 to
    // 4, the nested one starts at 5 and cuts the list back to 5 when done. The list may be
    // reallocated meanwhile, hence indices in the hook loop.
    const std::size_t first = changed.size();
    for (SceneObject* tree : trees) tree->propagateActive(changed);
    const std::size_t last = changed.size();

    // The few with an order of their own are moved into place; the rest keep the order of the hierarchy.
    const auto earlier = [](Component* a, Component* b) { return a->typeInfo().order < b->typeInfo().order; };
    // An insertion sort of this call's part only. Orders 0, 0, -5 become -5, 0, 0; `upper_bound`
    // puts an entry behind its equals, which keeps hierarchy order among them.
    for (auto at = changed.begin() + first; at != changed.end(); ++at) {
        if (at != changed.begin() + first && earlier(*at, at[-1])) {
            std::rotate(std::upper_bound(changed.begin() + first, at, *at, earlier), at, at + 1);
        }
    }

    for (std::size_t i = first; i < last; ++i) {
        Component& component = *changed[i];
        // An earlier hook may have destroyed this one; its memory stays readable until
        // `freeRetired`.
        if (!component.alive()) continue;
        component.syncHooks();
        // Reads the flag as it is now, since a hook may have switched the object again after it
        // was listed.
        if (!component.sceneObject_->activeInHierarchy_) guarded(component, [&] { component.onDeactivated(); });
    }
    changed.resize(first);
}

void SceneObject::propagateActive(std::vector<Component*>& changed) {
    const Transform* parent = transform_.parent_;
    const bool active = activeSelf_ && !isTemplate_ && (!parent || parent->sceneObject().activeInHierarchy_);
    // Descendants depend on this object only through this flag, so if it stands, nothing below
    // changes either.
    if (active == activeInHierarchy_) return;
    // Must be set before the children are visited, as they read it from their parent.
    activeInHierarchy_ = active;
    // The transform gets no hooks, but routines may have been started on it.
    if (!active) Scheduler::stopRoutines(transform_);
    for (std::size_t i = 1; i < components_.size(); ++i) {
        changed.push_back(components_[i]);
        if (!active) Scheduler::stopRoutines(*components_[i]);
    }
    for (Transform* child : transform_.children_) child->sceneObject().propagateActive(changed);
}

Component& SceneObject::attach(const TypeInfo& type) {
    // Every object has its own transform already, so a second is refused like a class that cannot
    // be created.
    std::unique_ptr<Object> made = type.create && &type != &typeOf<Transform>() ? type.create() : nullptr;
    auto* component = dynamic_cast<Component*>(made.get());
    if (!component) throw std::invalid_argument(type.name + " cannot be added to a scene object.");
    if (!alive()) detail::throwNullReference(typeid(SceneObject*));
    // The back pointers are set before any hook can run. Hooks are left to the caller:
    // `addComponent` follows with `syncHooks`.
    component->sceneObject_ = this;
    component->transform_ = &transform_;
    ObjectStore::adopt(std::move(made), type);
    components_.push_back(component);
    return *component;
}

Handle<Component> SceneObject::addComponent(const TypeInfo& type) {
    Component& component = attach(type);
    component.syncHooks();
    return &component;
}

Component* SceneObject::findComponent(Cast cast) const {
    const auto found = std::ranges::find_if(components_, cast);
    return found == components_.end() ? nullptr : *found;
}

Component* SceneObject::findAbove(Cast cast) const {
    if (Component* own = findComponent(cast)) return own;
    return transform_.parent_ ? transform_.parent_->sceneObject().findAbove(cast) : nullptr;
}

std::vector<Component*> SceneObject::findBelow(Cast cast, bool includeInactive) const {
    std::vector<Component*> found;
    const auto search = [&](const auto& self, const SceneObject& object) -> void {
        std::ranges::copy_if(object.components_, std::back_inserter(found), cast);
        for (const Transform* child : object.transform_.children_) {
            // Tests each child's own switch, not its state in the hierarchy, so a search that
            // starts in an inactive object or a template still finds components.
            if (includeInactive || child->sceneObject().activeSelf_) self(self, child->sceneObject());
        }
    };
    search(search, *this);
    return found;
}

void SceneObject::sendMessage(std::string_view action, const std::any& argument, Receiver receiver) {
    bool taken = false;
    // Disabled components receive messages as well. On an inactive object `notify` calls nobody,
    // so a required message is logged as not taken.
    notify(
        [&](Component& component) {
            const TypeInfo::Action* operation = component.typeInfo().findAction(action);
            if (!operation) return;
            taken = true;
            (*operation)(component, argument);
        },
        true);
    if (!taken && receiver == Receiver::Required)
        logError(fmt::format("{}: nothing takes the message '{}'.", path(), action));
}

void SceneObject::notify(const std::function<void(Component&)>& hook, bool includeDisabled) {
    if (!activeInHierarchy_) return;
    // Works on a copy, because a hook may add components and so move the list. Those added are not
    // called this time.
    for (Component* component : std::vector(components_)) {
        if (component->alive() && (includeDisabled || component->enabled_))
            guarded(*component, [&] { hook(*component); });
    }
}

void SceneObject::collectTree(std::vector<SceneObject*>& objects) {
    objects.push_back(this);
    for (Transform* child : transform_.children_) child->sceneObject().collectTree(objects);
}

void SceneObject::dismantle() {
    SceneObject* const self = this;
    dismantle({&self, 1});
}

void SceneObject::dismantle(std::span<SceneObject* const> trees) {
    std::vector<SceneObject*> objects;
    for (SceneObject* tree : trees) {
        // A tree whose destruction is under way is skipped, so a destroy hook that asks for it
        // again starts nothing.
        if (!tree->dying_) tree->collectTree(objects);
    }
    std::vector<Component*> components;
    for (SceneObject* object : objects) {
        object->dying_ = true;
        // Leaves out the transform, which gets no farewell.
        components.insert(components.end(), object->components_.begin() + 1, object->components_.end());
    }
    // What woke first goes last, so that services outlive their users. All can still reach each other meanwhile.
    std::ranges::stable_sort(components, std::greater(),
                             [](Component* component) { return component->typeInfo().order; });
    // Orders -10, 0, 5 say farewell as 5, 0, -10; equal orders keep parents before children.
    for (Component* component : components) component->farewell();
    for (SceneObject* object : objects) object->retire();
}

void SceneObject::retire() {
    // Children in the list were often retired already through their parent, and are passed over
    // here.
    if (!alive()) return;
    dying_ = true;
    // Hooks may have added children and components since the tree was listed, and the destroy hooks of those may add
    // more: go on until a round adds nothing.
    for (bool added = true; added;) {
        while (!transform_.children_.empty()) transform_.children_.back()->sceneObject().retire();
        added = false;
        // The size is read again at each step, as a farewell may add components. Those that have
        // had theirs are marked as dying and skipped.
        for (std::size_t i = 1; i < components_.size(); ++i) {
            if (components_[i]->dying_) continue;
            components_[i]->farewell();
            added = true;
        }
        added = added || !transform_.children_.empty();
    }
    Scheduler::stopRoutines(transform_);
    for (Component* component : std::exchange(components_, {})) ObjectStore::retire(*component);
    activeInHierarchy_ = false;
    // Leaves the parent's list of children, which the parent's own `retire` waits to see empty.
    transform_.link(nullptr);
    ObjectStore::retire(*this);
}

}  // namespace engine
