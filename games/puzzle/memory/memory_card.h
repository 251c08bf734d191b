#pragma once

#include <memory>
#include <string_view>

#include "quern/engine/pools/pooled_object.h"

namespace quern {
class poolReference;
class sprite;
class spriteEdit;
}  // namespace quern

namespace tovemark {

using engine::Handle;
class MemoryPair;

/// A card. Its back faces the camera until it has turned 180 degrees about y.
class MemoryCard : public quern::pooledObject {
public:
    static void describe(engine::TypeBuilder<MemoryCard>& type);

    /// Whether it is face up.
    bool Flipped() const { return _flipped; }
    /// False for a moment after it was dealt or turned.
    bool CanFlip() const { return _flipTimer <= 0; }
    void Flip();
    /// Lays it face down at once.
    void Reset();
    /// Makes it one of that pair and shows it, face down.
    void SetPair(std::shared_ptr<MemoryPair> pair);
    /// Whether a world point lies on its face; the edges count.
    bool Hit(engine::Vector2 pos) const;

    void onEnable() override;
    void onFrame() override;

    Handle<quern::spriteEdit> BackImage;
    Handle<quern::sprite> PairImage;
    std::shared_ptr<MemoryPair> Pair;

private:
    float _flipTimer = 0;
    float _animTimer = 0;
    bool _flipped = false;
};

/// Two cards with one face.
class MemoryPair {
public:
    /// Takes two cards from the pool and lays them face down at those world positions.
    static std::shared_ptr<MemoryPair> deal(std::string_view face, quern::poolReference& pool,
                                            engine::Vector3 position1, engine::Vector3 position2,
                                            const Handle<engine::Transform>& parent);

    bool GotPair() const { return Card1->Flipped() && Card2->Flipped(); }
    /// Returns both cards to the pool.
    void SetInactive();

    Handle<MemoryCard> Card1;
    Handle<MemoryCard> Card2;
};

}  // namespace tovemark
