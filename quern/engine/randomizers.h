#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "quern/core/interfaces.h"

namespace quern {

/// The framework's generator on the engine's one random source. Both ends of a range are included.
class plinthRandomizer : public iRandomNumberGenerator {
public:
    /// The shared generator, created on first use.
    static const std::shared_ptr<plinthRandomizer>& Current();
    static void dispose() { singleton.reset(); }

    int range(int min, int max) override;
    float range(float min, float max) override;

    int seed() const { return lastSeed; }
    /// Seeds every draw of the app.
    void setSeed(int value);

private:
    static inline std::shared_ptr<plinthRandomizer> singleton;
    int lastSeed = 0;
};

/// Picks indexes by a rule of its own.
class iIndexRandomizer {
public:
    using generator = std::shared_ptr<iRandomNumberGenerator>;

    virtual ~iIndexRandomizer() = default;

    virtual int maxIndex() const = 0;
    virtual int getRandomIndex() = 0;

    generator numberGenerator = plinthRandomizer::Current();
};

/// Makes an index that has just come up unlikely, and the others more likely with every draw.
class randomizerBalanced : public iIndexRandomizer {
public:
    explicit randomizerBalanced(int count = 8, generator source = plinthRandomizer::Current(), int lowChance = 3,
                                int maxChance = std::numeric_limits<int>::max());

    /// The chance that an index starts with and loses when drawn; at least 1.
    int LowChance() const { return _lowChance; }
    void setLowChance(int chance) { _lowChance = chance > 1 ? chance : 1; }

    /// The number of indexes.
    int maxIndex() const override { return static_cast<int>(_entries.size()); }
    bool ContainsIndex(int index) const { return index >= 0 && index < maxIndex(); }
    /// -1 for an index that it does not have.
    int GetChance(int index) const { return ContainsIndex(index) ? _entries[index].chance : -1; }

    /// Starts afresh with that many indexes, or with as many as it has.
    void SetIndexes(int count);
    void Reset() { SetIndexes(maxIndex()); }
    /// Takes an index out of the draw, or puts it back.
    void SetBlocked(int index, bool blocked);
    void SetChance(int index, int level);
    void AlterOdds(int index, int amount);
    /// Records a draw of that index.
    void DrawIndex(int index);
    /// Raises every unblocked chance.
    void IncreaseChances(int amount);
    /// The sum of the positive, unblocked chances.
    int CalculateTotalChance() const;

    /// Draws and records an index; -1 when the draw hits none.
    int getRandomIndex() override;
    /// The last index with the lowest or highest chance, blocked or not; -1 without indexes.
    int GetWorstIndex() const;
    int GetBestIndex() const;

    int ChanceIncrease = 1;  ///< What every other index gains per draw.
    int MaxChance;

private:
    struct entry {
        int chance;
        bool blocked;
    };

    std::vector<entry> _entries;
    long long _totalChance = 0;
    int _lowChance = 1;
};

/// Draws indexes without putting them back.
class indexLottery : public iIndexRandomizer {
public:
    /// The number not yet drawn.
    int maxIndex() const override { return Remaining(); }
    int Remaining() const { return static_cast<int>(_list.size()); }
    /// Throws when none is left.
    int getRandomIndex() override;

protected:
    void refill(int limit, int prizeCount);

private:
    std::vector<int> _list;
};

/// Draws prizes without putting them back. `Reset` comes before the first draw.
template <class T>
class randomizerLottery : public indexLottery {
public:
    explicit randomizerLottery(generator source = plinthRandomizer::Current()) { numberGenerator = std::move(source); }
    explicit randomizerLottery(std::vector<T> prizes, generator source = plinthRandomizer::Current())
        : Prizes(std::move(prizes)) {
        numberGenerator = std::move(source);
    }

    /// Puts the first `limit` prizes into the draw; 0 or less means all.
    void Reset(int limit = 0) { refill(limit, static_cast<int>(Prizes.size())); }
    T GetRandom() { return Prizes.at(getRandomIndex()); }

    std::vector<T> Prizes;
};

}  // namespace quern
