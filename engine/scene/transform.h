#pragma once

#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/redraw.h"

namespace engine {

enum class Space { Self, World };

/// A scene object's place, turn and size, and its place in the hierarchy. Every scene object has exactly one.
class Transform final : public Component {
public:
    const Vector3& localPosition() const { return position_; }
    void setLocalPosition(const Vector3& position) {
        if (same(position, position_)) return;
        position_ = position;
        invalidate();
    }
    const Quaternion& localRotation() const { return rotation_; }
    void setLocalRotation(const Quaternion& rotation);
    const Vector3& localScale() const { return scale_; }
    void setLocalScale(const Vector3& scale);
    /// Degrees about z, then x, then y; read back in 0..360.
    Vector3 localEulerAngles() const;
    void setLocalEulerAngles(const Vector3& degrees);

    /// The same in world space.
    Vector3 position() const;
    void setPosition(const Vector3& position);
    Quaternion rotation() const;
    void setRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const;
    void setEulerAngles(const Vector3& degrees);
    /// The scale with all parents' scales; approximate below a turned, unevenly scaled parent.
    Vector3 worldScale() const;

    Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
    Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }
    Vector3 forward() const { return rotation() * Vector3{0, 0, 1}; }

    /// Moves along its own axes, or the world's; the distance is in world units.
    void translate(const Vector3& offset, Space space = Space::Self);
    void rotate(const Vector3& degrees, Space space = Space::Self);
    void rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    void rotateAround(const Vector3& point, const Vector3& axis, float degrees);
    /// Turns `forward` to the point.
    void lookAt(const Vector3& point, const Vector3& up = {0, 1, 0});

    const Matrix4& localToWorld() const {
        if (stale_) refresh();
        return world_;
    }
    /// The same, for a walk over many: a root without children is worked out and not kept, since nothing else
    /// depends on it, and the walk then writes none of their matrices.
    Matrix4 currentLocalToWorld() const {
        if (!stale_ || parent_ || hasChildren_) return localToWorld();
        // Two renderers of one object may ask at once, on two threads.
        std::atomic_ref(unkept_).store(true, std::memory_order_relaxed);
        return Matrix4::trs(position_, rotation_, scale_);
    }
    /// Whether `currentLocalToWorld` reads no other transform and keeps no matrix, so that many may be asked at once,
    /// on several threads, while nothing else changes them.
    bool placesOnItsOwn() const { return !stale_ || standsAlone(); }
    Matrix4 worldToLocal() const { return localToWorld().inverse(); }
    Vector3 transformPoint(const Vector3& local) const { return localToWorld().transformPoint(local); }
    Vector3 inverseTransformPoint(const Vector3& world) const;
    Vector3 transformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 inverseTransformDirection(const Vector3& world) const { return rotation().inverse() * world; }
    /// Changes whenever `localToWorld` may have, for those who cache something derived from it.
    std::uint32_t version() const {
        if (stale_) refresh();
        return version_;
    }

    /// Asks for what moving it reads and writes, ahead of a walk over many.
    void prefetchPose() const { __builtin_prefetch(&position_); }
    /// The same, and the matrix that placing it reads, unless it was a root without children.
    void prefetchPlacing(bool alone) const {
        __builtin_prefetch(&position_);
        if (!alone) __builtin_prefetch(&world_);
    }
    /// Whether it is a root without children, which `currentLocalToWorld` does not keep.
    bool standsAlone() const { return !parent_ && !hasChildren_; }

    /// None for a root.
    Handle<Transform> parent() const { return parent_; }
    /// Becomes the last child of `parent`, or a root for none. Keeps the world pose, or else the local one.
    void setParent(const Handle<Transform>& parent, bool keepWorldPose = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Throws `std::out_of_range` for a bad index.
    Transform& child(int index) const;
    /// A copy of the list, safe to walk while the hierarchy changes.
    std::vector<Handle<Transform>> children() const;
    /// The descendant at a path of names ("arm/hand"), active or not; none when there is none.
    Handle<Transform> find(std::string_view path) const;
    /// Whether it is `ancestor` or lies below it.
    bool isChildOf(const Transform& ancestor) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);

protected:
    void dismantle() override;

private:
    friend class Renderer;
    friend class SceneObject;
    friend class Stage;
    friend class TreeBuilder;

    /// Exactly equal: what is set again as it stands changes nothing drawn. (`==` allows for rounding.)
    static bool same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    static bool same(const Quaternion& a, const Quaternion& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }

    void invalidate() {
        if (!stale_) return invalidateTree();
        // Drawn as it was, it has changed since.
        if (std::exchange(unkept_, false) && !unseen_) redraw::mark();
    }
    void invalidateTree();
    void refresh() const;
    void link(Transform* parent);
    void copyPose(const Transform& other);

    std::vector<Transform*> children_;
    /// The renderers on its object that are switched on, each of which the stage holds: the stage tells by it whether
    /// one of them is in view without looking for them.
    std::uint32_t shownRenderers_ = 0;
    // What a frame moves, and what the matrix is made of, share one cache line; the matrix takes the next. A large
    // scene moves thousands of objects a frame, and waits for every line that each of them touches.
    alignas(64) Vector3 position_{0, 0, 0};
    Quaternion rotation_;
    Vector3 scale_{1, 1, 1};
    mutable bool stale_ = true;  ///< When set, it is set on all descendants too.
    bool hasChildren_ = false;
    /// Every renderer on it and below it was out of every drawing camera's view at the last survey, and it is none:
    /// moving it changes nothing on screen until one comes into view, which the survey marks.
    bool unseen_ = false;
    mutable std::uint32_t version_ = 0;
    Transform* parent_ = nullptr;
    int objectLayer_ = 0;          ///< Its scene object's, here since drawing reads it with the pose.
    mutable bool unkept_ = false;  ///< Read stale by `currentLocalToWorld`.
    alignas(64) mutable Matrix4 world_;
};

}  // namespace engine
