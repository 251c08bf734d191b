/*
 * Ties each list of a package asset to the key under which the type builder knows it, and makes
 * empty, named assets for code that fills the lists itself.
 */
#include "quern/engine/resources/resource_package_asset.h"

#include "quern/engine/resources/resource_classes.h"

namespace quern {

void resourcePackageAsset::describe(engine::TypeBuilder<resourcePackageAsset>& type) {
    using Self = resourcePackageAsset;
    // Keys and member names often differ: `data` stands for `ScriptableObjects`, `sounds` for
    // `AudioEffects`. Renaming a member leaves its key alone, while a changed key no longer
    // matches content that uses it. `packageHandle` gets no key, since `loaded` sets it.
    type.alias("ResourcePackageAsset")
        .alias("Package")
        .field("atlases", &Self::SpriteAtlases)
        .field("sounds", &Self::AudioEffects)
        .field("pools", &Self::Pools)
        .field("effects", &Self::Effects)
        .field("multiEffects", &Self::MultiEffectCollections)
        .field("objects", &Self::Objects)
        .field("data", &Self::ScriptableObjects)
        .field("animations", &Self::Animations)
        .field("audioClips", &Self::AudioClips)
        .field("textures", &Self::Texture2Ds)
        .field("textures3D", &Self::Texture3Ds)
        .field("meshes", &Self::Meshes)
        .field("materials", &Self::Materials)
        .field("fonts", &Self::Fonts)
        .field("texts", &Self::TextAssets)
        .field("binaries", &Self::BinaryAssets)
        .field("physicMaterials", &Self::PhysicMaterials);
}

engine::Handle<resourcePackageAsset> resourcePackageAsset::create(std::string_view name) {
    const auto asset = engine::create<resourcePackageAsset>();
    asset->setName(name);
    return asset;
}

}  // namespace quern
