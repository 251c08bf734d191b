#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "quern/engine/resources/resource_kinds.h"

namespace quern {

/// Lists what one package holds; its name is the package's. docs/content.md tells how one is written.
class resourcePackageAsset : public engine::Asset {
public:
    template <class T>
    using list = std::vector<engine::Handle<T>>;

    static void describe(engine::TypeBuilder<resourcePackageAsset>& type);

    /// An empty one.
    static engine::Handle<resourcePackageAsset> create(std::string_view name);

    /// Notes the package that is being filled from it.
    void loaded(const engine::Handle<resourcePackage>& pkgHandle) { packageHandle = pkgHandle; }

    list<engine::Object> Objects;
    list<engine::Asset> ScriptableObjects;
    list<engine::AnimationClip> Animations;
    list<engine::AudioClip> AudioClips;
    list<engine::Texture> Texture2Ds;
    list<engine::Texture3D> Texture3Ds;
    list<engine::Mesh> Meshes;
    list<engine::Material> Materials;
    list<engine::Font> Fonts;
    list<engine::TextAsset> TextAssets;
    list<engine::TextAsset> BinaryAssets;
    list<physicMaterialExtended> PhysicMaterials;
    list<engine::SceneObject> Effects;  ///< Templates whose root carries an `iEffectSpawner`.
    list<audioEffectCollection> AudioEffects;
    list<pool> Pools;
    list<spriteAtlasAsset> SpriteAtlases;
    list<multiEffectCollectionAsset> MultiEffectCollections;

    engine::Handle<resourcePackage> packageHandle;
};

}  // namespace quern
