#pragma once

// The settings of engine components as XML elements. `fromXml` leaves alone what the element does not mention, unless
// a comment says otherwise. A missing required attribute throws, and so does an unknown enumeration name.

#include "quern/core/plinth_xml.h"

namespace engine {
class Animation;
class AudioSource;
class BoxCollider;
class CapsuleCollider;
class CharacterController;
class CharacterJoint;
class Collider;
class HingeJoint;
class Joint;
class Light;
class MeshCollider;
class Rigidbody;
class SphereCollider;
class SpringJoint;
struct JointLimits;
struct JointMotor;
struct JointSpring;
}  // namespace engine

namespace quern::plinthXml {

/// A body's settings.
xmlNode toXml(const engine::Rigidbody& body);
void fromXml(engine::Rigidbody& body, const xmlNode& node);

/// A body's state. Both velocities are required.
xmlNode save(const engine::Rigidbody& body);
void load(engine::Rigidbody& body, const xmlNode& node);

/// What all colliders share. Without the attributes it becomes enabled, solid and without a contact offset.
void fromXml(engine::Collider& collider, const xmlNode& node);

/// Colliders. All measures are required, and a mesh is concave unless the element says otherwise.
xmlNode toXml(const engine::BoxCollider& collider);
xmlNode toXml(const engine::SphereCollider& collider);
xmlNode toXml(const engine::CapsuleCollider& collider);
xmlNode toXml(const engine::MeshCollider& collider);
void fromXml(engine::BoxCollider& collider, const xmlNode& node);
void fromXml(engine::SphereCollider& collider, const xmlNode& node);
void fromXml(engine::CapsuleCollider& collider, const xmlNode& node);
void fromXml(engine::MeshCollider& collider, const xmlNode& node);

/// A character controller's settings, and its state.
xmlNode toXml(const engine::CharacterController& controller);
void fromXml(engine::CharacterController& controller, const xmlNode& node);
void load(engine::CharacterController& controller, const xmlNode& node);

/// Joints. Character and spring joints are written as plain ones.
xmlNode toXml(const engine::Joint& joint);
xmlNode toXml(const engine::HingeJoint& joint);
void fromXml(engine::Joint& joint, const xmlNode& node);
void fromXml(engine::HingeJoint& joint, const xmlNode& node);
void fromXml(engine::CharacterJoint& joint, const xmlNode& node);
void fromXml(engine::SpringJoint& joint, const xmlNode& node);

/// The parts of a hinge. What the element does not mention becomes 0.
xmlNode toXml(const engine::JointMotor& motor);
xmlNode toXml(const engine::JointLimits& limits);
xmlNode toXml(const engine::JointSpring& spring);
void fromXml(engine::JointMotor& motor, const xmlNode& node);
void fromXml(engine::JointLimits& limits, const xmlNode& node);
void fromXml(engine::JointSpring& spring, const xmlNode& node);

/// A light. Its intensity is read but not written.
xmlNode toXml(const engine::Light& light);
void fromXml(engine::Light& light, const xmlNode& node);

/// An animation and its clips, by id. Unknown clips are skipped.
xmlNode toXml(const engine::Animation& animation);
void fromXml(engine::Animation& animation, const xmlNode& node);

/// An audio source and its place in its clip. An unknown clip becomes none.
xmlNode toXml(const engine::AudioSource& source);
void fromXml(engine::AudioSource& source, const xmlNode& node);

}  // namespace quern::plinthXml
