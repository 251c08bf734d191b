#pragma once

#include <string>
#include <vector>

#include "games/puzzle/memory/memory_card.h"
#include "quern/core/grid2.h"
#include "quern/engine/pools/pool_reference.h"

namespace tovemark {

/// The sprites that can be card faces.
struct MemoryCardSet {
    static void describe(engine::TypeBuilder<MemoryCardSet>& type);

    std::vector<std::string> CardTypes;
};

/// The card table: a grid around the origin, whose cell 0 is at the bottom left. It knows nothing of the rules.
class MemoryBoard {
public:
    static void describe(engine::TypeBuilder<MemoryBoard>& type);

    /// Takes all cards back and deals `MaxPairs` pairs into the first cells. Throws when faces or cells are too few.
    void CreateBoard(const MemoryCardSet& cardSet);

    engine::Vector3 PointToWorld(quern::point2 p) const;
    engine::Vector3 IndexToPosition(int index) const { return PointToWorld(cellOf(index)); }
    /// None for an empty cell.
    Handle<MemoryCard> GetCard(quern::point2 p) const { return CardGrid.get(p.x, p.y); }
    Handle<MemoryCard> GetCard(int index) const { return GetCard(cellOf(index)); }
    int CardCount() const { return 2 * MaxPairs; }
    /// Whether every pair is face up.
    bool Win() const;

    Handle<engine::Transform> BoardHandle;
    quern::poolReference CardPool;
    std::vector<std::shared_ptr<MemoryPair>> Pairs;
    quern::grid2<Handle<MemoryCard>> CardGrid;
    int Width = 0;
    int Height = 0;
    engine::Vector2 CardSpacing;
    int MaxPairs = 6;

private:
    quern::point2 cellOf(int index) const { return {index % Width, index / Width}; }

    engine::Vector2 _cardsOffset;
};

}  // namespace tovemark
