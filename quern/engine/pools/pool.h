#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "quern/core/array.h"
#include "quern/engine/effects/effect.h"
#include "quern/engine/pools/pool_initializer.h"
#include "quern/engine/pools/pooled_object.h"

namespace quern {

class xmlNode;

/// A pool's options as bits.
enum class poolFlags {
    none = 0,
    forceRecycle = 2,
    editable = 4,
    saveAndLoad = 8,
    keepOriginalName = 16,
    lazyClone = 32,
    lockX = 64,
    lockY = 128,
    lockZ = 256,
};

/// Copies a template once and lends the copies again and again. An instance is free while it is hidden and not
/// reserved. A loan resets its position and rotation; all else stays from its last use.
/// Make one with `engine::create<pool>(...)`, or list it in a package.
class pool : public engine::Asset, public iSpawnerOf<iPooled>, public iEffectSpawner {
public:
    using instanceList = std::vector<engine::Handle<iPooled>>;

    static constexpr int BIN_VERSION = 1;

    static void describe(engine::TypeBuilder<pool>& type);

    pool() = default;

    /// A pool that is ready for use. Throws without a template.
    explicit pool(const engine::Handle<engine::SceneObject>& prefab, int maxobjects = 0, int allocateNum = 0,
                  bool forceOverwriteOldest = false, bool editable = false, bool saveAndLoad = true,
                  std::string category = "Generic", bool lazyClone = false, bool keepOriginalName = false,
                  std::vector<engine::Handle<iPoolInitializer>> initializers = {});

    /// The name of its first initializer asset, or else of its template, or else the id it was given.
    const std::string& name() const override;
    std::string id() const override { return name(); }

    /// Renames the template, or else the first initializer asset; without either, the pool keeps the id itself.
    void setId(std::string_view id);

    engine::Handle<engine::SceneObject> objectTemplate() const override { return _prefab; }
    void setObjectTemplate(const engine::Handle<engine::SceneObject>& value) { _prefab = value; }
    engine::Handle<engine::Object> objectReference() const { return _prefab; }
    static const std::type_info& objectType() { return typeid(iPooled); }
    engine::Handle<engine::Transform> prefabTransform() const;

    /// The template's `iPooled`; none before `reset`.
    engine::Handle<iPooled> accessTemplate() const override;
    bool isInitialized() const { return _prefabPooled.alive(); }

    /// The same, looked up when it is not known yet.
    engine::Handle<iPooled> iPooledPrefab();

    // Life

    /// Despawns every instance and makes those that `allocateNum` asks for. Reservations stay.
    void reset();

    /// Destroys the instances, tells the initializers and resets. Without a template one throws, one gives false.
    bool initialize(iObject* sender = nullptr);
    bool tryInitialize(iObject* sender = nullptr);

    /// Destroys every instance.
    void destroy();

    /// Makes instances until there are `num`, or the maximum.
    void allocateObjects(int num);

    void deSpawnAll();
    void deSpawnAndUnReserveAll();

    // Taking instances

    /// A free or new instance at that local position, not yet spawned; none when the pool is full and busy.
    engine::Handle<iPooled> GetObject(engine::Vector3 position);
    engine::Handle<iPooled> getObject() override;
    engine::Handle<iPooled> GetObjectReserve(engine::Vector3 position);

    /// The next instance in turn, busy or not.
    engine::Handle<iPooled> GetOldest();
    engine::Handle<iPooled> GetOldest(engine::Vector3 position);

    /// An unspawned instance where `source` is, with the template's state. Throws for a source of another class.
    engine::Handle<iPooled> CloneObject(iPooled& source);

    engine::Handle<iPooled> spawnGet(engine::Vector3 position) override;
    engine::Handle<iPooled> spawnGet(engine::Vector3 position, const engine::Quaternion& rotation) override;
    engine::Handle<iPooled> spawnGetDelayed(engine::Vector3 position, const engine::Quaternion& rotation,
                                            float delay) override;

    using iSpawnerOf::spawn;
    using iSpawnerOf::spawnDelayed;
    using iSpawnerOf::spawnIntensity;

    /// As an effect, these spawn at once and use only the position.
    void spawnDelayed(engine::Vector3 position, const engine::Quaternion&, float, float) override;
    void spawnIntensity(engine::Vector3 position, const engine::Quaternion&, float) override;
    engine::Handle<iEffect> iGetEffect() override { return getObject().as<iEffect>(); }

    // The instances

