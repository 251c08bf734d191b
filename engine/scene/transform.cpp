/*
 * Keeps an object's pose relative to its parent and works out world values from it on demand.
 * Setters change the local pose and call `invalidate`; `refresh` rebuilds the matrix at the next
 * read. A stale transform has only stale descendants, which lets an invalidation stop at a stale
 * one, so a change of pose or parent must go through `invalidate`. `link` changes the hierarchy
 * alone, while `setParent` adds the checks, the kept world pose and the update of activity.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/scene/redraw.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

/// An axis that a parent has squashed flat keeps `fallback`.
float divideScale(float world, float parent, float fallback) {
    return parent != 0 ? world / parent : fallback;
}

Vector3 divideScale(Vector3 world, Vector3 parent, Vector3 fallback) {
    return {divideScale(world.x, parent.x, fallback.x), divideScale(world.y, parent.y, fallback.y),
            divideScale(world.z, parent.z, fallback.z)};
}

}  // namespace

void Transform::setLocalRotation(const Quaternion& rotation) {
    const Quaternion turn = rotation.normalized();
    if (same(turn, rotation_)) return;
    rotation_ = turn;
    invalidate();
}

void Transform::setLocalScale(const Vector3& scale) {
    if (same(scale, scale_)) return;
    scale_ = scale;
    invalidate();
}

Vector3 Transform::localEulerAngles() const {
    return rotation_.euler();
}

void Transform::setLocalEulerAngles(const Vector3& degrees) {
    // Angles written back as they read change nothing, though the turn made of them anew may round to another.
    if (!same(localEulerAngles(), degrees)) setLocalRotation(Quaternion::fromEuler(degrees));
}

Vector3 Transform::position() const {
    return parent_ ? parent_->transformPoint(position_) : position_;
}

void Transform::setPosition(const Vector3& position) {
    // A place written back as it reads changes nothing, though the way back through a turned parent may round it to
    // another.
    if (parent_ && same(Transform::position(), position)) return;
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * rotation_ : rotation_;
}

void Transform::setRotation(const Quaternion& rotation) {
    // The same for a turn.
    if (parent_ && same(Transform::rotation(), rotation)) return;
    setLocalRotation(parent_ ? parent_->rotation().inverse() * rotation : rotation);
}

Vector3 Transform::eulerAngles() const {
    return rotation().euler();
}

void Transform::setEulerAngles(const Vector3& degrees) {
    if (!same(eulerAngles(), degrees)) setRotation(Quaternion::fromEuler(degrees));
}

Vector3 Transform::worldScale() const {
    return parent_ ? scale(parent_->worldScale(), scale_) : scale_;
}

void Transform::translate(const Vector3& offset, Space space) {
    setPosition(position() + (space == Space::Self ? rotation() * offset : offset));
}

void Transform::rotate(const Vector3& degrees, Space space) {
    const Quaternion turn = Quaternion::fromEuler(degrees);
    // The right-hand factor acts first: `turn` on the right goes about the object's own axes, on
    // the left about the world's.
    space == Space::Self ? setLocalRotation(rotation_ * turn) : setRotation(turn * rotation());
}

void Transform::rotate(const Vector3& axis, float degrees, Space space) {
    const Quaternion turn = Quaternion::angleAxis(degrees, axis);
    space == Space::Self ? setLocalRotation(rotation_ * turn) : setRotation(turn * rotation());
}

void Transform::rotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    // For half a turn about y around the origin, (1, 0, 0) goes to (-1, 0, 0). The object then
    // turns by the same angle, which keeps the same side towards the point.
    setPosition(point + Quaternion::angleAxis(degrees, axis) * (position() - point));
    rotate(axis, degrees, Space::World);
}

void Transform::lookAt(const Vector3& point, const Vector3& up) {
    // From its own place there is no direction to look in, so the turn stays as it is.
    if (point != position()) setRotation(Quaternion::lookRotation(point - position(), up));
}

Vector3 Transform::inverseTransformPoint(const Vector3& world) const {
    // Step by step rather than through an inverse matrix, so that a flat axis does not spoil the other two.
    const Vector3 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
    // Undoes the place, then the turn, then the scale, the reverse of how the matrix applies them.
    // For an unturned root at (1, 0, 0) with scale (2, 1, 0), the point (5, 3, 4) becomes (2, 3,
    // 0).
    return divideScale(rotation_.inverse() * (inParent - position_), scale_, {});
}

void Transform::invalidateTree() {
    if (!unseen_) redraw::mark();
    stale_ = true;
    if (hasChildren_) {
        for (Transform* child : children_) child->invalidate();
    }
}

void Transform::refresh() const {
    world_ = Matrix4::trs(position_, rotation_, scale_);
    // Asking the parent for its matrix brings all ancestors up to date, so none is stale above a
    // fresh transform.
    if (parent_) world_ = parent_->localToWorld() * world_;
    stale_ = unkept_ = false;
    ++version_;
}

void Transform::link(Transform* parent) {
    if (parent_) {
        // From the back: a tree is taken apart last child first.
        auto& siblings = parent_->children_;
        siblings.erase(std::prev(std::find(siblings.rbegin(), siblings.rend(), this).base()));
        parent_->hasChildren_ = !siblings.empty();
    }
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        parent->hasChildren_ = true;
    }
    // The new parent may be stale, and a fresh child below it would miss later invalidations.
    invalidate();
}

void Transform::copyPose(const Transform& other) {
    position_ = other.position_;
    rotation_ = other.rotation_;
    scale_ = other.scale_;
    invalidate();
}

void Transform::setParent(const Handle<Transform>& parent, bool keepWorldPose) {
    if (parent == parent_ || sceneObject().dying_) return;
    // Both checks come before any change, so a throw leaves the tree as it was. `isChildOf` also
    // counts the object itself.
    if (parent && parent->isChildOf(*this)) throw std::invalid_argument("An object cannot be its own ancestor.");
    if (parent && parent->sceneObject().isTemplate() != sceneObject().isTemplate()) {
        throw std::invalid_argument("A template and a scene object cannot share a tree.");
    }
    // Read before `link`, after which they would be worked out from the new parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 fullScale = worldScale();
    link(parent.get());
    if (keepWorldPose) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        // A full scale of 6 below a parent of 3 becomes a local 2.
        setLocalScale(parent ? divideScale(fullScale, parent->worldScale(), scale_) : fullScale);
    }
    // Comes last, since it may fire hooks, which then find the final pose.
    sceneObject().refreshActive();
}

Transform& Transform::root() {
    return parent_ ? parent_->root() : *this;
}

Transform& Transform::child(int index) const {
    // A negative index converts to a huge unsigned one, so `at` throws for it too.
    return *children_.at(index);
}

std::vector<Handle<Transform>> Transform::children() const {
    return {children_.begin(), children_.end()};
}

Handle<Transform> Transform::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : children_) {
        if (child->name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // Names may repeat: with two children called "arm", "arm/hand" is tried in the second when
        // the first has no "hand".
        if (auto found = child->find(path.substr(slash + 1))) return found;
    }
    return {};
}

bool Transform::isChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isChildOf(ancestor));
}

int Transform::siblingIndex() const {
    return parent_ ? static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // Clamped to the list without this one: in [a, b, c], moving a to 5 inserts it at 2 and gives
    // [b, c, a].
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Transform::dismantle() {
    sceneObject().dismantle();
}

}  // namespace engine
