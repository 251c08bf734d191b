#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "quern/core/interfaces.h"
#include "quern/core/serialization.h"
#include "quern/engine/resources/resource_collection.h"
#include "quern/engine/resources/resource_kinds.h"

namespace quern {

/// A named set of collections, one for each kind of resource. A collection is made when it is first needed.
class resourcePackage : public engine::Object, public iObject, public iBinarySerializable {
public:
    using resource = engine::Handle<engine::Object>;
    template <class T>
    using list = std::vector<engine::Handle<T>>;

    static constexpr char SEPARATOR = '/';  ///< Between package name and id in a resource path.
    static constexpr int BinVersion = 1;

    // The indexes of the collections, in search order and as they are stored.
    static constexpr int _collectionIndex_object = 0;
    static constexpr int _collectionIndex_scriptableObject = 1;
    static constexpr int _collectionIndex_animationClip = 2;
    static constexpr int _collectionIndex_audioClip = 3;
    static constexpr int _collectionIndex_texture2D = 4;
    static constexpr int _collectionIndex_texture3D = 5;
    static constexpr int _collectionIndex_cubemap = 6;
    static constexpr int _collectionIndex_mesh = 7;
    static constexpr int _collectionIndex_material = 8;
    static constexpr int _collectionIndex_font = 9;
    static constexpr int _collectionIndex_text = 10;
    static constexpr int _collectionIndex_binary = 11;
    static constexpr int _collectionIndex_physicMaterial = 12;
    static constexpr int _collectionIndex_pool = 13;
    static constexpr int _collectionIndex_spriteAtlas = 14;
    static constexpr int _collectionIndex_effect = 15;
    static constexpr int _collectionIndex_builtInCollectionCount = 16;

    // How the binary form tells the kinds of effect apart.
    static constexpr int EFFECT_TYPE_INDEX_custom = -1;
    static constexpr int EFFECT_TYPE_INDEX_null = 0;
    static constexpr int EFFECT_TYPE_INDEX_multiEffect = 1;
    static constexpr int EFFECT_TYPE_INDEX_audioEffectCollection = 2;

    /// The package that is being written or read. Its records may refer to it, though no database lists it.
    static inline engine::Handle<resourcePackage> beingStored;

    explicit resourcePackage(std::string name = "unnamed") : packageName(std::move(name)) {}

    const std::string& name() const override { return packageName; }
    void setName(std::string name) override { packageName = std::move(name); }

    // Collections. These are null until they have been made.

    resourceCollection<engine::Object>* objects() const;
    resourceCollection<engine::Asset>* scriptableObjects() const;
    resourceCollection<engine::AnimationClip>* animationClips() const;
    resourceCollection<engine::AudioClip>* audioClips() const;
    resourceCollection<engine::Texture>* textures2D() const;
    resourceCollection<engine::Texture3D>* textures3D() const;
    resourceCollection<engine::Cubemap>* cubemaps() const;
    resourceCollection<engine::Mesh>* meshes() const;
    resourceCollection<engine::Material>* materials() const;
    resourceCollection<engine::Font>* fonts() const;
    resourceCollection<textResource>* texts() const;
    resourceCollection<binaryResource>* binaries() const;
    resourceCollection<physicMaterialExtended>* physicMaterialsExtended() const;
    resourceCollection<pool>* pools() const;
    resourceCollection<spriteAtlasAsset>* spriteAtlases() const;
    resourceCollection<iEffectSpawner>* effects() const;

    /// The effects, made when missing.
    resourceCollection<iEffectSpawner>& iEffects();

    /// Makes each missing collection whose count is above 0, with room for that many.
    void initializeDeadCollections(int objects, int materials, int meshes, int animationClips, int audioClips,
                                   int physicssMaterials, int fonts, int textures2d, int textures3d, int cubemaps,
                                   int scriptableObjects, int texts, int binaries, int spriteAtlases, int pools,
                                   int effects);

    /// The built-in collections and the custom ones.
    int collectionCount() const;

    /// Makes a missing built-in collection. Null for a negative index, and for a custom one when there are none.
    iResourceCollection* getCollection(int index);

    /// Replaces a built-in collection; throws `std::bad_cast` for one of another element type.
    void setCollection(int index, std::unique_ptr<resourceList> collection);

    std::string getCollectionTypeName(int index);
    int countNonEmptyCollections();

    // Kinds. Names are compared in any case.

    static std::string_view getCollectionTypeNameBuiltIn(int index);

    /// The collection index for a kind's name, or -1.
    static int getTypeIndex(std::string_view typeName);

    /// The engine's class of that name, the framework's, or either; null when there is none.
    static const std::type_info* getPlinthResourceType(std::string_view typeName);
    static const std::type_info* getQuernResourceType(std::string_view typeName);
    static const std::type_info* getResourceType(std::string_view typeName);

    /// The index of the collection where the object belongs; -1 for none.
    static int guessResourceType(const resource& object);

    static int getRecognizedEffectTypeIndex(const engine::Handle<iEffectSpawner>& effect);

    /// A new effect of the class with that full name; none for any class that is not a stored kind of effect.
    static engine::Handle<iEffectSpawner> createEffectFromType(std::string_view typeString);

    // Filling

    /// Takes in all of the asset but its effect templates and multi-effects, which wait for `postMerge`.
    void merge(resourcePackageAsset& pkg);
    void postMerge(const resourcePackageAsset& pkg);

    /// Appends all but the other's objects and data assets.
    void merge(const resourcePackage& other);

