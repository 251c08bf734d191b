#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace engine {
class AnimationClip;
class AudioClip;
class PhysicMaterial;
class Shader;
class Texture;
}  // namespace engine

namespace quern {

/// What the codecs ask of the loaded packages, which are themselves stored with the codecs and so lie above them.
/// Whatever is not found is none.
class iAssetLookup {
public:
    /// The one in use. While there is none, references are written empty and not followed.
    static inline engine::Handle<iAssetLookup> current;

    virtual ~iAssetLookup() = default;

    /// The asset with that id in the first package that has one.
    virtual engine::Handle<engine::PhysicMaterial> findPhysicMaterial(std::string_view id) = 0;
    virtual engine::Handle<engine::AudioClip> findAudioClip(std::string_view id) = 0;
    virtual engine::Handle<engine::AnimationClip> findAnimationClip(std::string_view id) = 0;

    /// The asset of that name in one package, which may be the package that is being read.
    virtual engine::Handle<engine::Shader> findShader(std::string_view package, std::string_view name) = 0;
    virtual engine::Handle<engine::Texture> findTexture(std::string_view package, std::string_view name) = 0;

    /// The name of the first package that holds this very asset; empty when none does.
    virtual std::string packageOf(engine::Shader& shader) = 0;
    virtual std::string packageOf(engine::Texture& texture) = 0;
};

}  // namespace quern
