/*
 * Collects the collider pairs that touch within a step and turns the difference from the step
 * before into enter, stay and exit hooks for both sides. addContact and addOverlap file each pair
 * in current_; fire compares that map with previous_, tells the two sides through tellBoth and
 * tell, then moves current_ into previous_. Each call of fire therefore closes one step.
 */
#include "engine/physics/contact_events.h"

#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace engine {

void ContactEvents::addContact(Collider& a, Collider& b, ContactPoint contact, Vector3 relativeVelocity) {
    Pair& pair = pairOf(a, b);
    // A pair keeps the order of the call that made it. A later call with the two swapped has its
    // normal and velocity negated, so that they still read as told to pair.a.
    const float side = pair.a == &a ? 1 : -1;
    pair.toldToA.relativeVelocity = relativeVelocity * side;
    pair.toldToA.contacts.push_back({contact.point, contact.normal * side});
}

void ContactEvents::addOverlap(Collider& trigger, Collider& other) {
    pairOf(trigger, other).isOverlap = true;
}

void ContactEvents::fire() {
    for (const auto& [key, pair] : current_) tellBoth(pair, previous_.contains(key) ? Stage::Stay : Stage::Enter);

    for (auto& [key, pair] : previous_) {
        // An exit reports no points, though the last velocity stays.
        pair.toldToA.contacts.clear();
        if (!current_.contains(key)) tellBoth(pair, Stage::Exit);
    }
    previous_ = std::exchange(current_, {});
}

ContactEvents::Pair& ContactEvents::pairOf(Collider& a, Collider& b) {
    // Sorting makes (7, 3) and (3, 7) one key, and try_emplace leaves an entry that is already
    // there untouched.
    const std::pair<int, int> key = std::minmax({a.instanceId(), b.instanceId()});
    return current_.try_emplace(key, Pair{&a, {&b}}).first->second;
}

void ContactEvents::tellBoth(const Pair& pair, Stage stage) {
    Collision toldToB{pair.a, -pair.toldToA.relativeVelocity, pair.toldToA.contacts};
    for (ContactPoint& contact : toldToB.contacts) contact.normal = -contact.normal;

    tell(pair.a, pair.toldToA, pair.isOverlap, stage);
    tell(pair.toldToA.collider, toldToB, pair.isOverlap, stage);
}

void ContactEvents::tell(const Handle<Collider>& collider, const Collision& collision, bool isOverlap, Stage stage) {
    if (!collider || !collision.collider) return;

    static constexpr std::array collisionHooks = {&Component::onCollisionEnter, &Component::onCollisionStay,
                                                  &Component::onCollisionExit};
    static constexpr std::array triggerHooks = {&Component::onTriggerEnter, &Component::onTriggerStay,
                                                &Component::onTriggerExit};
    const auto hook = [&, &other = *collision.collider](Component& component) {
        if (isOverlap) {
            (component.*triggerHooks[static_cast<std::size_t>(stage)])(other);
        } else {
            (component.*collisionHooks[static_cast<std::size_t>(stage)])(collision);
        }
    };

    SceneObject& object = collider->sceneObject();
    // Fetched before any hook runs, so the second notify needn't go through the collider. An
    // object that holds both collider and body is told once.
    const auto body = collider->attachedRigidbody();
    object.notify(hook);
    if (body && &body->sceneObject() != &object) body->sceneObject().notify(hook);
}

}  // namespace engine
