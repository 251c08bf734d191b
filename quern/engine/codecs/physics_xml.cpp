/*
 * Converts bodies, colliders, character controllers and joints to XML elements and back. Settings
 * go through toXml and fromXml, while the state of a running body goes through save and load. A
 * collider or joint of a special kind first has its shared part read by the overload for its base
 * class, then adds its own settings. The motor, limits and spring of a hinge, and the limits of a
 * character joint, are child elements. Physic materials are referred to by name and found through
 * iAssetLookup::current.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/joint.h"
#include "engine/physics/physic_material.h"
#include "quern/engine/codecs/asset_lookup.h"
#include "quern/engine/codecs/component_xml.h"
#include "quern/engine/codecs/xml_settings.h"

namespace quern::plinthXml {
namespace {

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::CharacterController;
using engine::CharacterJoint;
using engine::Collider;
using engine::HingeJoint;
using engine::Joint;
using engine::JointLimits;
using engine::JointMotor;
using engine::JointSpring;
using engine::Rigidbody;
using engine::SphereCollider;
using engine::SpringJoint;
using xmlSettings::reader;
using xmlSettings::writer;

// Starts the element of a collider with what the kinds share; the caller chains its measures onto
// the result. A collider without a material still gets the attribute, with an empty name.
writer colliderElement(std::string_view name, const Collider& collider) {
    return writer(name).put("Material", collider.material() ? collider.material()->name() : std::string());
}

// Makes a part of a hinge from its element. The value is not filled in here, so the fromXml of T
// must settle every field; those of the joint parts do so by resetting the value first.
template <class T>
T read(const xmlNode& node) {
    T value;
    fromXml(value, node);
    return value;
}

// The values go by position, the limit before the bounciness. An element with only Limit 20 gives
// {20, 0}.
engine::SoftJointLimit readSoftLimit(const xmlNode& node) {
    return {node.tryGetAttributeFloat("Limit", 0), node.tryGetAttributeFloat("Bounciness", 0)};
}

}  // namespace

xmlNode toXml(const Rigidbody& body) {
    return writer("Rigidbody")
        .put("Drag", body.drag())
        .put("AngularDrag", body.angularDrag())
        .put("Mass", body.mass())
        .put("UseGravity", body.useGravity())
        .put("FreezeRotation", body.freezeRotation())
        .put("IsKinematic", body.isKinematic())
        .put("Constraints", body.constraints())
        .put("CollisionDetectionMode", body.collisionDetectionMode())
        .put("Interpolation", body.interpolation());
}

// An element may be partial: one with only Mass 5 changes the mass and leaves the drag and the
// rest alone.
void fromXml(Rigidbody& body, const xmlNode& node) {
    reader(body, node)
        .take("Drag", &Rigidbody::setDrag)
        .take("AngularDrag", &Rigidbody::setAngularDrag)
        .take("Mass", &Rigidbody::setMass)
        .take("UseGravity", &Rigidbody::setUseGravity)
        .take("IsKinematic", &Rigidbody::setKinematic)
        .take("Constraints", &Rigidbody::setConstraints)
        .take("CollisionDetectionMode", &Rigidbody::setCollisionDetectionMode)
        .take("CenterOfMass", &Rigidbody::setCenterOfMass)
        .take("Interpolation", &Rigidbody::setInterpolation);
}

// The element has the same name as the one from toXml, so the name does not tell settings from
// state. The caller has to know whether to pass it to fromXml or load.
xmlNode save(const Rigidbody& body) {
    return writer("Rigidbody")
        .put("DetectCollisions", body.detectCollisions())
        .put("Velocity", body.velocity())
        .put("AngularVelocity", body.angularVelocity());
}

void load(Rigidbody& body, const xmlNode& node) {
    reader(body, node)
        .take("DetectCollisions", &Rigidbody::setDetectCollisions)
        .require("Velocity", &Rigidbody::setVelocity)
        .require("AngularVelocity", &Rigidbody::setAngularVelocity);
}

void fromXml(Collider& collider, const xmlNode& node) {
    // These three are set even when the attributes are missing, so reading an element into a
    // collider in use also undoes an earlier change to them.
    collider.setEnabled(node.tryGetAttributeBool("Enabled", true));
    collider.setTrigger(node.tryGetAttributeBool("IsTrigger", false));
    collider.setContactOffset(node.tryGetAttributeFloat("ContactOffset", 0));

    const xmlAttribute* id = node.tryGetAttribute("Material");
    if (!id || !iAssetLookup::current) return;
    // A name the lookup does not know keeps the present material instead of clearing it.
    if (const auto material = iAssetLookup::current->findPhysicMaterial(id->value())) collider.setMaterial(material);
}

xmlNode toXml(const BoxCollider& collider) {
    return colliderElement("BoxCollider", collider).put("Center", collider.center()).put("Size", collider.size());
}

void fromXml(BoxCollider& collider, const xmlNode& node) {
    // The cast picks the overload for the base class. Without it this function would call itself
    // without end. The other colliders and the joints cast for the same reason.
    fromXml(static_cast<Collider&>(collider), node);
    // The shared part is already applied when a missing measure throws here.
    reader(collider, node).require("Center", &BoxCollider::setCenter).require("Size", &BoxCollider::setSize);
}

xmlNode toXml(const SphereCollider& collider) {
    return colliderElement("SphereCollider", collider)
        .put("Center", collider.center())
        .put("Radius", collider.radius());
}

void fromXml(SphereCollider& collider, const xmlNode& node) {
    fromXml(static_cast<Collider&>(collider), node);
    reader(collider, node).require("Center", &SphereCollider::setCenter).require("Radius", &SphereCollider::setRadius);
}

xmlNode toXml(const CapsuleCollider& collider) {
    return colliderElement("CapsuleCollider", collider)
        .put("Center", collider.center())
        .put("Radius", collider.radius())
        .put("Height", collider.height())
        .put("Direction", collider.direction());
}

// Unlike the same measures of a character controller, these cannot be left out, not even to change
// just one of them.
void fromXml(CapsuleCollider& collider, const xmlNode& node) {
    fromXml(static_cast<Collider&>(collider), node);
    reader(collider, node)
        .require("Center", &CapsuleCollider::setCenter)
        .require("Radius", &CapsuleCollider::setRadius)
        .require("Height", &CapsuleCollider::setHeight)
        .require("Direction", &CapsuleCollider::setDirection);
}

// The mesh itself is neither written here nor set by fromXml; only its convex flag is.
xmlNode toXml(const engine::MeshCollider& collider) {
    return colliderElement("MeshCollider", collider).put("Convex", collider.convex());
}

void fromXml(engine::MeshCollider& collider, const xmlNode& node) {
    fromXml(static_cast<Collider&>(collider), node);
    // A missing attribute turns the flag off rather than keeping it.
    collider.setConvex(node.tryGetAttributeBool("Convex", false));
}

xmlNode toXml(const CharacterController& controller) {
    return writer("CharacterController")
        .put("Center", controller.center())
        .put("Radius", controller.radius())
        .put("Height", controller.height())
        .put("SlopeLimit", controller.slopeLimit())
        .put("StepOffset", controller.stepOffset());
}

// The controller is read on its own, without the shared part of the colliders, so neither its
// material nor its enabled state is touched.
void fromXml(CharacterController& controller, const xmlNode& node) {
    reader(controller, node)
        .take("Center", &CharacterController::setCenter)
        .take("Radius", &CharacterController::setRadius)
        .take("Height", &CharacterController::setHeight)
        .take("SlopeLimit", &CharacterController::setSlopeLimit)
        .take("StepOffset", &CharacterController::setStepOffset);
}

// This is the only state that is read. An element without it changes nothing.
void load(CharacterController& controller, const xmlNode& node) {
    reader(controller, node).take("DetectCollisions", &CharacterController::setDetectCollisions);
}

// Character and spring joints have no overload of their own and end up here through their base
// class, so their own settings are not in the element. The hinge builds on this result.
xmlNode toXml(const Joint& joint) {
    return writer("Joint")
        .put("Axis", joint.axis())
        .put("Anchor", joint.anchor())
        .put("BreakForce", joint.breakForce())
        .put("BreakTorque", joint.breakTorque());
}

void fromXml(Joint& joint, const xmlNode& node) {
    reader(joint, node)
        .take("Axis", &Joint::setAxis)
        .take("Anchor", &Joint::setAnchor)
        .take("BreakForce", &Joint::setBreakForce)
        .take("BreakTorque", &Joint::setBreakTorque);
}

xmlNode toXml(const HingeJoint& joint) {
    xmlNode node = toXml(static_cast<const Joint&>(joint));
    // The base overload has named the element Joint. It is renamed before the hinge adds its own
    // attributes.
    node.name = "HingeJoint";
    // The three parts are written even if their use is switched off, so a motor that is not in use
    // keeps its settings.
    return writer(std::move(node))
        .put("UseMotor", joint.useMotor())
        .put("UseLimits", joint.useLimits())
        .put("UseSpring", joint.useSpring())
        .child(toXml(joint.motor()))
        .child(toXml(joint.limits()))
        .child(toXml(joint.spring()));
}

void fromXml(HingeJoint& joint, const xmlNode& node) {
    fromXml(static_cast<Joint&>(joint), node);
    // Children with other names are skipped, a part without a child stays as it is, and of two
    // children with the same name the later one wins.
    for (const xmlNode& child : node) {
        if (child.name == "Motor") joint.setMotor(read<JointMotor>(child));
        if (child.name == "Limits") joint.setLimits(read<JointLimits>(child));
        if (child.name == "Spring") joint.setSpring(read<JointSpring>(child));
    }
    // The switches are read after the parts, so the element has the last word on them whatever
    // setting a part does.
    reader(joint, node)
        .take("UseMotor", &HingeJoint::setUseMotor)
        .take("UseLimits", &HingeJoint::setUseLimits)
        .take("UseSpring", &HingeJoint::setUseSpring);
}

void fromXml(CharacterJoint& joint, const xmlNode& node) {
    fromXml(static_cast<Joint&>(joint), node);
    reader(joint, node).take("SwingAxis", &CharacterJoint::setSwingAxis);
    // A limit without a child keeps its values. One with a child is replaced whole: Swing1Limit
    // with only Limit 30 also sets its bounciness to 0.
    for (const xmlNode& child : node) {
        if (child.name == "LowTwistLimit") joint.setLowTwistLimit(readSoftLimit(child));
        if (child.name == "HighTwistLimit") joint.setHighTwistLimit(readSoftLimit(child));
        if (child.name == "Swing1Limit") joint.setSwing1Limit(readSoftLimit(child));
        if (child.name == "Swing2Limit") joint.setSwing2Limit(readSoftLimit(child));
    }
}

// Spring is a plain attribute here, whereas in a hinge it is a child element with settings of its
// own.
void fromXml(SpringJoint& joint, const xmlNode& node) {
    fromXml(static_cast<Joint&>(joint), node);
    reader(joint, node)
        .take("Spring", &SpringJoint::setSpring)
        .take("Damper", &SpringJoint::setDamper)
        .take("MinDistance", &SpringJoint::setMinDistance)
        .take("MaxDistance", &SpringJoint::setMaxDistance);
}

xmlNode toXml(const JointMotor& motor) {
    return writer("Motor")
        .put("Force", motor.force)
        .put("FreeSpin", motor.freeSpin)
        .put("TargetVelocity", motor.targetVelocity);
}

void fromXml(JointMotor& motor, const xmlNode& node) {
    // The assignment empties the motor and gives back that same motor for the reader to fill. A
    // motor with force 10 and target velocity 50, read from an element with only Force 20, ends
    // with force 20 and target velocity 0.
    reader(motor = {}, node)
        .take("TargetVelocity", &JointMotor::targetVelocity)
        .take("Force", &JointMotor::force)
        .take("FreeSpin", &JointMotor::freeSpin);
}

xmlNode toXml(const JointLimits& limits) {
    return writer("Limits")
        .put("Min", limits.min)
        .put("Max", limits.max)
        .put("Bounciness", limits.bounciness)
        .put("BounceMinVelocity", limits.bounceMinVelocity);
}

void fromXml(JointLimits& limits, const xmlNode& node) {
    // Emptied first, like the motor: limits of -45 and 45, read from an element with only Max 90,
    // become 0 and 90.
    reader(limits = {}, node)
        .take("Min", &JointLimits::min)
        .take("Max", &JointLimits::max)
        .take("Bounciness", &JointLimits::bounciness)
        .take("BounceMinVelocity", &JointLimits::bounceMinVelocity);
}

// The attributes are found by name, so their order here need not match that in fromXml.
xmlNode toXml(const JointSpring& spring) {
    return writer("Spring")
        .put("Damper", spring.damper)
        .put("Spring", spring.spring)
        .put("TargetPosition", spring.targetPosition);
}

void fromXml(JointSpring& spring, const xmlNode& node) {
    reader(spring = {}, node)
        .take("Spring", &JointSpring::spring)
        .take("Damper", &JointSpring::damper)
        .take("TargetPosition", &JointSpring::targetPosition);
}

}  // namespace quern::plinthXml