    int numInstances() const override { return static_cast<int>(_handles.size()); }
    engine::Handle<engine::SceneObject> getInstance(int i) const override;

    /// The live list, in order of making. Walk it by index if the pool may grow meanwhile.
    const instanceList& getAllObjects() const { return _handles; }
    instanceList::const_iterator begin() const { return _handles.begin(); }
    instanceList::const_iterator end() const { return _handles.end(); }

    /// Appends those that are active in the hierarchy.
    void getAllActiveObjects(array<engine::Handle<iPooled>>& list) const;
    int countActiveObjects() const;
    bool hasFreeObjects() const;
    bool contains(const engine::Handle<iPooled>& instance) const;

    /// Destroys the instance in that slot and closes the gap.
    void RemoveHandle(int i);

    /// Always throws.
    void remove(const engine::Handle<iPooled>&) { throw notImplementedError(); }

    void registerListener(iSpawnerListener<iPooled>& listener) override { _listeners.push_back(&listener); }
    void unregister(iSpawnerListener<iPooled>& listener) override;

    /// Orders by category, then by id.
    static int sortPools(const pool& a, const pool& b);
    int CompareTo(const pool& other) const { return sortPools(*this, other); }

    /// The object's `iPooled` with the lowest priority below 255.
    static engine::Handle<iPooled> getBestImplementor(const engine::SceneObject& object, bool throwErrors);

    // Cloning. Components are paired by class, and children by name.

    /// `onInitialize` for a template, else `onCreated`, without a source.
    static void InitializeRecursive(engine::Transform& target, bool isPrefab);
    static void InitializeCloneRecursive(engine::Transform& source, engine::Transform& target);
    static void CloneRecursive(engine::SceneObject& source, engine::SceneObject& target);

    /// Copies the top object only.
    static void CloneFlat(const engine::Handle<iPooled>& source, const engine::Handle<iPooled>& target);

    // Stored forms

    /// The options as an "EntitySettings" element.
    xmlNode serializeSettingsNode() const;
    void loadSettingsNode(const xmlNode& element);

    /// The state of the active instances as a "Pool" element.
    xmlNode Save() const;

    /// Spawns an instance for each child of the element, as far as there are any.
    void Load(const xmlNode& element);

    /// The options, without `lockZ` and the template.
    void writeBytes(binaryWriter& writer, iObject* sender) const override;
    void readBytes(binaryReader& reader, iObject*) override { readRecord(reader); }
    /// False, with only the version read, for a record of another version.
    bool readRecord(binaryReader& reader);

    int maxNum = 0;             ///< 0 or less is no limit.
    int allocateNum = 0;        ///< How many `reset` makes in advance.
    bool forceRecycle = false;  ///< Hands the instances out in turn, busy or not.
    bool editable = false;
    bool saveAndLoad = true;  ///< Takes part in the pool manager's saved state.
    std::string category = "Generic";
    bool keepOriginalName = false;  ///< Instances are named as the template.
    bool lazyClone = false;         ///< Copies state on the top object only.
    bool lockZ = false;             ///< Instances keep the template's z.
    std::vector<engine::Handle<poolInitializer>> internalInitializers;
    std::vector<engine::Handle<iPoolInitializer>> initializers;  ///< All that it calls.
    int index = -1;                                              ///< Its place in the pool manager's list.

private:
    using notice = void (iSpawnerListener<iPooled>::*)(iSpawnerOf<iPooled>&, iPooled&);

    void cacheTemplate();
    engine::Vector3 templatePosition() const;
    engine::Vector3 withLockedZ(engine::Vector3 position) const;
    bool isFull() const { return maxNum > 0 && numInstances() >= maxNum; }
    int findFreeSlot() const;
    int findSkippedSlot() const;
    engine::Handle<iPooled> PrepareForLease(engine::Handle<iPooled> instance);
    engine::Handle<iPooled> CreateObject(engine::Vector3 position);
    engine::Handle<iPooled> addMissingImplementor(engine::SceneObject& copy);
    void copyTemplateInto(const engine::Handle<iPooled>& instance);
    void tell(notice what, iPooled& instance);

    engine::Handle<engine::SceneObject> _prefab;
    std::string _ownId;              ///< For a pool with neither template nor initializer, as one read from a package.
    engine::ObjectId _prefabPooled;  ///< No handle, so that a template that names its own pool can still be swept.
    instanceList _handles;
    int _lastIndex = 0;  ///< The slot lent last; one past the end after making an instance.
    std::vector<iSpawnerListener<iPooled>*> _listeners;
};

}  // namespace quern
