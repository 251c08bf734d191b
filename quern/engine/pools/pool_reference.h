#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "quern/engine/pools/pool.h"

namespace quern {

/// Names a pool by its id; scene files write just that. While it is unresolved it does nothing and yields none.
/// This is all of a reference that does not depend on the class of the instances.
class poolReferenceBase : public virtual iSpawner, public iObjectReference {
public:
    static constexpr int BinVersion = 1;
    static constexpr std::string_view NoTypeErrorMessage = "Cant initialize Pooltype with undefined type";

    static void describe(engine::TypeBuilder<poolReferenceBase>& type);

    poolReferenceBase() = default;
    poolReferenceBase(const char* poolId) : Id(poolId) {}
    poolReferenceBase(std::string_view poolId) : Id(poolId) {}
    poolReferenceBase(const engine::Handle<pool>& handle);

    std::string id() const override { return Id; }
    const std::string& ToString() const { return Id; }
    engine::Handle<engine::Object> objectReference() const override { return poolHandle; }
    void setObjectReference(const engine::Handle<engine::Object>& object) override;
    bool isInitialized() const override { return _isInitialized; }

    /// Finds the pool, once. Throws for an empty id, an unknown one, and without a pool manager.
    bool initialize(iObject* sender = nullptr) override;

    /// The same, but only an unknown id throws.
    bool TryInitialize(iObject* sender = nullptr);
    void deserialized() { initialize(); }

    /// Looks the pool up anew.
    void CacheHandle();

    /// The pool, found first if need be.
    engine::Handle<pool> GetPool();
    std::string FailInitErrorMessage() const;

    engine::Handle<engine::SceneObject> objectTemplate() const override;
    int numInstances() const override { return poolHandle ? poolHandle->numInstances() : 0; }
    engine::Handle<engine::SceneObject> getInstance(int index) const override;

    /// A free instance at the template's position, not yet spawned.
    engine::Handle<iPooled> GetPooled();

    void ResetPool();
    void DespawnAll();
    void DespawnAndUnReserveAll();

    void writeBytes(binaryWriter& writer, iObject* sender) const override;
    void readBytes(binaryReader& reader, iObject* sender) override;
    xmlNode toXml() const;
    void fromXml(const xmlNode& node);

    std::string Id;
    engine::Handle<pool> poolHandle;

protected:
    /// The pool that a request goes to, or none.
    virtual engine::Handle<pool> poolToAsk() { return poolHandle; }

private:
    bool _isInitialized = false;
};

/// A reference to a pool of `T`. An instance of another class reads as none.
template <class T>
class poolReferenceOf : public poolReferenceBase, public iSpawnerOf<T> {
public:
    using poolReferenceBase::poolReferenceBase;

    const std::type_info& objectType() const override { return typeid(T); }

    void registerListener(iSpawnerListener<T>& listener) override { _listeners.push_back(&listener); }
    void unregister(iSpawnerListener<T>& listener) override {
        const auto found = std::ranges::find(_listeners, &listener);
        if (found != _listeners.end()) _listeners.erase(found);
    }

    engine::Handle<T> accessTemplate() const override {
        return poolHandle ? poolHandle->accessTemplate().template as<T>() : nullptr;
    }
    engine::Handle<T> getObject() override { return GetPooled().template as<T>(); }

    /// Spawns one at the template's position.
    engine::Handle<T> spawnGet() {
        const engine::Handle<iPooled> instance = GetPooled();
        if (instance) instance->spawn();
        return announce(instance);
    }
    engine::Handle<T> spawnGet(engine::Vector3 position) override {
        const auto asked = poolToAsk();
        return asked ? announce(asked->spawnGet(position)) : nullptr;
    }
    engine::Handle<T> spawnGet(engine::Vector3 position, const engine::Quaternion& rotation) override {
        const auto asked = poolToAsk();
        return asked ? announce(asked->spawnGet(position, rotation)) : nullptr;
    }
    engine::Handle<T> spawnGetDelayed(engine::Vector3 position, const engine::Quaternion& rotation,
                                      float delay) override {
        const auto asked = poolToAsk();
        return asked ? announce(asked->spawnGetDelayed(position, rotation, delay)) : nullptr;
    }

    using iSpawnerOf<T>::spawn;
    using iSpawnerOf<T>::spawnDelayed;

    /// Tells the listeners, then asks the pool to remove the instance.
    void DestroyObject(const engine::Handle<T>& instance) {
        if (!instance) return;
        for (std::size_t i = 0; i < _listeners.size(); ++i) _listeners[i]->onDestroyObject(*this, *instance);
        if (poolHandle) poolHandle->remove(instance.template as<iPooled>());
    }

private:
    engine::Handle<T> announce(const engine::Handle<iPooled>& spawned) {
        const engine::Handle<T> instance = spawned.template as<T>();
        for (std::size_t i = 0; instance && i < _listeners.size(); ++i) _listeners[i]->onSpawnObject(*this, *instance);
        return instance;
    }

    std::vector<iSpawnerListener<T>*> _listeners;
};

extern template class poolReferenceOf<iPooled>;

/// The reference that components hold: `CardPool: card` in a scene file, `CardPool.spawnGet<Card>(at)` in code.
/// It finds its pool at the first request.
class poolReference : public poolReferenceOf<iPooled> {
public:
    using poolReferenceOf::poolReferenceOf;
    using poolReferenceOf::spawnGet;
    using poolReferenceOf::spawnGetDelayed;

    /// A free instance, not yet spawned.
    template <class T = iPooled>
    engine::Handle<T> GetObject() {
        return getObject().template as<T>();
    }

    // An instance that is not a `T` is spawned all the same.

    template <class T>
    engine::Handle<T> spawnGet() {
        return spawnGet().template as<T>();
    }
    template <class T>
    engine::Handle<T> spawnGet(engine::Vector3 position) {
        return spawnGet(position).template as<T>();
    }
    template <class T>
    engine::Handle<T> spawnGet(engine::Vector3 position, const engine::Quaternion& rotation) {
        return spawnGet(position, rotation).template as<T>();
    }
    template <class T>
    engine::Handle<T> spawnGetDelayed(engine::Vector3 position, const engine::Quaternion& rotation, float delay) {
        return spawnGetDelayed(position, rotation, delay).template as<T>();
    }

protected:
    engine::Handle<pool> poolToAsk() override;
};

}  // namespace quern
