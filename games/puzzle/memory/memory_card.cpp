/*
 * Turns and times a single card, and ties two pooled cards into a pair. A flip changes the logical
 * side at once, while onFrame lets the rotation catch up and runs down the separate rest that
 * CanFlip checks. Each card shares ownership of its pair, which refers back to the cards by
 * handle.
 */
#include "games/puzzle/memory/memory_card.h"

#include <cmath>
#include <numbers>

#include "quern/engine/pools/pool_reference.h"
#include "quern/render/sprite_edit.h"

namespace tovemark {

using engine::Vector3;

namespace {

// Longer than the turn, so a caller that asks CanFlip first does not break into a running
// rotation. Flip itself does not ask.
constexpr float restSeconds = 0.7f;
constexpr float turnSeconds = 0.3f;
constexpr float faceUpAngle = 180;

}  // namespace

void MemoryCard::describe(engine::TypeBuilder<MemoryCard>& type) {
    type.base<pooledObject>().field("BackImage", &MemoryCard::BackImage).field("PairImage", &MemoryCard::PairImage);
}

void MemoryCard::Flip() {
    _flipped = !_flipped;
    _flipTimer = restSeconds;
    _animTimer = turnSeconds;
}

void MemoryCard::Reset() {
    _flipped = false;
    _flipTimer = restSeconds;
    _animTimer = 0;
    transform().setRotation({});
}

void MemoryCard::SetPair(std::shared_ptr<MemoryPair> pair) {
    Pair = std::move(pair);
    Reset();
    setActive(true);
}

bool MemoryCard::Hit(engine::Vector2 pos) const {
    const engine::Vector2 offset = pos - position2();
    const engine::Vector2 reach = PairImage->size2() / 2;
    return std::abs(offset.x) <= reach.x && std::abs(offset.y) <= reach.y;
}

void MemoryCard::onEnable() {
    Reset();
    if (!BackImage->spriteType()) BackImage->Initialize();
}

void MemoryCard::onFrame() {
    // Must run before the early return, because the rest outlasts the animation.
    if (_flipTimer > 0) _flipTimer -= quern::rtime::delta;
    if (_animTimer <= 0) return;

    _animTimer -= quern::rtime::smoothDelta;
    // Progress runs from 0 to 1 towards face up and back towards face down, and the cosine eases
    // both ends. With 0.1 seconds left of a turn down it is 1/3, which gives 45 degrees.
    const float turned = (_flipped ? turnSeconds - _animTimer : _animTimer) / turnSeconds;
    transform().setEulerAngles({0, faceUpAngle * (1 - std::cos(std::numbers::pi_v<float> * turned)) / 2, 0});
}

std::shared_ptr<MemoryPair> MemoryPair::deal(std::string_view face, quern::poolReference& pool, Vector3 position1,
                                             Vector3 position2, const Handle<engine::Transform>& parent) {
    const auto pair = std::make_shared<MemoryPair>();
    const auto lay = [&](Vector3 position) {
        const auto card = pool.spawnGet<MemoryCard>(position, {});
        card->setReserved(true);  // A board may be dealt while it is hidden, and hidden cards count as free.
        card->PairImage->setType(face);
        card->SetPair(pair);
        card->transform().setParent(parent);
        return card;
    };
    // Until both cards are laid the pair is incomplete, and GotPair must not be asked.
    pair->Card1 = lay(position1);
    pair->Card2 = lay(position2);
    return pair;
}

void MemoryPair::SetInactive() {
    for (const auto& card : {Card1, Card2}) {
        card->setReserved(false);
        card->deSpawn();
    }
}

}  // namespace tovemark
