/*
 * Gives codec tests a package whose assets can be found by the names that records and XML use.
 * Each CodecsTest owns one ToyPackage, which makes itself the current lookup when constructed; a
 * test adds assets to it before reading data that names them. The lookups all end in the private
 * find, which knows no package but "toys".
 */
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/physics/physic_material.h"
#include "engine/scene/animation_clip.h"
#include "quern/engine/codecs/asset_lookup.h"
#include "tests/support/engine_test.h"

namespace test {

/// One loaded package, "toys", that holds the assets made through it.
class ToyPackage : public engine::Object, public quern::iAssetLookup {
public:
    ToyPackage() { current = this; }

    // Makes the asset, names it and keeps a handle, so it stays findable even if the caller drops
    // the returned one.
    template <class T, class... Arguments>
    engine::Handle<T> add(std::string_view name, Arguments... arguments) {
        const auto asset = engine::create<T>(arguments...);
        asset->setName(name);
        assets_.push_back(asset);
        return asset;
    }

    engine::Handle<engine::PhysicMaterial> findPhysicMaterial(std::string_view id) override {
        return find("toys", id).as<engine::PhysicMaterial>();
    }
    engine::Handle<engine::AudioClip> findAudioClip(std::string_view id) override {
        return find("toys", id).as<engine::AudioClip>();
    }
    engine::Handle<engine::AnimationClip> findAnimationClip(std::string_view id) override {
        return find("toys", id).as<engine::AnimationClip>();
    }
    engine::Handle<engine::Shader> findShader(std::string_view package, std::string_view name) override {
        return find(package, name).as<engine::Shader>();
    }
    engine::Handle<engine::Texture> findTexture(std::string_view package, std::string_view name) override {
        return find(package, name).as<engine::Texture>();
    }
    // Goes by name, not identity: an asset meant to lie outside the package needs a name that is
    // not used in it. An empty result means no package.
    std::string packageOf(engine::Shader& shader) override { return find("toys", shader.name()) ? "toys" : ""; }
    std::string packageOf(engine::Texture& texture) override { return find("toys", texture.name()) ? "toys" : ""; }

private:
    engine::Handle<engine::Asset> find(std::string_view package, std::string_view name) const {
        // Searched in the order of adding, so the first of two equal names wins; the type plays no
        // part until the caller converts the result.
        for (const auto& asset : assets_) {
            if (package == "toys" && asset->name() == name) return asset;
        }
        return {};
    }

    std::vector<engine::Handle<engine::Asset>> assets_;
};

class CodecsTest : public EngineTest {
protected:
    ToyPackage toys;
};

}  // namespace test
