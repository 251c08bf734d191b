#include "quern/engine/pools/pool_collector.h"

#include <fmt/format.h>

#include <algorithm>

#include "quern/core/string_tools.h"
#include "quern/core/xml_node.h"
#include "quern/engine/pools/pool_effect_reference.h"
#include "quern/engine/resources/resource_database.h"

namespace quern {
namespace {

using engine::Handle;

template <class Test>
int firstIndex(const poolCollector::poolList& pools, Test matches) {
    const auto found =
        std::ranges::find_if(pools, [&](const Handle<pool>& listed) { return listed && matches(*listed); });
    return found == pools.end() ? -1 : static_cast<int>(found - pools.begin());
}

template <class T>
Handle<T> orThrow(const Handle<T>& found, fmt::format_string<std::string_view&> message, std::string_view subject) {
    if (!found) throw std::runtime_error(fmt::format(message, subject));
    return found;
}

}  // namespace

poolCollector::detailedLoad::detailedLoad(poolCollector& manager, poolList collection, const package& pkg, bool append)
    : _manager(&manager), _collection(std::move(collection)), _package(pkg), _append(append) {}

std::optional<poolCollector::loadReport> poolCollector::detailedLoad::next() {
    if (_slot < 0) _slot = _manager->listAll(_collection, _append);
    while (_manager->indexInRange(_slot) && !_manager->pools[_slot]) ++_slot;

    const Handle<pool> current = _manager->getPool(_slot);
    if (!current) return std::nullopt;
    if (!current->objectTemplate() && !std::exchange(_toldOfMissingTemplate, true)) {
        return loadReport{"Null prefab in pool", true};
    }
    _toldOfMissingTemplate = false;

    const std::string subject = fmt::format("Pool \"{}\"", current->id());
    try {
        _manager->initializeSlot(_slot++, _package);
        return loadReport{subject, false};
    } catch (const std::exception& error) {
        return loadReport{fmt::format("{}: {}", subject, error.what()), true};
    }
}

int poolCollector::listAll(const poolList& collection, bool append) {
    if (!append) pools.clear();
    const int start = count();
    pools.insert(pools.end(), collection.begin(), collection.end());
    return start;
}

void poolCollector::initializeSlot(int slot, const package& pkg) {
    const Handle<pool> listed = pools[slot];
    if (!listed) return;
    listed->initialize();
    listed->index = slot;
    onAdd(listed, pkg);
}

void poolCollector::load(const poolList& collection, const package& pkg, bool append) {
    const int start = listAll(collection, append);
    for (int slot = start, end = count(); slot < end; ++slot) initializeSlot(slot, pkg);
}

void poolCollector::tryLoad(const poolList& collection, const package& pkg, bool append) {
    detailedLoad unreported = tryLoadDetailed(collection, pkg, append);
    while (unreported.next()) continue;
}

poolCollector::detailedLoad poolCollector::tryLoadDetailed(const poolList& collection, const package& pkg,
                                                           bool append) {
    return {*this, collection, pkg, append};
}

void poolCollector::add(const Handle<pool>& p) {
    add(p, resourceDatabase::singleton ? resourceDatabase::singleton->anyPackage() : nullptr);
}

void poolCollector::add(const Handle<pool>& p, const package& pkg) {
    if (containsResource(p)) return;
    p->index = count();
    pools.push_back(p);
    onAdd(p, pkg);
}

void poolCollector::addPools(const poolList& added, const package& pkg) {
    for (const auto& p : added) add(p, pkg);
}

void poolCollector::onAdd(const Handle<pool>& p, const package& pkg) {
    if (!pkg) return;
    if (p->accessTemplate().as<iEffectProjectile>()) {
        pkg->iEffects().addResource(engine::create<pooledProjectile>(p));
    } else if (p->accessTemplate().as<iEffect>()) {
        pkg->iEffects().addResource(engine::create<pooledEffect>(p));
    }
}

poolCollector::poolList poolCollector::presentPools() const {
    poolList present = pools;
    std::erase(present, nullptr);
    return present;
}

void poolCollector::reset() {
    for (int slot = 0; slot < count(); ++slot) {
        if (!pools[slot]) continue;
        pools[slot]->reset();
        pools[slot]->index = slot;
    }
}

void poolCollector::disableAll() {
    for (const auto& listed : presentPools()) listed->deSpawnAll();
}

void poolCollector::shutdown() {
    for (const auto& listed : presentPools()) listed->destroy();
    clear();
}

void poolCollector::removeResource(std::string_view id) {
    removeResource(tryFind(id));
}

void poolCollector::removeResource(const Handle<pool>& p) {
    const int removed = indexOfResource(p);
    if (removed < 0) return;
    pools.erase(pools.begin() + removed);
    for (int slot = removed; slot < count(); ++slot) {
        if (pools[slot]) pools[slot]->index = slot;
    }
}

Handle<pool> poolCollector::tryFindPool(std::string_view id) const {
    return id.empty() ? nullptr : tryFind(id);
}

Handle<pool> poolCollector::findPool(std::string_view id) const {
    if (id.empty()) throw std::invalid_argument("Null string.");
    return orThrow(tryFind(id), "No pool found with id \"{}\".", id);
}

Handle<pool> poolCollector::find(std::string_view id) const {
    if (id.empty()) throw std::invalid_argument("Null id string.");
    return orThrow(tryFind(id), "Couldn't find pool \"{}\"", id);
}

bool poolCollector::tryFindResource(std::string_view id, Handle<engine::Object>& resource) const {
    resource = tryFind(id);
    return static_cast<bool>(resource);
}

Handle<pool> poolCollector::tryFindResource(std::string_view text, int startIndex) const {
    return getPool(
        firstIndex(pools, [&](const pool& p) { return stringTools::compareAt(text, startIndex, p.name()); }));
}

Handle<pool> poolCollector::tryFindPool(const Handle<iPooled>& obj) const {
    return getPool(firstIndex(pools, [&](const pool& p) { return p.contains(obj); }));
}

Handle<pool> poolCollector::findPool(const Handle<iPooled>& obj) const {
    return orThrow(tryFindPool(obj), "No match found for object \"{}\".", obj->name());
}

Handle<pool> poolCollector::findByTemplate(std::string_view templateName) const {
    return getPool(firstIndex(
        pools, [&](const pool& p) { return p.objectTemplate() && p.objectTemplate()->name() == templateName; }));
}

Handle<iPooled> poolCollector::tryFindPrefab(std::string_view id) const {
    const Handle<pool> found = id.empty() ? nullptr : findByTemplate(id);
    return found ? found->accessTemplate() : nullptr;
}

Handle<iPooled> poolCollector::findPrefab(std::string_view id) const {
    if (id.empty()) throw std::invalid_argument("Null string.");
    return orThrow(findByTemplate(id), "No prefab found matching id \"{}\".", id)->accessTemplate();
}

int poolCollector::findIndex(std::string_view id) const {
    return firstIndex(pools, [&](const pool& p) { return p.name() == id; });
}

int poolCollector::indexOfResource(const Handle<engine::Object>& resource) const {
    return firstIndex(pools, [&](const pool& p) { return &p == resource.get(); });
}

bool poolCollector::containsResource(const Handle<engine::Object>& resource) const {
    return indexOfResource(resource) >= 0;
}

void poolCollector::listResources(poolList& collection, const typeChecker& checkTypeOf) const {
    for (const auto& listed : presentPools()) {
        if (!checkTypeOf || checkTypeOf(listed->accessTemplate())) collection.push_back(listed);
    }
}

void poolCollector::searchContains(std::string_view text, poolList& matches, const typeChecker& checkTypeOf) const {
    poolList candidates;
    listResources(candidates, checkTypeOf);
    for (const auto& candidate : candidates) {
        if (stringTools::containsAnyCase(candidate->name(), text)) matches.push_back(candidate);
    }
}

const std::string& poolCollector::name() const {
    static const std::string displayName = "Pools";
    return displayName;
}

Handle<iPooled> poolCollector::findObject(std::string_view type, engine::Vector3 position) const {
    return findPool(type)->GetObject(position);
}

Handle<iPooled> poolCollector::getGameObject(int poolIndex) const {
    const Handle<pool> listed = getPool(poolIndex);
    return listed ? listed->GetObject({}) : nullptr;
}

Handle<iPooled> poolCollector::spawn(std::string_view type, engine::Vector3 position,
                                     const engine::Quaternion& rotation) const {
    const Handle<iPooled> instance = findObject(type, position);
    if (!instance) return nullptr;
    instance->transform().setPosition(position);
    instance->transform().setRotation(rotation);
    instance->spawn();
    return instance;
}

void poolCollector::getAllActiveObjects(array<Handle<iPooled>>& list, std::string_view category) const {
    for (const auto& listed : pools) {
        if (listed && listed->category == category) listed->getAllActiveObjects(list);
    }
}

xmlNode poolCollector::save() const {
    xmlNode root("SaveState");
    for (const auto& listed : presentPools()) {
        if (!listed->saveAndLoad) continue;
        xmlNode element = listed->Save();
        if (element.hasChildren()) root.add(std::move(element));
    }
    return root;
}

void poolCollector::load(const xmlNode& root) const {
    for (const xmlNode& element : root) {
        if (const auto listed = findByTemplate(element.getAttribute("Type").value())) listed->Load(element);
    }
}

}  // namespace quern
