#pragma once

#include <map>
#include <utility>

#include "engine/physics/collider.h"

namespace engine {

/// Compares each step's touching pairs with the last one's, and fires the enter, stay and exit hooks.
class ContactEvents {
public:
    /// Notes a point where two solids touch. The normal and the velocity are as `a` is to be told them.
    void addContact(Collider& a, Collider& b, ContactPoint contact, Vector3 relativeVelocity);

    /// Notes that a solid is inside a trigger.
    void addOverlap(Collider& trigger, Collider& other);

    /// Fires the hooks for what was noted since the last call.
    void fire();

private:
    enum class Stage { Enter, Stay, Exit };

    struct Pair {
        Handle<Collider> a;
        Collision toldToA;
        bool isOverlap = false;
    };

    /// By the two instance ids, which makes the order of the hooks repeatable.
    using Pairs = std::map<std::pair<int, int>, Pair>;

    Pair& pairOf(Collider& a, Collider& b);
    static void tellBoth(const Pair& pair, Stage stage);
    static void tell(const Handle<Collider>& collider, const Collision& collision, bool isOverlap, Stage stage);

    Pairs current_;
    Pairs previous_;
};

}  // namespace engine
