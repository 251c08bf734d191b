#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quern/engine/pools/pool.h"
#include "quern/engine/resources/resource_collection.h"

namespace quern {

class resourcePackage;

/// The pool manager: lists every loaded pool and finds it by id. The first match wins.
class poolCollector : public engine::Object, public iResourceCollection {
public:
    using poolList = std::vector<engine::Handle<pool>>;
    using package = engine::Handle<resourcePackage>;

    /// Is asked about a pool's template.
    using typeChecker = std::function<bool(const engine::Handle<iPooled>&)>;

    /// How loading one pool went.
    struct loadReport {
        std::string message;
        bool failed = false;
    };

    /// A load that goes only as far as its reports are asked for.
    class detailedLoad {
    public:
        detailedLoad(poolCollector& manager, poolList collection, const package& pkg, bool append);

        /// Empty after the last pool.
        std::optional<loadReport> next();

    private:
        engine::Handle<poolCollector> _manager;
        poolList _collection;
        package _package;
        bool _append;
        int _slot = -1;  ///< Below 0 before the first report.
        bool _toldOfMissingTemplate = false;
    };

    static constexpr int defaultCapacity = 256;
    static inline engine::Handle<poolCollector> singleton;

    poolCollector() { pools.reserve(defaultCapacity); }

    // Listing pools. Those of effects are added to the package's effects as well.

    /// Lists and initialises a package's pools. `load` stops at the first that fails; the others go on.
    void load(const poolList& collection, const package& pkg, bool append);
    void tryLoad(const poolList& collection, const package& pkg, bool append);
    detailedLoad tryLoadDetailed(const poolList& collection, const package& pkg, bool append);

    /// Lists a pool as it is, unless it is listed. The package is the database's first by default.
    void add(const engine::Handle<pool>& p);
    void add(const engine::Handle<pool>& p, const package& pkg);
    void addPools(const poolList& added, const package& pkg);
    void addResource(const engine::Handle<pool>& p) { add(p); }
    void onAdd(const engine::Handle<pool>& p, const package& pkg);

    void reset();

    /// Despawns every instance.
    void disableAll();

    /// Destroys every instance and forgets the pools.
    void shutdown();
    void clear() { pools.clear(); }
    void removeResource(std::string_view id) override;
    void removeResource(const engine::Handle<pool>& p);

    // Finding. The `try` forms give none where the others throw.

    engine::Handle<pool> tryFindPool(std::string_view id) const;
    engine::Handle<pool> findPool(std::string_view id) const;
    engine::Handle<pool> tryFind(std::string_view id) const { return getPool(findIndex(id)); }
    engine::Handle<pool> find(std::string_view id) const;
    bool tryFindResource(std::string_view id, engine::Handle<engine::Object>& resource) const override;

    /// The first pool whose id stands in `text` at that position.
    engine::Handle<pool> tryFindResource(std::string_view text, int startIndex) const;

    /// The pool that the instance belongs to.
    engine::Handle<pool> tryFindPool(const engine::Handle<iPooled>& obj) const;
    engine::Handle<pool> findPool(const engine::Handle<iPooled>& obj) const;

    /// The `iPooled` of the template with that name.
    engine::Handle<iPooled> tryFindPrefab(std::string_view id) const;
    engine::Handle<iPooled> findPrefab(std::string_view id) const;

    /// None outside the list.
    engine::Handle<pool> getPool(int index) const { return indexInRange(index) ? pools[index] : nullptr; }
    bool indexInRange(int index) const { return index >= 0 && index < count(); }

    /// A place in the list, or -1.
    int findIndex(std::string_view id) const;
    int indexOfResource(const engine::Handle<engine::Object>& resource) const;
    bool containsResource(const engine::Handle<engine::Object>& resource) const override;

    /// Appends the pools that pass the check, if one is given.
    void listResources(poolList& collection, const typeChecker& checkTypeOf = {}) const;

    /// The same for those whose id contains the text, in any case.
    void searchContains(std::string_view text, poolList& matches, const typeChecker& checkTypeOf = {}) const;

    const std::string& name() const override;
    std::string resourceTypeName() const override { return "pool"; }
    const std::type_info& resourceType() const override { return typeid(pool); }
    int count() const override { return static_cast<int>(pools.size()); }

    // Instances

    /// An unspawned instance from the pool with that id, or at that place in the list.
    engine::Handle<iPooled> findObject(std::string_view type, engine::Vector3 position = {}) const;
    engine::Handle<iPooled> getGameObject(int poolIndex) const;

    /// Spawns one at a pose in world space.
    engine::Handle<iPooled> spawn(std::string_view type, engine::Vector3 position,
                                  const engine::Quaternion& rotation) const;

    /// Appends the active instances of one category's pools; or of all, or only the editable ones.
    void getAllActiveObjects(array<engine::Handle<iPooled>>& list, std::string_view category) const;
    void getAllActiveObjects(array<engine::Handle<iPooled>>& list, std::same_as<bool> auto onlyEditable) const {
        for (const auto& listed : presentPools()) {
            if (!onlyEditable || listed->editable) listed->getAllActiveObjects(list);
        }
    }

    /// The active instances of all pools that take part, as a "SaveState" element.
    xmlNode save() const;
    void load(const xmlNode& root) const;

    poolList pools;

private:
    /// Answers with the first new slot.
    int listAll(const poolList& collection, bool append);
    void initializeSlot(int slot, const package& pkg);
    poolList presentPools() const;
    engine::Handle<pool> findByTemplate(std::string_view templateName) const;
};

}  // namespace quern
