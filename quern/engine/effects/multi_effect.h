#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "quern/engine/effects/effect_reference.h"

namespace quern {

/// One of the effects of a `multiEffect`.
struct subEffect {
    static void describe(engine::TypeBuilder<subEffect>& type);

    effectReference Effect;
    float Delay = 0;  ///< Seconds.
    engine::Vector3 Offset;
};

enum class multiEffectSpawnMode { All, Random };

/// Several effects under one id, such as a sound with its particles.
class multiEffect : public engine::Asset, public iEffectSpawner {
public:
    static void describe(engine::TypeBuilder<multiEffect>& type);

    std::string id() const override { return Id; }

    /// Looks its effects up, in `sender` when that is a package. False when it lists none.
    bool tryInitialize(iObject* sender = nullptr);
    void initializeReferences() override { tryInitialize(); }

    using iEffectSpawner::spawn;
    using iEffectSpawner::spawnDelayed;

    void spawn(engine::Vector3 position) override { spawnDelayed(position, {}, 0); }
    void spawn(engine::Vector3 position, const engine::Quaternion& rotation) override {
        spawnDelayed(position, rotation, 0);
    }
    void spawnDelayed(engine::Vector3 position, const engine::Quaternion& rotation, float delay) override;

    void writeBytes(binaryWriter& writer, iObject* sender) const override;
    void readBytes(binaryReader& reader, iObject* sender) override;

    std::string Id;
    std::vector<subEffect> Effects;
    multiEffectSpawnMode SpawnMode = multiEffectSpawnMode::All;

private:
    bool _spawning = false;  ///< Stops an effect that lists itself.
};

/// The multi-effects of a package.
class multiEffectCollectionAsset : public engine::Asset {
public:
    static void describe(engine::TypeBuilder<multiEffectCollectionAsset>& type);

    std::vector<engine::Handle<multiEffect>> Effects;
};

}  // namespace quern
