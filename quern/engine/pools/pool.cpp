/*
 * Keeps copies of a template object and lends them out again instead of making a new one for each
 * request. `tryInitialize` clears the pool, runs the initializers and calls `reset`, which caches
 * the template's pooled component and fills the pool in advance. `GetObject` then picks a free
 * slot or makes a copy, marks it as leased and tells the listeners; the `spawnGet` family also
 * spawns it. `_handles` holds the slots, some of which may be null once their object is gone, and
 * `_lastIndex` remembers where the search goes on.
 */
#include "quern/engine/pools/pool.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "quern/engine/pools/sprite_warnings.h"

namespace quern {
namespace {

using engine::Handle;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

// The comparison in `getBestImplementor` is strict, so a component with this priority or a higher
// number is passed over even if it is the only one.
constexpr int neverChosenPriority = 255;

/// Lets a package list a bare template where it means a pool of it.
Handle<engine::Object> loadPoolOfTemplate(std::string_view path) {
    const auto prefab = engine::Resources::load<SceneObject>(path);
    // A path without a template gives none rather than a pool that has nothing to copy.
    if (!prefab) return nullptr;
    const auto made = engine::create<pool>();
    made->setObjectTemplate(prefab);
    return made;
}

bool isActive(const Handle<iPooled>& instance) {
    return instance && instance->active();
}

// A null slot counts as neither free nor active, so searches pass over instances that have been
// destroyed.
bool isFree(const Handle<iPooled>& instance) {
    return instance && instance->isRecycable();
}

}  // namespace

// The stored field "initializers" fills `internalInitializers`, not `initializers`;
// `tryInitialize` merges the first into the second. A "max" of 0 means no limit.
void pool::describe(engine::TypeBuilder<pool>& type) {
    type.alias("Pool")
        .loader(loadPoolOfTemplate)
        .field("template", &pool::_prefab)
        .field("max", &pool::maxNum)
        .field("allocate", &pool::allocateNum)
        .field("forceRecycle", &pool::forceRecycle)
        .field("editable", &pool::editable)
        .field("save", &pool::saveAndLoad)
        .field("category", &pool::category)
        .field("keepName", &pool::keepOriginalName)
        .field("lazyClone", &pool::lazyClone)
        .field("lockZ", &pool::lockZ)
        .field("initializers", &pool::internalInitializers);
}

// Builds a pool that is ready for use: the closing `reset` caches the template and allocates. It
// throws on a null prefab, and also on one without a pooled component. `OnInit` is not called on
// this path.
pool::pool(const Handle<SceneObject>& prefab, int maxobjects, int allocateNum, bool forceOverwriteOldest, bool editable,
           bool saveAndLoad, std::string category, bool lazyClone, bool keepOriginalName,
           std::vector<Handle<iPoolInitializer>> initializers)
    : maxNum(maxobjects),
      allocateNum(allocateNum),
      forceRecycle(forceOverwriteOldest),
      editable(editable),
      saveAndLoad(saveAndLoad),
      category(std::move(category)),
      keepOriginalName(keepOriginalName),
      lazyClone(lazyClone),
      initializers(std::move(initializers)),
      _prefab(prefab) {
    if (!_prefab) throw std::invalid_argument("Trying to create pool with null prefab!");
    // `this->` matters here, because the parameter of the same name has already been moved from.
    for (const auto& initializer : this->initializers) {
        if (const auto asset = initializer.as<poolInitializer>()) internalInitializers.push_back(asset);
    }
    reset();
}

// Asks the first stored initializer, then the template, then the pool's own id. The fallback text
// is static because a reference is returned.
const std::string& pool::name() const {
    static const std::string unidentified = "unidentified";
    if (!internalInitializers.empty() && internalInitializers[0]) return internalInitializers[0]->name();
    if (_prefab) return _prefab->name();
    return _ownId.empty() ? unidentified : _ownId;
}

void pool::setId(std::string_view id) {
    if (_prefab) {
        _prefab->setName(id);
    } else if (!internalInitializers.empty() && internalInitializers[0]) {
        internalInitializers[0]->setName(id);
    } else {
        _ownId = id;
    }
}

Handle<engine::Transform> pool::prefabTransform() const {
    return _prefab ? &_prefab->transform() : nullptr;
}

Vector3 pool::templatePosition() const {
    return _prefab ? _prefab->transform().localPosition() : Vector3{};
}

// With `lockZ` and a template at z = 2, (5, 1, 9) becomes (5, 1, 2).
Vector3 pool::withLockedZ(Vector3 position) const {
    if (lockZ) position.z = templatePosition().z;
    return position;
}

// The template's component is stored as a plain engine object, so the interface has to be regained
// by a cast, which yields none for a null pointer.
Handle<iPooled> pool::accessTemplate() const {
    return dynamic_cast<iPooled*>(_prefabPooled.get());
}

// Caches the template on first use, so it can be called before `initialize`. It returns none
// without a prefab and throws if the prefab has no pooled component.
Handle<iPooled> pool::iPooledPrefab() {
    if (!_prefab) return nullptr;
    if (!isInitialized()) cacheTemplate();
    return accessTemplate();
}

// Asks for an exception when nothing fits, which is why `pooled` is used without a null check. The
// component gathers its own parts before its cache is asked to pass the call on.
void pool::cacheTemplate() {
    const Handle<iPooled> pooled = getBestImplementor(*_prefab, true);
    _prefabPooled = pooled.objectId();
    pooled->cacheComponents();
    pooled->componentCache().callCacheOnComponents();
}

// The lowest priority number wins, and the first component wins a tie: of 10, 5 and 5 it takes the
// first 5. When none qualifies the result is null, or an exception if `throwErrors` is set.
Handle<iPooled> pool::getBestImplementor(const SceneObject& object, bool throwErrors) {
    iPooled* best = nullptr;
    for (engine::Component* component : object.components()) {
        auto* candidate = dynamic_cast<iPooled*>(component);
        if (candidate && candidate->priority() < (best ? best->priority() : neverChosenPriority)) best = candidate;
    }
    if (!best && throwErrors) {
        throw std::runtime_error(fmt::format("\"{}\" has no component implementing IPooled interface!", object.name()));
    }
    return best;
}

// The template comes first, since copies made by the allocation may need its cached component.
// Existing instances are kept and only despawned.
void pool::reset() {
    cacheTemplate();
    deSpawnAll();
    if (allocateNum > 0) allocateObjects(allocateNum);
}

bool pool::initialize(iObject* sender) {
    if (!tryInitialize(sender)) throw std::runtime_error("Pool has null prefab!");
    return true;
}

// Starts afresh: the existing instances are destroyed, not reused. Returns false, with nothing
// changed, when there is no prefab; `initialize` turns that into an exception.
bool pool::tryInitialize(iObject*) {
    if (!_prefab) return false;
    destroy();

    for (const auto& asset : internalInitializers) {
        // Compares by object, so an asset already listed through its interface is not added again
        // when the pool is initialized a second time.
        if (asset && std::ranges::count(initializers, asset.object(), &Handle<iPoolInitializer>::object) == 0) {
            initializers.push_back(asset);
        }
    }
    // Walks a copy, so an initializer may change the list during `OnInit`. This runs before
    // `reset` so that changes to the pool's settings or template still count for the allocation.
    for (const auto& initializer : std::vector(initializers)) {
        if (initializer) initializer->OnInit(*this);
    }
    reset();
    return true;
}

// Also forgets the cached template component. The loop runs over a copy, so a listener that
// touches `_handles` cannot upset it.
void pool::destroy() {
    _prefabPooled = {};
    for (const auto& instance : std::vector(_handles)) {
        if (!instance) continue;
        // Taken before the notice, so the object can still be destroyed if a listener removes the
        // pooled component.
        const Handle<SceneObject> object = &instance->sceneObject();
        tell(&iSpawnerListener<iPooled>::onDestroyObject, *instance);
        engine::destroy(object);
    }
    _handles.clear();
}

// `num` is the total to reach, not the number to add: with 4 instances, a request for 10 and a
// maximum of 6, two are made.
void pool::allocateObjects(int num) {
    // This check also keeps the loop below finite, as `CreateObject` adds nothing without a
    // prefab.
    if (!_prefab) return engine::logWarning("Unable to allocate objects, no prefab set in pool.");

    const mutedSpriteWarnings muted;
    // Null slots would count towards the total and leave the pool short of live instances.
    std::erase(_handles, nullptr);
    if (maxNum > 0) num = std::min(num, maxNum);
    while (numInstances() < num) CreateObject(templatePosition());
}

// Walks by index and reads the size each turn, so the loop stays valid if a despawn changes
// `_handles`.
void pool::deSpawnAll() {
    _lastIndex = 0;
    for (std::size_t i = 0; i < _handles.size(); ++i) {
        if (_handles[i]) _handles[i]->deSpawn();
    }
}

void pool::deSpawnAndUnReserveAll() {
    deSpawnAll();
    for (const auto& instance : _handles) {
        if (instance) instance->setReserved(false);
    }
}

/// Goes round from the slot lent last and leaves that one out: it keeps two requests in a row apart for callers
/// that take first and spawn later.
int pool::findFreeSlot() const {
    // With 4 slots, no maximum and slot 1 lent last, this tries 2, 3 and 0. `CreateObject` leaves
    // `_lastIndex` one past the end, and the clamp to `count - 1` turns that into the newest slot.
    // A pool of one has no other slot to try and gives -1.
    const int count = numInstances();
    const int limit = maxNum > 0 ? std::min(count, maxNum) : count;
    const int last = std::min(_lastIndex, count - 1);
    for (int step = 1; step < limit; ++step) {
        const int slot = (last + step) % count;
        if (isFree(_handles[slot])) return slot;
    }
    return -1;
}

/// The slot that `findFreeSlot` leaves out, if its instance has been used and given back.
int pool::findSkippedSlot() const {
    const int slot = std::min(_lastIndex, numInstances() - 1);
    return isFree(_handles[slot]) && !_handles[slot]->isLeased() ? slot : -1;
}

// Tries a free slot, then a new copy if there is room, then the slot that was left out, and
// returns none if all three fail. In a pool with a maximum of 1, the third step is the only way to
// reuse the instance. With `forceRecycle` the slots are handed out in turn instead, even those in
// use.
Handle<iPooled> pool::GetObject(Vector3 position) {
    position = withLockedZ(position);
    if (forceRecycle) return GetOldest(position);

    int slot = findFreeSlot();
    if (slot < 0) {
        std::erase(_handles, nullptr);  // Instances that went with a destroyed parent take up no room.
        if (!isFull()) return PrepareForLease(CreateObject(position));
        // Searched only now, after the erase, because removing null slots shifts the indices.
        slot = findSkippedSlot();
    }
    if (slot < 0) return nullptr;

    _lastIndex = slot;
    const Handle<iPooled> instance = PrepareForLease(_handles[slot]);
    instance->transform().setLocalPosition(position);
    return instance;
}

// The lease mark is set before the listeners are told, so a listener that requests another
// instance cannot get this one through `findSkippedSlot`.
Handle<iPooled> pool::PrepareForLease(Handle<iPooled> instance) {
    if (!instance) return nullptr;
    instance->setLeased(true);
    instance->transform().setRotation(_prefab->transform().localRotation());
    tell(&iSpawnerListener<iPooled>::onSpawnObject, *instance);
    return instance;
}

Handle<iPooled> pool::getObject() {
    return GetObject(templatePosition());
}

// The reservation outlasts `deSpawnAll`, which does not clear the flag itself;
// `deSpawnAndUnReserveAll` does.
Handle<iPooled> pool::GetObjectReserve(Vector3 position) {
    const Handle<iPooled> instance = GetObject(position);
    if (instance) instance->setReserved(true);
    return instance;
}

// Goes round by slot, without asking whether the instance is free. With 3 slots, an index of 2
// wraps to 0, and so does the 3 that `CreateObject` leaves behind. An empty pool gets its first
// instance here.
Handle<iPooled> pool::GetOldest() {
    std::erase(_handles, nullptr);
    if (_handles.empty()) return CreateObject(templatePosition());
    _lastIndex = _lastIndex + 1 < numInstances() ? _lastIndex + 1 : 0;
    return _handles[_lastIndex];
}

Handle<iPooled> pool::GetOldest(Vector3 position) {
    const Handle<iPooled> instance = GetOldest();
    if (instance) instance->transform().setLocalPosition(withLockedZ(position));
    return instance;
}

// Adds a slot without checking the maximum; that is up to the callers. Returns none without a
// prefab.
Handle<iPooled> pool::CreateObject(Vector3 position) {
    if (!_prefab) return nullptr;
    const auto copy = engine::instantiate(_prefab, position, _prefab->transform().localRotation());
    if (keepOriginalName) copy->setName(_prefab->name());

    Handle<iPooled> instance = getBestImplementor(*copy, false);
    if (!instance) instance = addMissingImplementor(*copy);
    // The clone is set up and filled from the template before it is listed, so listeners and
    // initializers get a finished instance.
    InitializeCloneRecursive(_prefab->transform(), copy->transform());
    copyTemplateInto(instance);

    _handles.push_back(instance);
    // One past the end on purpose: the searches clamp it to the new slot, and `GetOldest` wraps it
    // to the first.
    _lastIndex = numInstances();
    tell(&iSpawnerListener<iPooled>::onCreateObject, *instance);
    for (const auto& initializer : initializers) {
        if (initializer) initializer->OnCreatedInstance(*this, *instance);
    }

    // Comes last, so the notices and initializers run before the instance is switched off.
    copy->setActive(false);
    return instance;
}

// The component goes on the template, so that later copies bring it along, and on this copy, which
// was made before the template had it.
Handle<iPooled> pool::addMissingImplementor(SceneObject& copy) {
    engine::logWarning(
        fmt::format("Prefab \"{}\" has no component implementing IPooled interface, adding now..", _prefab->name()));
    _prefab->addComponent<pooledObject>()->onCreated(nullptr);
    copy.addComponent<pooledObject>();
    return copy.getComponent<iPooled>();
}

// `lazyClone` copies between the two pooled components only and so needs the cached template;
// otherwise the copy starts from both scene objects.
void pool::copyTemplateInto(const Handle<iPooled>& instance) {
    if (lazyClone) {
        CloneFlat(accessTemplate(), instance);
    } else {
        CloneRecursive(*_prefab, instance->sceneObject());
    }
}

Handle<iPooled> pool::CloneObject(iPooled& source) {
    const iPooled& own = *iPooledPrefab();
    // The types must match exactly: a class derived from the template's is refused too.
    if (typeid(source) != typeid(own)) {
        throw std::runtime_error(fmt::format("Unable to clone {}({}) from {}({}), type missmatch.", source.name(),
                                             engine::dottedName(typeid(source)), id(),
                                             engine::dottedName(typeid(own))));
    }

    const Handle<iPooled> instance = GetObject(source.transform().position());
    if (instance) copyTemplateInto(instance);
    return instance;
}

Handle<iPooled> pool::spawnGet(Vector3 position) {
    const Handle<iPooled> instance = GetObject(position);
    if (instance) instance->spawn();
    return instance;
}

// The rotation is set after `GetObject`, which gives the instance the template's, and before
// `spawn`, so the instance starts out with it.
Handle<iPooled> pool::spawnGet(Vector3 position, const Quaternion& rotation) {
    const Handle<iPooled> instance = GetObject(position);
    if (!instance) return nullptr;
    instance->transform().setLocalRotation(rotation);
    instance->spawn();
    return instance;
}

Handle<iPooled> pool::spawnGetDelayed(Vector3 position, const Quaternion& rotation, float delay) {
    const Handle<iPooled> instance = GetObject(position);
    if (!instance) return nullptr;
    instance->transform().setLocalRotation(rotation);
    instance->spawn(delay);
    return instance;
}

void pool::spawnDelayed(Vector3 position, const Quaternion&, float, float) {
    spawnGet(position);
}

void pool::spawnIntensity(Vector3 position, const Quaternion&, float) {
    spawnGet(position);
}

// A bad index throws `std::out_of_range`, while a slot whose instance is gone gives none.
Handle<SceneObject> pool::getInstance(int i) const {
    return _handles.at(i) ? &_handles[i]->sceneObject() : nullptr;
}

// Appends to the list without clearing it first.
void pool::getAllActiveObjects(array<Handle<iPooled>>& list) const {
    for (const auto& instance : _handles) {
        if (isActive(instance)) list.add(instance);
    }
}

int pool::countActiveObjects() const {
    return static_cast<int>(std::ranges::count_if(_handles, isActive));
}

// Counts every slot, also the one that `findFreeSlot` leaves out. So this can be true while a full
// pool still returns none, namely when the only free instance is leased but not yet spawned.
bool pool::hasFreeObjects() const {
    return std::ranges::any_of(_handles, isFree);
}

// The null check is needed because null slots in `_handles` would otherwise match a null argument.
bool pool::contains(const Handle<iPooled>& instance) const {
    return instance && std::ranges::find(_handles, instance) != _handles.end();
}

// Later slots move down by one, so indices held by callers go stale. With 3 slots and `_lastIndex`
// at 2, removing one brings it to 1; an emptied pool ends at 0.
void pool::RemoveHandle(int i) {
    engine::destroy(getInstance(i));
    _handles.erase(_handles.begin() + i);
    if (_lastIndex >= numInstances()) _lastIndex = std::max(_lastIndex - 1, 0);
}

// Removes one entry per call and ignores a listener that is not registered.
void pool::unregister(iSpawnerListener<iPooled>& listener) {
    const auto found = std::ranges::find(_listeners, &listener);
    if (found != _listeners.end()) _listeners.erase(found);
}

// An index and a fresh size each turn keep the loop valid when a listener registers or leaves
// during a notice.
void pool::tell(notice what, iPooled& instance) {
    for (std::size_t i = 0; i < _listeners.size(); ++i) (_listeners[i]->*what)(*this, instance);
}

// A three-way result, negative when `a` comes first. The name decides only within a category: "a"
// with name "z" comes before "b" with name "a".
int pool::sortPools(const pool& a, const pool& b) {
    const int byCategory = a.category.compare(b.category);
    return byCategory != 0 ? byCategory : a.name().compare(b.name());
}

}  // namespace quern
