#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "quern/core/binary_stream.h"
#include "quern/engine/codecs/asset_lookup.h"
#include "quern/engine/resources/resource_package.h"

namespace quern {

/// The first byte of a stored reference to a resource.
enum class resourceReferenceType : std::uint8_t {
    reference_null = 0,
    reference_from_package = 1,
    reference_embedded = 2,
    reference_from_url = 3,
};

/// Finds loaded resources by id. Of several packages with an id, the one loaded first wins.
class resourceDatabase : public engine::Object, public iAssetLookup {
public:
    using resource = engine::Handle<engine::Object>;
    using packageList = std::vector<std::shared_ptr<resourcePackage>>;

    /// The database that was made last.
    static inline engine::Handle<resourceDatabase> singleton;

    static constexpr char pathSeparatorChar = resourcePackage::SEPARATOR;

    /// Begins with the empty package "global_res".
    resourceDatabase();

    /// Makes a package of each asset. Pools and references are loaded once all the packages are filled.
    void loadPackageAssets(const std::vector<engine::Handle<resourcePackageAsset>>& assets, bool debugMessages = false);
    void loadPackageAsset(const engine::Handle<resourcePackageAsset>& asset, bool debugMessages = false);

    /// Takes in filled packages that are not listed yet.
    void loadPackages(const packageList& list);
    void loadPackage(const std::shared_ptr<resourcePackage>& package) { loadPackages({package}); }

    const packageList& iPackages() const { return packages; }
    engine::Handle<resourcePackage> anyPackage() const;
    engine::Handle<resourcePackage> findPackage(std::string_view name) const;

    /// The first package whose name begins the path.
    engine::Handle<resourcePackage> searchPackageInPath(std::string_view path) const;

    /// Disposes every package; they stay listed.
    void dispose();

    // Lookups in one kind of collection; none when no package has the id.

    engine::Handle<textResource> tryFindText(std::string_view id) const;
    engine::Handle<binaryResource> tryFindBinary(std::string_view id) const;
    engine::Handle<engine::Material> tryFindMaterial(std::string_view id) const;
    engine::Handle<engine::Texture> tryFindTexture2D(std::string_view id) const;
    engine::Handle<engine::Texture3D> tryFindTexture3D(std::string_view id) const;
    engine::Handle<engine::Cubemap> tryFindCubemap(std::string_view id) const;
    engine::Handle<engine::Object> tryFindObject(std::string_view id) const;
    engine::Handle<engine::AnimationClip> tryFindAnimationClip(std::string_view id) const;
    engine::Handle<engine::AudioClip> tryFindAudioClip(std::string_view id) const;
    engine::Handle<engine::Mesh> tryFindMesh(std::string_view id) const;
    engine::Handle<engine::Font> tryFindFont(std::string_view id) const;
    engine::Handle<engine::Asset> tryScriptableObject(std::string_view id) const;
    engine::Handle<physicMaterialExtended> tryFindPhysicMaterial(std::string_view id) const;
    engine::Handle<pool> tryFindPool(std::string_view id) const;
    engine::Handle<spriteAtlasAsset> tryFindSpriteAtlas(std::string_view id) const;
    engine::Handle<iEffectSpawner> tryFindEffect(std::string_view id) const;

    /// The first object with the id, if that is a shader.
    engine::Handle<engine::Shader> tryFindShader(std::string_view id) const;

    /// Passes over effects of other kinds with the same id.
    engine::Handle<audioEffectCollection> tryFindAudioEffect(std::string_view id) const;

    // Lookups in any kind

    resource tryFindResource(std::string_view id) const;
    bool tryFindResource(std::string_view id, resource& found, iResourceCollection*& collection) const;

    /// `resourceType` is a name that `resourcePackage::getTypeIndex` knows.
    resource tryFindResource(std::string_view id, std::string_view resourceType) const;
    iResourceCollection* findCollectionOfResource(const resource& object, std::string_view resourceType) const;

    /// The resource at "package/id".
    resource searchResourcePath(std::string_view path) const;

    /// Removes the resource from its collection and destroys it. False when there is none.
    bool deleteResource(std::string_view id);

    /// Always throws.
    void deleteResource(const resource&) { throw notImplementedError(); }
    static void deleteObject(const resource& res) { engine::destroy(res); }

    // The first package that has an entry with the object's id; none when no package has.

    engine::Handle<resourcePackage> containsObject(const resource& obj, int collectionType) const;
    engine::Handle<resourcePackage> containsAnimationClip(const resource& clip) const;
    engine::Handle<resourcePackage> containsAudioClip(const resource& clip) const;
    engine::Handle<resourcePackage> containsTexture2D(const resource& texture) const;
    engine::Handle<resourcePackage> containsTexture3D(const resource& texture) const;
    engine::Handle<resourcePackage> containsTexture(const resource& texture) const;
    engine::Handle<resourcePackage> containsShader(const resource& shader) const;

    // Sprite atlases

    /// False when no package has it. Throws without a sprite database.
    bool loadSpriteAtlas(std::string_view id);

    /// Releases its textures; with `remove` the sprite database forgets it too.
    bool unloadSpriteAtlas(std::string_view id, bool remove);
    void unloadSpriteAtlases();

    // Stored references

    /// Names the package that holds the object, or else embeds it. An empty `id` stands for the object's own.
    void writeReferenceBytes(binaryWriter& writer, const resource& obj, std::string_view id = {}) const;

    /// None, with a warning, for what cannot be resolved.
    resource readReference(binaryReader& reader, int collectionType) const;

    /// A count, then the references.
    template <class T>
    void writeReferencesBytes(binaryWriter& writer, const std::vector<engine::Handle<T>>& objs) const {
        writer.writeCount(objs.size());
        for (const auto& obj : objs) writeReferenceBytes(writer, obj.object());
    }

    /// Appends them, unresolved ones as none. Throws `std::bad_cast` for one that is not a `T`.
    template <class T>
    void readReferences(binaryReader& reader, std::vector<engine::Handle<T>>& list, int collectionType) const {
        for (int left = reader.readCount(); left > 0; --left) {
            list.push_back(castResource<T>(readReference(reader, collectionType)));
        }
    }

private:
    engine::Handle<engine::PhysicMaterial> findPhysicMaterial(std::string_view id) override;
    engine::Handle<engine::AudioClip> findAudioClip(std::string_view id) override;
    engine::Handle<engine::AnimationClip> findAnimationClip(std::string_view id) override;
    engine::Handle<engine::Shader> findShader(std::string_view package, std::string_view name) override;
    engine::Handle<engine::Texture> findTexture(std::string_view package, std::string_view name) override;
    std::string packageOf(engine::Shader& shader) override;
    std::string packageOf(engine::Texture& texture) override;

    /// The name of the package that a record should give for the object; empty when none holds it.
    std::string packageToName(const resource& obj, int collectionType) const;

    /// The resource that a record names, and the package that it names.
    resource findNamed(std::string_view packageName, int collectionType, std::string_view id) const;
    engine::Handle<resourcePackage> findNamedPackage(std::string_view packageName) const;

    void loadPoolsAndReferences(std::size_t firstPackage, bool debugMessages);
    resource readPackageReference(binaryReader& reader, int collectionType) const;

    packageList packages;
};

}  // namespace quern
