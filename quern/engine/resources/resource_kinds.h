#pragma once

// The classes that packages hold, declared without their headers.

namespace engine {
class AnimationClip;
class Asset;
class AudioClip;
class Cubemap;
class Font;
class Material;
class Mesh;
class PhysicMaterial;
class SceneObject;
class Shader;
class TextAsset;
class Texture;
class Texture3D;
class TextureBase;
}  // namespace engine

namespace quern {
class audioEffectCollection;
class binaryResource;
class iEffectSpawner;
class multiEffectCollectionAsset;
class physicMaterialExtended;
class pool;
class resourcePackage;
class resourcePackageAsset;
class spriteAtlasAsset;
class textResource;
}  // namespace quern
