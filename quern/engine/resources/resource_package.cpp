#include "quern/engine/resources/resource_package.h"

#include <fmt/format.h>

#include "engine/platform/log.h"
#include "quern/core/number_text.h"
#include "quern/engine/pools/pool_collector.h"
#include "quern/engine/resources/resource_classes.h"
#include "quern/engine/resources/resource_collector.h"
#include "quern/engine/sprites/sprite_database.h"

namespace quern {
namespace {

using engine::Handle;

/// The entries of a collection that may not have been made.
template <class T>
std::vector<Handle<T>> presentIn(const resourceCollection<T>* collection) {
    return collection ? collection->present() : std::vector<Handle<T>>();
}

}  // namespace

resourceList& resourcePackage::require(int index, int capacity) {
    if (!_collections[index]) _collections[index] = makeCollection(index, capacity);
    return *_collections[index];
}

resourceCollection<iEffectSpawner>& resourcePackage::iEffects() {
    require(_collectionIndex_effect);
    return *effects();
}

void resourcePackage::initializeDeadCollections(int objects, int materials, int meshes, int animationClips,
                                                int audioClips, int physicssMaterials, int fonts, int textures2d,
                                                int textures3d, int cubemaps, int scriptableObjects, int texts,
                                                int binaries, int spriteAtlases, int pools, int effects) {
    const int byIndex[] = {objects,
                           scriptableObjects,
                           animationClips,
                           audioClips,
                           textures2d,
                           textures3d,
                           cubemaps,
                           meshes,
                           materials,
                           fonts,
                           texts,
                           binaries,
                           physicssMaterials,
                           pools,
                           spriteAtlases,
                           effects};
    for (int index = 0; index < _collectionIndex_builtInCollectionCount; ++index) {
        if (byIndex[index] > 0) require(index, byIndex[index]);
    }
}

int resourcePackage::collectionCount() const {
    return _collectionIndex_builtInCollectionCount + static_cast<int>(customCollections.size());
}

iResourceCollection* resourcePackage::getCollection(int index) {
    if (index < 0) return nullptr;
    if (index < _collectionIndex_builtInCollectionCount) return &require(index);
    if (customCollections.empty()) return nullptr;
    return customCollections.at(index - _collectionIndex_builtInCollectionCount).get();
}

std::string resourcePackage::getCollectionTypeName(int index) {
    const iResourceCollection* collection = getCollection(index);
    return collection ? collection->resourceTypeName() : "INVALID_RESOURCE_TYPE";
}

int resourcePackage::countNonEmptyCollections() {
    int nonEmpty = 0;
    for (int index = 0; index < collectionCount(); ++index) {
        const iResourceCollection* collection = getCollection(index);
        if (collection && collection->count() > 0) ++nonEmpty;
    }
    return nonEmpty;
}

void resourcePackage::merge(resourcePackageAsset& pkg) {
    pkg.loaded(this);

    for (const auto& file : pkg.TextAssets) {
        if (file) addOne(_collectionIndex_text, engine::create<textResource>(file->name(), file->text()));
    }
    for (const auto& file : pkg.BinaryAssets) {
        if (!file) continue;
        const std::vector bytes(file->bytes().begin(), file->bytes().end());
        addOne(_collectionIndex_binary, engine::create<binaryResource>(file->name(), bytes));
    }

    const auto addAny = [this](auto add, const auto& items) {
        if (!items.empty()) (this->*add)(items);
    };
    addAny(&resourcePackage::addObjects, pkg.Objects);
    addAny(&resourcePackage::addScriptableObjects, pkg.ScriptableObjects);
    addAny(&resourcePackage::addAnimationClips, pkg.Animations);
    addAny(&resourcePackage::addAudioClips, pkg.AudioClips);
    addAny(&resourcePackage::addTextures2D, pkg.Texture2Ds);
    addAny(&resourcePackage::addTextures3D, pkg.Texture3Ds);
    addAny(&resourcePackage::addMaterials, pkg.Materials);
    addAny(&resourcePackage::addPhysicMaterials, pkg.PhysicMaterials);
    addAny(&resourcePackage::addMeshes, pkg.Meshes);
    addAny(&resourcePackage::addFonts, pkg.Fonts);
    addAny(&resourcePackage::addAudioEffects, pkg.AudioEffects);
    addAny(&resourcePackage::addSpriteAtlases, pkg.SpriteAtlases);
    addAny(&resourcePackage::addPools, pkg.Pools);
}

void resourcePackage::postMerge(const resourcePackageAsset& pkg) {
    addEffectPrefabs(pkg.Effects);
    for (const auto& collection : pkg.MultiEffectCollections) {
        if (collection) addMultiEffectCollection(*collection);
    }
}

void resourcePackage::merge(const resourcePackage& other) {
    for (int index = _collectionIndex_animationClip; index < _collectionIndex_builtInCollectionCount; ++index) {
        const resourceList* theirs = other._collections[index].get();
        if (theirs && theirs->count() > 0) require(index).addResources(*theirs);
    }
}

bool resourcePackage::warnIfContained(const Handle<iEffectSpawner>& effect) {
    if (!iEffects().containsResource(effect.object())) return false;
    engine::logWarning(
        fmt::format("\"{}\" already contained in package \"{}\".", iEffects().getId(effect), packageName));
    return true;
}

void resourcePackage::addEffect(const Handle<iEffectSpawner>& effect) {
    if (warnIfContained(effect)) return;
    if (iEffects().getId(effect).empty()) return engine::logWarning("Unable to add unknown effect (null id string).");
    iEffects().addResource(effect);
}

void resourcePackage::addAudioEffect(const Handle<audioEffectCollection>& effect) {
    if (!warnIfContained(effect)) iEffects().addResource(effect);
}

void resourcePackage::addAudioEffects(const list<audioEffectCollection>& items) {
    resourceCollection<iEffectSpawner>& listed = iEffects();
    for (const auto& effect : items) {
        if (!effect || listed.containsResource(effect)) continue;
        listed.addResource(effect);
        if (!effect->isInitialized()) effect->initialize();
    }
}

void resourcePackage::addMultiEffectCollection(const multiEffectCollectionAsset& asset) {
    for (const auto& effect : asset.Effects) {
        if (!effect) continue;
        effect->tryInitialize(this);
        addEffect(effect);
    }
}

void resourcePackage::addEffectPrefab(const Handle<engine::SceneObject>& effectTemplate) {
    if (!effectTemplate) return;
    const std::string& templateName = effectTemplate->name();
    if (!effectTemplate->getComponent<iEffectSpawner>()) {
        return engine::logWarning(
            fmt::format("Effect prefab \"{}\" does not have any component inheriting IEffectSpawner.", templateName));
    }

    const auto instance = engine::instantiate(effectTemplate);
    if (!instance) return;
    instance->setName(templateName);
    instance->transform().setLocalPosition(effectTemplate->transform().localPosition());

    if (const auto effect = instance->getComponent<iEffectSpawner>()) return iEffects().addResource(effect);
    engine::logWarning(
        fmt::format("Instance of object \"{}\" not castable to IEffectSpawner type, skipping..", templateName));
    engine::destroyNow(instance);
}

void resourcePackage::addEffectPrefabs(const list<engine::SceneObject>& templates) {
    for (const auto& effectTemplate : templates) addEffectPrefab(effectTemplate);
}

void resourcePackage::loadSprites(bool debugMessages) {
    if (debugMessages && !spriteAtlases()) engine::logInfo("no atlases to load");

    for (const auto& atlas : presentIn(spriteAtlases())) {
        if (debugMessages) {
            engine::logInfo(fmt::format("autoload: {}  isloaded: {}", numberText::toString(atlas->AutoLoad),
                                        numberText::toString(atlas->isLoaded())));
        }
        if (!atlas->AutoLoad) continue;
        if (atlas->isLoaded()) {
            spriteDatabase::singleton->addAtlas(atlas);
        } else {
            spriteDatabase::singleton->loadAtlas(atlas);
        }
    }
}

void resourcePackage::loadPools(bool debugMessages, bool throwExceptions) {
    if (!pools()) {
        if (debugMessages) engine::logInfo("No pools to load.");
        return;
    }

    if (const auto manager = poolCollector::singleton) {
        if (throwExceptions) {
            manager->load(pools()->present(), this, true);
        } else if (debugMessages) {
            loadPoolsLogged(pools()->present());
        } else {
            manager->tryLoad(pools()->present(), this, true);
        }
    }
    initializePoolEffects(debugMessages);
}

void resourcePackage::loadPoolsLogged(const list<pool>& listed) {
    std::vector<std::string> loaded;
    std::vector<std::string> failed;
    auto load = poolCollector::singleton->tryLoadDetailed(listed, this, true);
    while (const auto report = load.next()) (report->failed ? failed : loaded).push_back(report->message);

    if (!loaded.empty()) engine::logInfo(fmt::format("Loaded pools [{}]:\n{}", loaded.size(), fmt::join(loaded, "\n")));
    if (!failed.empty()) {
        engine::logWarning(fmt::format("Failed to load pools [{}]:\n{}", failed.size(), fmt::join(failed, "\n")));
    }
}

void resourcePackage::initializePoolEffects(bool debugLog) {
    for (const auto& listed : presentIn(pools())) {
        if (!listed->accessTemplate()) continue;
        pool::InitializeRecursive(*listed->prefabTransform(), true);

        // The pool manager has listed a template that is an `iEffect` under the same id already.
        const auto effect = listed->iPooledPrefab().as<iEffectSpawner>();
        if (!effect || effect.as<iEffect>()) continue;
        iEffects().addResource(effect);
        if (debugLog) engine::logInfo(fmt::format("Added pooled effect \"{}", effect->id()));
    }
}

void resourcePackage::loadReferences() {
    initializePhysicMaterials();
    initializeEffectReferences();
}

void resourcePackage::initializePhysicMaterials() {
    for (const auto& material : presentIn(physicMaterialsExtended())) {
        material->Initialize();
        if (resourceCollector::singleton) resourceCollector::singleton->linkPhysicMaterial(material);
    }
}

void resourcePackage::initializeEffectReferences() {
    for (const auto& effect : presentIn(effects())) effect->initializeReferences();
}

resourcePackage::resource resourcePackage::search(std::string_view id, iResourceCollection*& collection,
                                                  bool warnOfMissing) {
    for (int index = 0; index < collectionCount(); ++index) {
        collection = getCollection(index);
        if (!collection && warnOfMissing) {
            engine::logWarning(fmt::format("Null collection in resource package {}.", packageName));
        }
        if (resource found; collection && collection->tryFindResource(id, found)) return found;
    }
    collection = nullptr;
    return nullptr;
}

resourcePackage::resource resourcePackage::findResourceAndCollection(std::string_view id,
                                                                     iResourceCollection*& collection) {
    return search(id, collection, false);
}

resourcePackage::resource resourcePackage::findResourceAndCollection(std::string_view path, int startIndex,
                                                                     iResourceCollection*& collection) {
    return search(path.substr(startIndex + 1), collection, true);
}

resourcePackage::resource resourcePackage::findResource(std::string_view id) {
    iResourceCollection* collection = nullptr;
    return findResourceAndCollection(id, collection);
}

resourcePackage::resource resourcePackage::findResource(std::string_view path, int startIndex) {
    iResourceCollection* collection = nullptr;
    return findResourceAndCollection(path, startIndex, collection);
}

bool resourcePackage::tryFindResource(std::string_view id, resource& found, iResourceCollection*& collection) {
    found = findResourceAndCollection(id, collection);
    return static_cast<bool>(found);
}

iResourceCollection* resourcePackage::findCollectionWithResource(std::string_view resourceId) {
    iResourceCollection* collection = nullptr;
    findResourceAndCollection(resourceId, collection);
    return collection;
}

void resourcePackage::unloadSpriteAtlases() {
    for (const auto& atlas : presentIn(spriteAtlases())) {
        if (atlas->isLoaded()) atlas->unloadTextures();
    }
}

void resourcePackage::dispose() {
    unloadSpriteAtlases();
    for (const auto& effect : presentIn(effects())) {
        if (const auto sound = effect.as<audioEffectCollection>()) sound->shutDown();
    }
}

}  // namespace quern
