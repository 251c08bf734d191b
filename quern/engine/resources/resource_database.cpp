#include "quern/engine/resources/resource_database.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/log.h"
#include "quern/engine/resources/resource_classes.h"
#include "quern/engine/resources/resource_collector.h"
#include "quern/engine/sprites/sprite_database.h"

namespace quern {
namespace {

using engine::Handle;
using resource = resourceDatabase::resource;

/// The first `Wanted` with that id in one collection of the packages. Never a placeholder.
template <class T, class Wanted = T>
Handle<Wanted> findIn(const resourceDatabase::packageList& packages,
                      resourceCollection<T>* (resourcePackage::*collectionOf)() const, std::string_view id) {
    for (const auto& package : packages) {
        const resourceCollection<T>* collection = (*package.*collectionOf)();
        if (Handle<Wanted> found; collection && collection->tryFindOfType(id, found)) return found;
    }
    return nullptr;
}

void writeKind(binaryWriter& writer, resourceReferenceType kind) {
    writer.writeByte(static_cast<std::uint8_t>(kind));
}

}  // namespace

resourceDatabase::resourceDatabase() {
    if (singleton) engine::logWarning("Creating more than one ResourceDatabase can lead to undefined behviour");
    singleton = this;
    iAssetLookup::current = this;

    packages.push_back(std::make_shared<resourcePackage>("global_res"));
    packages[0]->initializeDeadCollections(2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2);
}

void resourceDatabase::loadPackageAssets(const std::vector<Handle<resourcePackageAsset>>& assets, bool debugMessages) {
    const std::size_t first = packages.size();
    for (std::size_t i = 0; i < assets.size(); ++i) {
        const std::string& assetName = assets[i]->name();
        if (debugMessages) engine::logInfo(fmt::format("Adding global pkg \"{}\" [{}]", assetName, i));
        resourcePackage& package = *packages.emplace_back(std::make_shared<resourcePackage>(assetName));

        package.merge(*assets[i]);
        if (debugMessages) engine::logInfo(fmt::format("merged global pkg \"{}\"", assetName));

        package.loadSprites(debugMessages);
        if (debugMessages) engine::logInfo(fmt::format("loaded sprites in pkg \"{}\"", assetName));
    }

    for (std::size_t i = 0; i < assets.size(); ++i) packages[first + i]->postMerge(*assets[i]);
    loadPoolsAndReferences(first, debugMessages);
}

void resourceDatabase::loadPackageAsset(const Handle<resourcePackageAsset>& asset, bool debugMessages) {
    loadPackageAssets({asset}, debugMessages);
}

void resourceDatabase::loadPackages(const packageList& list) {
    const std::size_t first = packages.size();
    for (const auto& package : list) {
        if (!package || std::ranges::find(packages, package) != packages.end()) continue;
        packages.push_back(package);
        package->loadSprites(resourceCollector::singleton && resourceCollector::singleton->DebugMessages);
    }
    loadPoolsAndReferences(first, false);
}

void resourceDatabase::loadPoolsAndReferences(std::size_t firstPackage, bool debugMessages) {
    const std::size_t end = packages.size();
    for (std::size_t i = firstPackage; i < end; ++i) packages[i]->loadPools(debugMessages, true);
    for (std::size_t i = firstPackage; i < end; ++i) packages[i]->loadReferences();
}

Handle<resourcePackage> resourceDatabase::anyPackage() const {
    return packages.front().get();
}

Handle<resourcePackage> resourceDatabase::findPackage(std::string_view name) const {
    const auto found = std::ranges::find(packages, name, &resourcePackage::packageName);
    return found == packages.end() ? nullptr : found->get();
}

Handle<resourcePackage> resourceDatabase::searchPackageInPath(std::string_view path) const {
    for (const auto& package : packages) {
        if (path.starts_with(package->packageName)) return package.get();
    }
    return nullptr;
}

void resourceDatabase::dispose() {
    for (const auto& package : packages) package->dispose();
}

Handle<textResource> resourceDatabase::tryFindText(std::string_view id) const {
    return findIn(packages, &resourcePackage::texts, id);
}

Handle<binaryResource> resourceDatabase::tryFindBinary(std::string_view id) const {
    return findIn(packages, &resourcePackage::binaries, id);
}

Handle<engine::Material> resourceDatabase::tryFindMaterial(std::string_view id) const {
    return findIn(packages, &resourcePackage::materials, id);
}

Handle<engine::Texture> resourceDatabase::tryFindTexture2D(std::string_view id) const {
    return findIn(packages, &resourcePackage::textures2D, id);
}

Handle<engine::Texture3D> resourceDatabase::tryFindTexture3D(std::string_view id) const {
    return findIn(packages, &resourcePackage::textures3D, id);
}

Handle<engine::Cubemap> resourceDatabase::tryFindCubemap(std::string_view id) const {
    return findIn(packages, &resourcePackage::cubemaps, id);
}

Handle<engine::Object> resourceDatabase::tryFindObject(std::string_view id) const {
    return findIn(packages, &resourcePackage::objects, id);
}

Handle<engine::AnimationClip> resourceDatabase::tryFindAnimationClip(std::string_view id) const {
    return findIn(packages, &resourcePackage::animationClips, id);
}

Handle<engine::AudioClip> resourceDatabase::tryFindAudioClip(std::string_view id) const {
    return findIn(packages, &resourcePackage::audioClips, id);
}

Handle<engine::Mesh> resourceDatabase::tryFindMesh(std::string_view id) const {
    return findIn(packages, &resourcePackage::meshes, id);
}

Handle<engine::Font> resourceDatabase::tryFindFont(std::string_view id) const {
    return findIn(packages, &resourcePackage::fonts, id);
}

Handle<engine::Asset> resourceDatabase::tryScriptableObject(std::string_view id) const {
    return findIn(packages, &resourcePackage::scriptableObjects, id);
}

Handle<physicMaterialExtended> resourceDatabase::tryFindPhysicMaterial(std::string_view id) const {
    return findIn(packages, &resourcePackage::physicMaterialsExtended, id);
}

Handle<pool> resourceDatabase::tryFindPool(std::string_view id) const {
    return findIn(packages, &resourcePackage::pools, id);
}

Handle<spriteAtlasAsset> resourceDatabase::tryFindSpriteAtlas(std::string_view id) const {
    return findIn(packages, &resourcePackage::spriteAtlases, id);
}

Handle<iEffectSpawner> resourceDatabase::tryFindEffect(std::string_view id) const {
    return findIn(packages, &resourcePackage::effects, id);
}

Handle<engine::Shader> resourceDatabase::tryFindShader(std::string_view id) const {
    return tryFindObject(id).as<engine::Shader>();
}

Handle<audioEffectCollection> resourceDatabase::tryFindAudioEffect(std::string_view id) const {
    return findIn<iEffectSpawner, audioEffectCollection>(packages, &resourcePackage::effects, id);
}

resource resourceDatabase::tryFindResource(std::string_view id) const {
    resource found;
    iResourceCollection* collection = nullptr;
    tryFindResource(id, found, collection);
    return found;
}

bool resourceDatabase::tryFindResource(std::string_view id, resource& found, iResourceCollection*& collection) const {
    return std::ranges::any_of(packages,
                               [&](const auto& package) { return package->tryFindResource(id, found, collection); });
}

resource resourceDatabase::tryFindResource(std::string_view id, std::string_view resourceType) const {
    const int index = resourcePackage::getTypeIndex(resourceType);
    for (const auto& package : packages) {
        const iResourceCollection* collection = package->getCollection(index);
        if (resource found; collection && collection->tryFindResource(id, found)) return found;
    }
    return nullptr;
}

iResourceCollection* resourceDatabase::findCollectionOfResource(const resource& object,
                                                                std::string_view resourceType) const {
    const int index = resourcePackage::getTypeIndex(resourceType);
    const auto package = containsObject(object, index);
    return package ? package->getCollection(index) : nullptr;
}

resource resourceDatabase::searchResourcePath(std::string_view path) const {
    const std::size_t separator = path.find(pathSeparatorChar);
    if (separator == std::string_view::npos) return nullptr;
    const auto package = findPackage(path.substr(0, separator));
    return package ? package->findResource(path, static_cast<int>(separator)) : nullptr;
}

bool resourceDatabase::deleteResource(std::string_view id) {
    resource found;
    iResourceCollection* collection = nullptr;
    if (!tryFindResource(id, found, collection)) return false;
    collection->removeResource(id);
    deleteObject(found);
    return true;
}

Handle<resourcePackage> resourceDatabase::containsObject(const resource& obj, int collectionType) const {
    for (const auto& package : packages) {
        const iResourceCollection* collection = package->getCollection(collectionType);
        if (collection && collection->containsResource(obj)) return package.get();
    }
    return nullptr;
}

Handle<resourcePackage> resourceDatabase::containsAnimationClip(const resource& clip) const {
    return containsObject(clip, resourcePackage::_collectionIndex_animationClip);
}

Handle<resourcePackage> resourceDatabase::containsAudioClip(const resource& clip) const {
    return containsObject(clip, resourcePackage::_collectionIndex_audioClip);
}

Handle<resourcePackage> resourceDatabase::containsTexture2D(const resource& texture) const {
    return containsObject(texture, resourcePackage::_collectionIndex_texture2D);
}

Handle<resourcePackage> resourceDatabase::containsTexture3D(const resource& texture) const {
    return containsObject(texture, resourcePackage::_collectionIndex_texture3D);
}

Handle<resourcePackage> resourceDatabase::containsTexture(const resource& texture) const {
    if (texture.as<engine::Texture>()) return containsTexture2D(texture);
    return texture.as<engine::Texture3D>() ? containsTexture3D(texture) : nullptr;
}

Handle<resourcePackage> resourceDatabase::containsShader(const resource& shader) const {
    return containsObject(shader, resourcePackage::_collectionIndex_object);
}

bool resourceDatabase::loadSpriteAtlas(std::string_view id) {
    if (!spriteDatabase::singleton) throw std::runtime_error("No Sprite Database initialized.");
    if (spriteDatabase::singleton->tryLoadAtlas(id) > 0) return true;
    const auto atlas = tryFindSpriteAtlas(id);
    return atlas && spriteDatabase::singleton->loadAtlas(atlas) > 0;
}

bool resourceDatabase::unloadSpriteAtlas(std::string_view id, bool remove) {
    const auto atlas = tryFindSpriteAtlas(id);
    return atlas && spriteDatabase::singleton && spriteDatabase::singleton->unloadAtlas(atlas, remove);
}

void resourceDatabase::unloadSpriteAtlases() {
    for (const auto& package : packages) package->unloadSpriteAtlases();
}

void resourceDatabase::writeReferenceBytes(binaryWriter& writer, const resource& obj, std::string_view id) const {
    if (!obj) return writeKind(writer, resourceReferenceType::reference_null);

    const std::string storedId = id.empty() ? getResourceName(obj.get()) : std::string(id);
    if (storedId.empty()) {
        engine::logWarning(fmt::format(
            "Unable to obtain resource id of object-type {}. Make sure to only serialize supported resource types.",
            engine::dottedName(typeid(*obj.get()))));
        return writeKind(writer, resourceReferenceType::reference_null);
    }

    const int index = resourcePackage::guessResourceType(obj);
    if (const std::string packageName = packageToName(obj, index); !packageName.empty()) {
        writeKind(writer, resourceReferenceType::reference_from_package);
        writer.writeString(packageName);
        writer.writeString(storedId);
    } else {
        writeKind(writer, resourceReferenceType::reference_embedded);
        resourcePackage::writeResourceEmbededBytes(writer, obj, index);
    }
}

resource resourceDatabase::readReference(binaryReader& reader, int collectionType) const {
    const int kind = reader.readByte();
    switch (static_cast<resourceReferenceType>(kind)) {
        case resourceReferenceType::reference_null: return nullptr;
        case resourceReferenceType::reference_from_package: return readPackageReference(reader, collectionType);
        case resourceReferenceType::reference_embedded: return resourcePackage::readResourceEmbededBytes(reader);
        case resourceReferenceType::reference_from_url: engine::logWarning("NOT IMPLEMENTED"); return nullptr;
    }
    engine::logWarning(fmt::format("Unsupported ResourceReferenceType \"{}\", skipping.", kind));
    return nullptr;
}

resource resourceDatabase::readPackageReference(binaryReader& reader, int collectionType) const {
    const std::string packageName = reader.readString();
    const std::string id = reader.readString();
    if (!findNamedPackage(packageName)) engine::logWarning(fmt::format("Missing package \"{}\".", packageName));
    return findNamed(packageName, collectionType, id);
}

std::string resourceDatabase::packageToName(const resource& obj, int collectionType) const {
    Handle<resourcePackage> package = resourcePackage::beingStored;
    if (!package || !package->getCollection(collectionType)->containsResource(obj)) {
        package = containsObject(obj, collectionType);
    }
    return package ? package->packageName : std::string();
}

Handle<resourcePackage> resourceDatabase::findNamedPackage(std::string_view packageName) const {
    const auto& stored = resourcePackage::beingStored;
    return stored && stored->packageName == packageName ? stored : findPackage(packageName);
}

resource resourceDatabase::findNamed(std::string_view packageName, int collectionType, std::string_view id) const {
    const auto package = findNamedPackage(packageName);
    const iResourceCollection* collection = package ? package->getCollection(collectionType) : nullptr;
    resource found;
    if (collection) collection->tryFindResource(id, found);
    return found;
}

Handle<engine::PhysicMaterial> resourceDatabase::findPhysicMaterial(std::string_view id) {
    const auto extended = tryFindPhysicMaterial(id);
    return extended ? extended->Material : nullptr;
}

Handle<engine::AudioClip> resourceDatabase::findAudioClip(std::string_view id) {
    return tryFindAudioClip(id);
}

Handle<engine::AnimationClip> resourceDatabase::findAnimationClip(std::string_view id) {
    return tryFindAnimationClip(id);
}

Handle<engine::Shader> resourceDatabase::findShader(std::string_view package, std::string_view name) {
    return findNamed(package, resourcePackage::_collectionIndex_object, name).as<engine::Shader>();
}

Handle<engine::Texture> resourceDatabase::findTexture(std::string_view package, std::string_view name) {
    return findNamed(package, resourcePackage::_collectionIndex_texture2D, name).as<engine::Texture>();
}

std::string resourceDatabase::packageOf(engine::Shader& shader) {
    return packageToName(&shader, resourcePackage::_collectionIndex_object);
}

std::string resourceDatabase::packageOf(engine::Texture& texture) {
    return packageToName(&texture, resourcePackage::_collectionIndex_texture2D);
}

}  // namespace quern
