// The tables of the kinds of resource, and the collections made from them.

#include <algorithm>

#include "quern/core/string_tools.h"
#include "quern/engine/pools/pool_effect_reference.h"
#include "quern/engine/resources/resource_classes.h"
#include "quern/engine/sprites/sprite_type.h"

namespace quern {
namespace {

using engine::Handle;
using package = resourcePackage;

// One row of the table that drives this class: how a kind is named, which type its collection
// carries, how to create that collection and how to tell whether an object belongs in it. The
// package methods find a row by collection index, so its position carries meaning: materials form
// the ninth row and answer to index 8. Adding or moving a kind means changing the index constants
// and the table together.
struct collectionKind {
    std::string_view displayName;
    std::string_view builtInName;
    std::vector<std::string_view> typeNames;
    // A reference has no default value, so a table with fewer rows than there are built-in
    // collections does not compile. The order of the rows is not checked that way; it has to be
    // kept by hand.
    const std::type_info& type;
    // A plain function pointer is enough, because the lambda behind it captures nothing: the
    // element type and the lookup are fixed when `kind` is instantiated.
    std::unique_ptr<resourceList> (*make)(std::string_view name, int capacity);
    // Tests with `dynamic_cast`, so objects of derived classes match as well and a null pointer
    // does not. `setCollection`, by contrast, compares types exactly.
    bool (*holds)(const engine::Object* object);
};

// Builds a row from two types and its names. `T` feeds the type, the factory and the membership
// test at once, so these three cannot drift apart within a row. `Lookup` affects just the
// collections that the factory creates.
template <class T, class Lookup>
collectionKind kind(std::string_view displayName, std::string_view builtInName,
                    std::vector<std::string_view> typeNames = {}) {
    // A kind without names of its own answers to its built-in name. A list that is given replaces
    // that name and does not extend it: the texts row is found by "textresource" or "string".
    if (typeNames.empty()) typeNames = {builtInName};
    return {displayName,
            builtInName,
            typeNames,
            typeid(T),
            [](std::string_view name, int capacity) -> std::unique_ptr<resourceList> {
                // The name is copied into a string that the collection can keep, and each
                // collection gets a lookup object of its own.
                return std::make_unique<resourceCollection<T>>(std::string(name), capacity, std::make_unique<Lookup>());
            },
            [](const engine::Object* object) { return dynamic_cast<const T*>(object) != nullptr; }};
}

using byName = plinthResourceIdLookup;
using byId = quernResourceIdLookup;

/// By collection index.
const std::array<collectionKind, package::_collectionIndex_builtInCollectionCount> kinds = {
    kind<engine::Object, byName>("objects", "object"),
    kind<engine::Asset, byName>("scriptable objects", "scriptableobject"),
    kind<engine::AnimationClip, byName>("animation clips", "animationclip"),
    kind<engine::AudioClip, byName>("audio clips", "audioclip"),
    kind<engine::Texture, byName>("textures", "texture2d"),
    kind<engine::Texture3D, byName>("3D textures", "texture3d"),
    kind<engine::Cubemap, byName>("cubemaps", "cubemap"),
    kind<engine::Mesh, byName>("meshes", "mesh"),
    kind<engine::Material, byName>("materials", "material"),
    kind<engine::Font, byName>("fonts", "font"),
    kind<textResource, byId>("texts", "text", {"textresource", "string"}),
    kind<binaryResource, byId>("binaries", "binary", {"binaryresource", "byte[]"}),
    kind<physicMaterialExtended, byId>("physic materials", "physicmaterialextended"),
    kind<pool, byId>("pools", "pool"),
    kind<spriteAtlasAsset, byName>("sprite Atlases", "spriteatlas"),
    kind<iEffectSpawner, byId>("effects", "effect"),
};

// Pairs a type name with its type, for lookups that need no collection. These tables are separate
// from `kinds`, so a new kind that should also be found by `getResourceType` needs an entry in one
// of them.
struct namedType {
    std::string_view name;
    const std::type_info& type;
};

// Wider than the table of collections: "shader", "physicmaterial" and "textasset" yield a type
// here, while `getTypeIndex` returns -1 for them.
const namedType engineTypes[] = {
    {"object", typeid(engine::Object)},
    {"scriptableobject", typeid(engine::Asset)},
    {"animationclip", typeid(engine::AnimationClip)},
    {"audioclip", typeid(engine::AudioClip)},
    {"texture2d", typeid(engine::Texture)},
    {"texture3d", typeid(engine::Texture3D)},
    {"cubemap", typeid(engine::Cubemap)},
    {"mesh", typeid(engine::Mesh)},
    {"material", typeid(engine::Material)},
    {"shader", typeid(engine::Shader)},
    {"physicmaterial", typeid(engine::PhysicMaterial)},
    {"font", typeid(engine::Font)},
    {"textasset", typeid(engine::TextAsset)},
};

// "audioeffectcollection" and "spritetype" have no collection index of their own either. An audio
// effect collection is still an effect spawner, so `guessResourceType` places it among the
// effects.
const namedType frameworkTypes[] = {
    {"physicmaterialextended", typeid(physicMaterialExtended)},
    {"pool", typeid(pool)},
    {"effect", typeid(iEffectSpawner)},
    {"audioeffectcollection", typeid(audioEffectCollection)},
    {"spriteatlas", typeid(spriteAtlasAsset)},
    {"spritetype", typeid(spriteType)},
};

// Scans the table from the top and returns the first match. The pointer refers to a `type_info`
// that lives as long as the program, so callers may keep it and must not delete it.
const std::type_info* findType(std::span<const namedType> types, std::string_view name) {
    for (const namedType& listed : types) {
        // Letter case is ignored, so "Texture2D" finds the entry "texture2d".
        if (stringTools::equalsAnyCase(listed.name, name)) return &listed.type;
    }
    return nullptr;
}

/// The engine's own assets that have no collection of their kind count as plain objects, not as data assets.
bool isEngineAsset(const package::resource& object) {
    // `guessResourceType` asks this before it walks the table. A class listed here therefore ends
    // up with the plain objects even if it is given a row of its own; take it off this list when
    // adding such a row.
    return object.as<engine::Shader>() || object.as<engine::TextAsset>() || object.as<engine::PhysicMaterial>();
}

}  // namespace

// Creates an empty-handed collection for a built-in kind and gives it to the caller; putting it
// into the package is the job of `setCollection`. The checked `at` runs first and throws
// `std::out_of_range` for a negative or too large index, which makes the unchecked access after it
// valid.
std::unique_ptr<resourceList> package::makeCollection(int index, int capacity) {
    return kinds.at(index).make(kinds[index].displayName, capacity);
}

// Takes ownership of the collection and replaces the one at that index. A null pointer skips the
// type check and empties the slot.
void package::setCollection(int index, std::unique_ptr<resourceList> collection) {
    // The type must be exactly that of the row, since the typed accessors below rely on the
    // pairing of index and type. A collection of meshes offered for index 8, the materials,
    // throws. This happens before the slot is touched, so the previous collection stays in place.
    if (collection && collection->resourceType() != kinds.at(index).type) throw std::bad_cast();
    _collections.at(index) = std::move(collection);
}

// Gives an answer for any index and does not throw: -1 yields "invalid", 8 yields "material", and
// 16, the first index past the table, yields "custom".
std::string_view package::getCollectionTypeNameBuiltIn(int index) {
    if (index < 0) return "invalid";
    return index < std::ssize(kinds) ? kinds[index].builtInName : "custom";
}

// Maps a type name to a collection index by searching the accepted names of each row, ignoring
// case. "String" gives 10, the index of the texts.
int package::getTypeIndex(std::string_view typeName) {
    const auto matches = [&](std::string_view name) { return stringTools::equalsAnyCase(name, typeName); };
    for (int index = 0; index < std::ssize(kinds); ++index) {
        if (std::ranges::any_of(kinds[index].typeNames, matches)) return index;
    }
    // Callers must check for -1 before they use the result as an index;
    // `getCollectionTypeNameBuiltIn` accepts it, `makeCollection` throws on it.
    return -1;
}

const std::type_info* package::getPlinthResourceType(std::string_view typeName) {
    return findType(engineTypes, typeName);
}

const std::type_info* package::getQuernResourceType(std::string_view typeName) {
    return findType(frameworkTypes, typeName);
}

// The engine's table is asked first, so its entry would win if both tables listed a name. At
// present they share none. Null means that neither knows the name.
const std::type_info* package::getResourceType(std::string_view typeName) {
    const std::type_info* type = getPlinthResourceType(typeName);
    return type ? type : getQuernResourceType(typeName);
}

// Picks the most specific collection for an object. Two special cases come first; then the walk
// runs from the effects, the last row, down to the plain objects at 0 and stops at the first row
// that accepts the object. Cubemaps and 3D textures are thus tried before textures, and data
// assets come next to last. A new kind must be placed with this order in mind, and the walk must
// start at the highest row.
int package::guessResourceType(const resource& object) {
    // Without this test the walk would stop at the effects, index 15, before it reached the pools
    // at 13.
    if (object.as<pool>()) return _collectionIndex_pool;  // A pool is an effect spawner too.
    if (isEngineAsset(object)) return _collectionIndex_object;

    // The general kinds have the lowest indexes.
    int index = _collectionIndex_effect;
    while (index >= 0 && !kinds[index].holds(object.get())) --index;
    // The object row accepts anything that is not null, so the walk ends at -1 just for a null
    // object.
    return index;
}

// Tells apart the effect classes that have an index of their own. Any other spawner, a pool or a
// pooled effect for instance, counts as custom, and a null handle has its own value so that it is
// not mistaken for one.
int package::getRecognizedEffectTypeIndex(const Handle<iEffectSpawner>& effect) {
    if (!effect) return EFFECT_TYPE_INDEX_null;
    if (effect.as<multiEffect>()) return EFFECT_TYPE_INDEX_multiEffect;
    return effect.as<audioEffectCollection>() ? EFFECT_TYPE_INDEX_audioEffectCollection : EFFECT_TYPE_INDEX_custom;
}

// Creates an effect from a fixed list of five classes. The stored name must equal the dotted type
// name exactly, including case, unlike the names in the tables above. An unknown name gives a null
// handle, not an exception, so callers have to test the result. A new effect class that is to be
// read from a stream needs a line here.
Handle<iEffectSpawner> package::createEffectFromType(std::string_view typeString) {
    // The name comes from a stream, so it must never reach the type registry.
    const auto names = [&](const std::type_info& type) { return typeString == engine::dottedName(type); };
    if (names(typeid(audioEffectCollection))) return engine::create<audioEffectCollection>();
    if (names(typeid(multiEffect))) return engine::create<multiEffect>();
    if (names(typeid(pooledEffect))) return engine::create<pooledEffect>();
    if (names(typeid(pooledProjectile))) return engine::create<pooledProjectile>();
    if (names(typeid(pool))) return engine::create<pool>();
    return nullptr;
}

// In each of these accessors the type and the index must describe the same row of `kinds`. Change
// both, and the row, together.
resourceCollection<engine::Object>* package::objects() const {
    return typed<engine::Object>(_collectionIndex_object);
}

resourceCollection<engine::Asset>* package::scriptableObjects() const {
    return typed<engine::Asset>(_collectionIndex_scriptableObject);
}

resourceCollection<engine::AnimationClip>* package::animationClips() const {
    return typed<engine::AnimationClip>(_collectionIndex_animationClip);
}

resourceCollection<engine::AudioClip>* package::audioClips() const {
    return typed<engine::AudioClip>(_collectionIndex_audioClip);
}

// The row named "texture2d" holds the general `engine::Texture`, so the type here is the general
// one as well.
resourceCollection<engine::Texture>* package::textures2D() const {
    return typed<engine::Texture>(_collectionIndex_texture2D);
}

resourceCollection<engine::Texture3D>* package::textures3D() const {
    return typed<engine::Texture3D>(_collectionIndex_texture3D);
}

resourceCollection<engine::Cubemap>* package::cubemaps() const {
    return typed<engine::Cubemap>(_collectionIndex_cubemap);
}

resourceCollection<engine::Mesh>* package::meshes() const {
    return typed<engine::Mesh>(_collectionIndex_mesh);
}

resourceCollection<engine::Material>* package::materials() const {
    return typed<engine::Material>(_collectionIndex_material);
}

resourceCollection<engine::Font>* package::fonts() const {
    return typed<engine::Font>(_collectionIndex_font);
}

resourceCollection<textResource>* package::texts() const {
    return typed<textResource>(_collectionIndex_text);
}

resourceCollection<binaryResource>* package::binaries() const {
    return typed<binaryResource>(_collectionIndex_binary);
}

// Holds the framework's extended materials. A plain `engine::PhysicMaterial` is put with the
// objects by `guessResourceType`.
resourceCollection<physicMaterialExtended>* package::physicMaterialsExtended() const {
    return typed<physicMaterialExtended>(_collectionIndex_physicMaterial);
}

resourceCollection<pool>* package::pools() const {
    return typed<pool>(_collectionIndex_pool);
}

resourceCollection<spriteAtlasAsset>* package::spriteAtlases() const {
    return typed<spriteAtlasAsset>(_collectionIndex_spriteAtlas);
}

resourceCollection<iEffectSpawner>* package::effects() const {
    return typed<iEffectSpawner>(_collectionIndex_effect);
}

// The bulk adders name their collection by a fixed index and pass on the whole list; the type of
// the list keeps unrelated resources out at compile time.
void package::addObjects(const list<engine::Object>& items) {
    require(_collectionIndex_object).addResources(items);
}

void package::addScriptableObjects(const list<engine::Asset>& items) {
    require(_collectionIndex_scriptableObject).addResources(items);
}

void package::addAnimationClips(const list<engine::AnimationClip>& items) {
    require(_collectionIndex_animationClip).addResources(items);
}

void package::addAudioClips(const list<engine::AudioClip>& items) {
    require(_collectionIndex_audioClip).addResources(items);
}

void package::addTextures2D(const list<engine::Texture>& items) {
    require(_collectionIndex_texture2D).addResources(items);
}

void package::addTextures3D(const list<engine::Texture3D>& items) {
    require(_collectionIndex_texture3D).addResources(items);
}

void package::addMeshes(const list<engine::Mesh>& items) {
    require(_collectionIndex_mesh).addResources(items);
}

void package::addMaterials(const list<engine::Material>& items) {
    require(_collectionIndex_material).addResources(items);
}

void package::addFonts(const list<engine::Font>& items) {
    require(_collectionIndex_font).addResources(items);
}

void package::addPhysicMaterials(const list<physicMaterialExtended>& items) {
    require(_collectionIndex_physicMaterial).addResources(items);
}

void package::addPools(const list<pool>& items) {
    require(_collectionIndex_pool).addResources(items);
}

void package::addSpriteAtlases(const list<spriteAtlasAsset>& items) {
    require(_collectionIndex_spriteAtlas).addResources(items);
}

// The items are sent to the effects whatever their class, so a pool passed in this way is not
// redirected to the pools as `guessResourceType` would do.
void package::addEffects(const list<iEffectSpawner>& items) {
    require(_collectionIndex_effect).addResources(items);
}

// Like the bulk adders, the single ones do not guess: a material passed here is added under the
// object index, not the material index. Use the method that fits the kind wanted.
void package::addObject(const Handle<engine::Object>& item) {
    addOne(_collectionIndex_object, item);
}

void package::addScriptableObject(const Handle<engine::Asset>& item) {
    addOne(_collectionIndex_scriptableObject, item);
}

void package::addAnimationClip(const Handle<engine::AnimationClip>& item) {
    addOne(_collectionIndex_animationClip, item);
}

void package::addAudioClip(const Handle<engine::AudioClip>& item) {
    addOne(_collectionIndex_audioClip, item);
}

void package::addTexture2D(const Handle<engine::Texture>& item) {
    addOne(_collectionIndex_texture2D, item);
}

void package::addTexture3D(const Handle<engine::Texture3D>& item) {
    addOne(_collectionIndex_texture3D, item);
}

void package::addMesh(const Handle<engine::Mesh>& item) {
    addOne(_collectionIndex_mesh, item);
}

void package::addMaterial(const Handle<engine::Material>& item) {
    addOne(_collectionIndex_material, item);
}

void package::addFont(const Handle<engine::Font>& item) {
    addOne(_collectionIndex_font, item);
}

void package::addPhysicMaterial(const Handle<physicMaterialExtended>& item) {
    addOne(_collectionIndex_physicMaterial, item);
}

void package::addPool(const Handle<pool>& item) {
    addOne(_collectionIndex_pool, item);
}

void package::addSpriteAtlas(const Handle<spriteAtlasAsset>& item) {
    addOne(_collectionIndex_spriteAtlas, item);
}

}  // namespace quern
