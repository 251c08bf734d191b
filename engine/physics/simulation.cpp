#include "engine/physics/simulation.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/physics/character_controller.h"
#include "engine/physics/contact_events.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/simulated_body.h"
#include "engine/physics/simulated_joint.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Faster than this, in units a second, a contact slides and has dynamic friction.
constexpr float slidingSpeed = 0.1f;

/// Slower impacts do not bounce, which lets a bouncy body come to rest.
constexpr float leastBounceSpeed = 1;

const PhysicMaterial* materialAt(const btCollisionObjectWrapper& wrapper, int part) {
    const auto* body = btRigidBody::upcast(wrapper.getCollisionObject());
    const Collider* collider = body ? SimulatedBody::colliderAt(*body, part) : nullptr;
    return collider ? collider->material().get() : nullptr;
}

btVector3 velocityAt(const btCollisionObjectWrapper& wrapper, const btVector3& point) {
    const auto* body = btRigidBody::upcast(wrapper.getCollisionObject());
    return body ? body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition()) : btVector3(0, 0, 0);
}

/// Bullet knows one material for each body; ours belong to the colliders.
bool combineMaterials(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int partA,
                      const btCollisionObjectWrapper* b, int, int partB) {
    const btVector3& point = contact.getPositionWorldOnB();
    const btVector3 slip = (velocityAt(*a, point) - velocityAt(*b, point)).cross(contact.m_normalWorldOnB);
    const PhysicMaterial* first = materialAt(*a, partA);
    const PhysicMaterial* second = materialAt(*b, partB);
    contact.m_combinedFriction = PhysicMaterial::frictionBetween(first, second, slip.length() > slidingSpeed);
    contact.m_combinedRestitution = PhysicMaterial::bouncinessBetween(first, second);
    return true;
}

struct OverlapResult : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& contact, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        overlaps |= contact.getDistance() <= 0;
        return 0;
    }

    bool overlaps = false;
};

/// Whether it is on a body or a character. Two colliders that are not never meet.
bool isMobile(const Collider& collider) {
    const auto body = collider.attachedRigidbody();
    return body ? body->detectCollisions() : dynamic_cast<const CharacterController*>(&collider) != nullptr;
}

bool isLoneSolid(const Collider& collider) {
    const auto* character = dynamic_cast<const CharacterController*>(&collider);
    const auto body = collider.attachedRigidbody();
    return !collider.isTrigger() && !(body && body->enabled()) && (!character || character->detectCollisions());
}

int depthOf(const Rigidbody* body) {
    int depth = 0;
    for (auto parent = body->transform().parent(); parent; parent = parent->parent()) ++depth;
    return depth;
}

class BulletSimulation : public Simulation {
public:
    BulletSimulation() {
        gContactAddedCallback = combineMaterials;
        world_.getSolverInfo().m_restitutionVelocityThreshold = leastBounceSpeed;
        world_.setApplySpeculativeContactRestitution(true);
    }

    void step(float seconds) override {
        readBodies(seconds);
        readJoints(seconds);
        world_.stepSimulation(seconds, 0);
        writeBodies();
        for (auto& [id, joint] : joints_) joint.breakIfOverloaded();

        findContacts();
        findOverlaps();
        events_.fire();
    }

private:
    void readBodies(float seconds) {
        std::map<int, Component*> owners;
        for (Rigidbody* body : Rigidbody::allEnabled()) owners[body->instanceId()] = body;
        for (Collider* collider : Collider::allEnabled()) {
            if (isLoneSolid(*collider)) owners[collider->instanceId()] = collider;
        }

        const auto isGone = [&](const auto& entry) { return !owners.contains(entry.first); };
        for (auto& entry : bodies_) {
            if (isGone(entry))
                std::erase_if(joints_, [&](auto& joint) { return joint.second.holds(entry.second.bullet()); });
        }
        bool disturbed = std::erase_if(bodies_, isGone) > 0;

        for (const auto& [id, owner] : owners) {
            disturbed |= bodies_.try_emplace(id, world_, *owner).first->second.readScene(seconds);
        }

        // What slept may have lost its support.
        if (disturbed) {
            for (auto& [id, body] : bodies_) body.wake();
        }
    }

