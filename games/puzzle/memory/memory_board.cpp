/*
 * Deals pairs of cards to random cells and maps cell indexes to grid points and world positions.
 * CreateBoard shuffles cells and faces separately, lets each pair lay its own two cards, and
 * records them both in the pair list and in the grid.
 */
#include "games/puzzle/memory/memory_board.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/math/random.h"

namespace tovemark {

namespace {

/// The numbers below `count`, in random order.
std::vector<int> shuffledIndexes(std::size_t count) {
    std::vector<int> indexes(count);
    std::iota(indexes.begin(), indexes.end(), 0);
    engine::Random::shuffle(indexes);
    return indexes;
}

}  // namespace

void MemoryCardSet::describe(engine::TypeBuilder<MemoryCardSet>& type) {
    type.field("CardTypes", &MemoryCardSet::CardTypes);
}

void MemoryBoard::describe(engine::TypeBuilder<MemoryBoard>& type) {
    type.field("BoardHandle", &MemoryBoard::BoardHandle)
        .field("CardPool", &MemoryBoard::CardPool)
        .field("Width", &MemoryBoard::Width)
        .field("Height", &MemoryBoard::Height)
        .field("CardSpacing", &MemoryBoard::CardSpacing)
        .field("MaxPairs", &MemoryBoard::MaxPairs);
}

void MemoryBoard::CreateBoard(const MemoryCardSet& cardSet) {
    // Checked before anything changes, so a throw leaves the old board lying. It also keeps the
    // lookups in both shuffled lists below within range.
    if (MaxPairs > std::ssize(cardSet.CardTypes) || CardCount() > Width * Height) {
        throw std::invalid_argument("The memory board has too few faces or cells for its pairs.");
    }
    CardPool.initialize();
    CardPool.DespawnAndUnReserveAll();
    // Half the grid's extent, needed by PointToWorld below: 4 columns spaced 2 apart give 3, so
    // they lie at -3, -1, 1 and 3.
    _cardsOffset = engine::scale(CardSpacing, engine::Vector2(Width - 1, Height - 1)) / 2;
    CardGrid = {Width, Height};
    Pairs.clear();

    // Shuffles only as many cells as there are cards, so gaps stay at the end: 6 pairs on a 4 by 4
    // board fill cells 0 to 11.
    const std::vector<int> cells = shuffledIndexes(CardCount());
    const std::vector<int> faces = shuffledIndexes(cardSet.CardTypes.size());
    for (int i = 0; i < MaxPairs; ++i) {
        const quern::point2 a = cellOf(cells[2 * i]);
        const quern::point2 b = cellOf(cells[2 * i + 1]);
        Pairs.push_back(
            MemoryPair::deal(cardSet.CardTypes[faces[i]], CardPool, PointToWorld(a), PointToWorld(b), BoardHandle));
        CardGrid.set(a.x, a.y, Pairs.back()->Card1);
        CardGrid.set(b.x, b.y, Pairs.back()->Card2);
    }
}

engine::Vector3 MemoryBoard::PointToWorld(quern::point2 p) const {
    return engine::scale(CardSpacing, engine::Vector2(p.x, p.y)) - _cardsOffset;
}

bool MemoryBoard::Win() const {
    // A board without pairs counts as won.
    return std::ranges::all_of(Pairs, [](const auto& pair) { return pair->GotPair(); });
}

}  // namespace tovemark