    /// These append without any check.
    void addObjects(const list<engine::Object>& items);
    void addScriptableObjects(const list<engine::Asset>& items);
    void addAnimationClips(const list<engine::AnimationClip>& items);
    void addAudioClips(const list<engine::AudioClip>& items);
    void addTextures2D(const list<engine::Texture>& items);
    void addTextures3D(const list<engine::Texture3D>& items);
    void addMaterials(const list<engine::Material>& items);
    void addMeshes(const list<engine::Mesh>& items);
    void addFonts(const list<engine::Font>& items);
    void addPhysicMaterials(const list<physicMaterialExtended>& items);
    void addPools(const list<pool>& items);
    void addSpriteAtlases(const list<spriteAtlasAsset>& items);
    void addEffects(const list<iEffectSpawner>& items);

    /// These ignore none, and throw for an id that is there already.
    void addObject(const resource& item);
    void addScriptableObject(const engine::Handle<engine::Asset>& item);
    void addAnimationClip(const engine::Handle<engine::AnimationClip>& item);
    void addAudioClip(const engine::Handle<engine::AudioClip>& item);
    void addTexture2D(const engine::Handle<engine::Texture>& item);
    void addTexture3D(const engine::Handle<engine::Texture3D>& item);
    void addMaterial(const engine::Handle<engine::Material>& item);
    void addPhysicMaterial(const engine::Handle<physicMaterialExtended>& item);
    void addMesh(const engine::Handle<engine::Mesh>& item);
    void addFont(const engine::Handle<engine::Font>& item);
    void addSpriteAtlas(const engine::Handle<spriteAtlasAsset>& item);
    void addPool(const engine::Handle<pool>& item);

    /// These warn of an id that is there already, and keep the first.
    void addEffect(const engine::Handle<iEffectSpawner>& effect);
    void addAudioEffect(const engine::Handle<audioEffectCollection>& effect);
    void addMultiEffectCollection(const multiEffectCollectionAsset& asset);

    /// Adds and initialises those whose id is new.
    void addAudioEffects(const list<audioEffectCollection>& items);

    /// Puts a copy of the template into the scene and adds its `iEffectSpawner`.
    void addEffectPrefab(const engine::Handle<engine::SceneObject>& effectTemplate);
    void addEffectPrefabs(const list<engine::SceneObject>& templates);

    // After filling, in this order

    /// Hands the atlases with `AutoLoad` to the sprite database.
    void loadSprites(bool debugMessages);

    /// Hands the pools to the pool manager, if there is one, and collects their effects.
    void loadPools(bool debugMessages, bool throwExceptions);
    void initializePoolEffects(bool debugLog);

    void loadReferences();
    void initializePhysicMaterials();
    void initializeEffectReferences();

    /// Always throws.
    void unloadReferences() { throw notImplementedError(); }

    // Lookups. The first collection that has the id wins.

    resource findResourceAndCollection(std::string_view id, iResourceCollection*& collection);

    /// Looks for what follows the separator at `startIndex` of a path, and warns of missing collections.
    resource findResourceAndCollection(std::string_view path, int startIndex, iResourceCollection*& collection);

    resource findResource(std::string_view id);
    resource findResource(std::string_view path, int startIndex);
    resource tryFindResource(std::string_view id) { return findResource(id); }
    bool tryFindResource(std::string_view id, resource& found, iResourceCollection*& collection);
    iResourceCollection* findCollectionWithResource(std::string_view resourceId);

    /// None when the first resource with the id is not a `T`.
    template <class T>
    engine::Handle<T> tryFindResource(std::string_view id) {
        return findResource(id).template as<T>();
    }

    // The end. The collections keep their entries.

    void unloadSpriteAtlases();
    void dispose();

    // The binary form: a header, then a block for each collection

    std::vector<std::uint8_t> serializeBytes() const;
    void writeBytes(binaryWriter& writer, iObject* sender) const override;
    void WriteHeaderBytes(binaryWriter& writer) const;

    /// Writes one block, unless it is of a kind that is left out when empty.
    void writeCollectionBytes(binaryWriter& writer, int collectionIndex) const;

    /// Leaves the package as it is when the version is another.
    void readBytes(binaryReader& reader, iObject* sender) override;

    /// Answers with the version.
    int readHeaderBytes(binaryReader& reader);
    void readCollectionBytes(binaryReader& reader, int collectionIndex);
    void readCollectionBytes(binaryReader& reader, int collectionIndex, int count);

    /// Writes the collection index and, for an audio clip or a 2D texture, its record. False when a clip failed.
    static bool writeResourceEmbededBytes(binaryWriter& writer, const resource& embedded, int resourceTypeIndex);

    /// Reads that form; none for the kinds without a record.
    static resource readResourceEmbededBytes(binaryReader& reader);

    std::string packageName;
    std::string packageSource;
    bool locked = false;
    std::map<std::string, std::vector<std::uint8_t>> metaData;
    std::vector<std::shared_ptr<iResourceCollection>> customCollections;

private:
    static constexpr int defaultCapacity = 8;

    static std::unique_ptr<resourceList> makeCollection(int index, int capacity);

    /// The built-in collection, made when missing.
    resourceList& require(int index, int capacity = defaultCapacity);

    template <class T>
    resourceCollection<T>* typed(int index) const {
        return static_cast<resourceCollection<T>*>(_collections[index].get());
    }
    template <class T>
    void addOne(int index, const engine::Handle<T>& item) {
        static_cast<resourceCollection<T>&>(require(index)).addResource(item);
    }

    resource search(std::string_view id, iResourceCollection*& collection, bool warnOfMissing);
    bool warnIfContained(const engine::Handle<iEffectSpawner>& effect);
    void loadPoolsLogged(const list<pool>& listed);
    bool hasBlock(int collectionIndex) const;

    std::array<std::unique_ptr<resourceList>, _collectionIndex_builtInCollectionCount> _collections;
};

}  // namespace quern
