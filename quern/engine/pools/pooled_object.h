#pragma once

#include <cstdint>

#include "quern/engine/component_extended.h"

namespace quern {

/// An instance that a pool lends out.
class iPooled : public virtual iBehaviour {
public:
    /// A number for its users; the pool never sets it.
    virtual std::int64_t uniqueIndex() const = 0;
    virtual void setUniqueIndex(std::int64_t value) = 0;

    /// A reserved instance is not lent, even while it is hidden.
    virtual bool reserved() const = 0;
    virtual void setReserved(bool value) = 0;

    /// Whether the pool has handed it out and it has not been shown and hidden, or despawned, since.
    virtual bool isLeased() const = 0;
    virtual void setLeased(bool value) = 0;

    /// Whether the pool may lend it.
    virtual bool isRecycable() const = 0;

    /// Of several on one object, the pool takes the one with the lowest; never one of 255.
    virtual std::uint8_t priority() const = 0;

    virtual void spawn() = 0;
    virtual void spawn(Vector2 position) = 0;
    virtual void spawn(Vector3 position) = 0;
    virtual void spawn(float delay) = 0;
    virtual void deSpawn() = 0;
};

/// The base of pooled components. A class that overrides one `spawn` needs `using pooledObject::spawn`.
class pooledObject : public componentExtended, public virtual iPooled {
public:
    static void describe(engine::TypeBuilder<pooledObject>& type);

    std::int64_t uniqueIndex() const final { return _uniqueIndex; }
    void setUniqueIndex(std::int64_t value) final { _uniqueIndex = value; }
    bool reserved() const final { return _reserved; }
    void setReserved(bool value) final { _reserved = value; }
    bool isLeased() const final { return _leased; }
    void setLeased(bool value) final { _leased = value; }

    /// Hidden, also through a parent, not reserved and not waiting for a delayed spawn.
    bool isRecycable() const override { return !active() && !_reserved && !awaitsSpawn(); }
    std::uint8_t priority() const override { return 128; }
    virtual void initializeReferences() {}

    void spawn() override;
    void spawn(Vector2 position) override { componentExtended::spawn(position); }
    void spawn(Vector3 position) override { componentExtended::spawn(position); }
    void spawn(float delay) override { componentExtended::spawn(delay); }

    /// Hides it and takes it off its parent; its local pose becomes its pose in the world.
    void deSpawn() override;

protected:
    void onDeactivated() override { _leased = false; }

private:
    std::int64_t _uniqueIndex = 0;
    bool _reserved = false;
    bool _leased = false;
};

}  // namespace quern