    btRigidBody* twinOf(const Handle<Rigidbody>& body) {
        const auto entry = body ? bodies_.find(body->instanceId()) : bodies_.end();
        return entry == bodies_.end() ? nullptr : &entry->second.bullet();
    }

    void readJoints(float seconds) {
        std::set<int> inUse;
        for (Joint* joint : Joint::allEnabled()) {
            btRigidBody* own = twinOf(joint->sceneObject().getComponent<Rigidbody>());
            btRigidBody* connected = joint->connectedBody() ? twinOf(joint->connectedBody()) : &ground_;
            if (!own || !connected || own == connected) continue;

            const int id = joint->instanceId();
            if (joints_.contains(id) && !joints_.at(id).matches(*own, *connected)) joints_.erase(id);
            joints_.try_emplace(id, world_, *joint, *own, *connected).first->second.readScene(seconds);
            inUse.insert(id);
        }
        std::erase_if(joints_, [&](const auto& entry) { return !inUse.contains(entry.first); });
    }

    /// Parents first, because moving one moves the bodies below it.
    void writeBodies() {
        std::vector<Rigidbody*> bodies = Rigidbody::allEnabled();
        std::ranges::stable_sort(bodies, {}, depthOf);
        for (const Rigidbody* body : bodies) bodies_.at(body->instanceId()).writeScene();
    }

    void findContacts() {
        for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
            for (int j = 0; j < manifold.getNumContacts(); ++j) noteContact(manifold, manifold.getContactPoint(j));
        }
    }

    void noteContact(const btPersistentManifold& manifold, const btManifoldPoint& contact) {
        Collider* a = SimulatedBody::colliderAt(*manifold.getBody0(), contact.m_index0);
        Collider* b = SimulatedBody::colliderAt(*manifold.getBody1(), contact.m_index1);
        if (!a || !b) return;
        if (contact.getDistance() > a->contactOffset() + b->contactOffset() && contact.getAppliedImpulse() <= 0) return;

        const auto velocityOf = [](const btCollisionObject* object) {
            return static_cast<const SimulatedBody*>(object->getUserPointer())->startVelocity();
        };
        events_.addContact(*a, *b, {fromBullet(contact.getPositionWorldOnB()), fromBullet(contact.m_normalWorldOnB)},
                           velocityOf(manifold.getBody1()) - velocityOf(manifold.getBody0()));
    }

    void findOverlaps() {
        for (Collider* trigger : Collider::allEnabled()) {
            if (!trigger->isTrigger()) continue;

            const Bounds area = trigger->bounds();
            for (Collider* other : Collider::allEnabled()) {
                const bool mayMeet =
                    other != trigger && (isMobile(*trigger) || isMobile(*other)) &&
                    (!other->attachedRigidbody() || other->attachedRigidbody() != trigger->attachedRigidbody());
                if (mayMeet && area.intersects(other->bounds()) && overlap(*trigger, *other)) {
                    events_.addOverlap(*trigger, *other);
                }
            }
        }
    }

    bool overlap(const Collider& a, const Collider& b) {
        LooseShape first(a.shape());
        LooseShape second(b.shape());
        OverlapResult result;
        world_.contactPairTest(&first.object(), &second.object(), result);
        return result.overlaps;
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    btRigidBody ground_{0, nullptr, nullptr};  ///< What a joint without a connected body hangs on.

    // By instance id. The joints come last, to be destroyed before their bodies.
    std::map<int, SimulatedBody> bodies_;
    std::map<int, SimulatedJoint> joints_;
    ContactEvents events_;
};

}  // namespace

std::unique_ptr<Simulation> Simulation::create() {
    return std::make_unique<BulletSimulation>();
}

}  // namespace engine
