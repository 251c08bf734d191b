/*
 * Spawns a list of referenced effects as one: all of them, or one picked at random, each with its
 * own offset and delay. Both `spawn` overloads lead to `spawnDelayed`, which hands the chosen
 * parts to `spawnPart`; that resolves the reference and calls the effect it finds. The binary
 * record holds ids instead of effects, so references are resolved after reading, at the latest by
 * the first spawn.
 */
#include "quern/engine/effects/multi_effect.h"

#include "engine/math/random.h"
#include "quern/core/binary_stream.h"

namespace quern {
namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr int recordVersion = 1;

void spawnPart(subEffect& part, Vector3 origin, const Quaternion& rotation, float delay) {
    const auto effect = part.Effect.effect();
    if (!effect) return;

    // The offset is in the effect's own frame and turns with it, so a part placed in front stays
    // in front.
    const Vector3 position = origin + rotation * part.Offset;
    // The delays add up: 0.5 from the caller and 0.25 of the part make 0.75 seconds. A sum of zero
    // or less spawns at once.
    if (delay + part.Delay > 0) {
        effect->spawnDelayed(position, rotation, delay + part.Delay);
    } else {
        effect->spawn(position, rotation);
    }
}

/// Holds a flag up for as long as it lives.
struct raisedFlag {
    explicit raisedFlag(bool& flag) : flag(flag) { flag = true; }
    ~raisedFlag() { flag = false; }

    bool& flag;
};

}  // namespace

void subEffect::describe(engine::TypeBuilder<subEffect>& type) {
    type.field("Effect", &subEffect::Effect).field("Delay", &subEffect::Delay).field("Offset", &subEffect::Offset);
}

void multiEffect::describe(engine::TypeBuilder<multiEffect>& type) {
    type.field("Id", &multiEffect::Id)
        .field("Effects", &multiEffect::Effects)
        .field("SpawnMode", &multiEffect::SpawnMode);
}

void multiEffectCollectionAsset::describe(engine::TypeBuilder<multiEffectCollectionAsset>& type) {
    type.field("Effects", &multiEffectCollectionAsset::Effects);
}

bool multiEffect::tryInitialize(iObject* sender) {
    for (subEffect& part : Effects) part.Effect.tryInitialize(sender);
    return !Effects.empty();
}

void multiEffect::spawnDelayed(Vector3 position, const Quaternion& rotation, float delay) {
    // An effect that leads back to itself, directly or through another one, would otherwise
    // recurse without end. The empty check also keeps the random pick from indexing an empty list.
    if (_spawning || Effects.empty()) return;
    const raisedFlag spawning(_spawning);

    if (SpawnMode == multiEffectSpawnMode::Random) {
        spawnPart(Effects[engine::Random::range(0, static_cast<int>(Effects.size()))], position, rotation, delay);
    } else {
        for (subEffect& part : Effects) spawnPart(part, position, rotation, delay);
    }
}

void multiEffect::writeBytes(binaryWriter& writer, iObject*) const {
    writer.writeInt32(recordVersion);
    writer.writeString(Id);
    writer.writeInt32(static_cast<int>(SpawnMode));
    writer.writeCount(Effects.size());
    // `readBytes` takes these values by position, so both loops must keep the same order.
    for (const subEffect& part : Effects) {
        writer.writeString(part.Effect.id());
        for (const float number : {part.Delay, part.Offset.x, part.Offset.y, part.Offset.z}) writer.writeFloat(number);
    }
}

void multiEffect::readBytes(binaryReader& reader, iObject*) {
    if (reader.readInt32() != recordVersion) return;
    Id = reader.readString();
    SpawnMode = static_cast<multiEffectSpawnMode>(reader.readInt32());

    Effects.clear();
    for (int left = reader.readCount(); left > 0; --left) {
        subEffect& part = Effects.emplace_back();
        part.Effect.setId(reader.readString());
        for (float* number : {&part.Delay, &part.Offset.x, &part.Offset.y, &part.Offset.z})
            *number = reader.readFloat();
    }
}

}  // namespace quern
