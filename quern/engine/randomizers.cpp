#include "quern/engine/randomizers.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

#include "engine/math/random.h"

namespace quern {

namespace {

constexpr int largestInt = std::numeric_limits<int>::max();

int saturated(long long value) {
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), largestInt));
}

}  // namespace

const std::shared_ptr<plinthRandomizer>& plinthRandomizer::Current() {
    if (!singleton) singleton = std::make_shared<plinthRandomizer>();
    return singleton;
}

int plinthRandomizer::range(int min, int max) {
    if (max < largestInt) return engine::Random::range(min, max + 1);
    return engine::Random::range(saturated(min - 1LL), max) + 1;
}

float plinthRandomizer::range(float min, float max) {
    return engine::Random::range(min, max);
}

void plinthRandomizer::setSeed(int value) {
    lastSeed = value;
    engine::Random::seed(value);
}

randomizerBalanced::randomizerBalanced(int count, generator source, int lowChance, int maxChance)
    : MaxChance(maxChance) {
    numberGenerator = std::move(source);
    setLowChance(lowChance);
    SetIndexes(count);
}

void randomizerBalanced::SetIndexes(int count) {
    _entries.assign(std::max(count, 0), {_lowChance, false});
    _totalChance = std::ssize(_entries) * _lowChance;
}

void randomizerBalanced::SetBlocked(int index, bool blocked) {
    entry& changed = _entries.at(index);
    if (changed.blocked == blocked) return;
    changed.blocked = blocked;
    _totalChance += blocked ? -static_cast<long long>(changed.chance) : changed.chance;
}

void randomizerBalanced::SetChance(int index, int level) {
    entry& changed = _entries.at(index);
    if (!changed.blocked) _totalChance += static_cast<long long>(level) - changed.chance;
    changed.chance = level;
}

void randomizerBalanced::AlterOdds(int index, int amount) {
    SetChance(index, saturated(static_cast<long long>(_entries.at(index).chance) + amount));
}

void randomizerBalanced::DrawIndex(int index) {
    if (index < 0) throw std::out_of_range("Invalid index: " + std::to_string(index));
    entry& drawn = _entries.at(index);
    drawn.chance = saturated(static_cast<long long>(drawn.chance) - _lowChance - ChanceIncrease);
    IncreaseChances(ChanceIncrease);
}

void randomizerBalanced::IncreaseChances(int amount) {
    for (entry& each : _entries) {
        if (!each.blocked) each.chance = std::min(saturated(static_cast<long long>(each.chance) + amount), MaxChance);
    }
    _totalChance = CalculateTotalChance();
}

int randomizerBalanced::CalculateTotalChance() const {
    long long total = 0;
    for (const entry& each : _entries) total += each.blocked ? 0 : std::max(each.chance, 0);
    return saturated(total);
}

int randomizerBalanced::getRandomIndex() {
    if (_totalChance <= 0) return -1;
    const int drawn = numberGenerator->range(0, saturated(_totalChance - 1));
    long long sum = 0;
    for (int index = 0; index < maxIndex(); ++index) {
        if (_entries[index].blocked || _entries[index].chance < 1) continue;
        sum += _entries[index].chance;
        if (sum < drawn) continue;
        DrawIndex(index);
        return index;
    }
    return -1;
}

int randomizerBalanced::GetWorstIndex() const {
    return static_cast<int>(_entries.rend() -
                            std::ranges::min_element(_entries.rbegin(), _entries.rend(), {}, &entry::chance)) -
           1;
}

int randomizerBalanced::GetBestIndex() const {
    return static_cast<int>(_entries.rend() -
                            std::ranges::max_element(_entries.rbegin(), _entries.rend(), {}, &entry::chance)) -
           1;
}

void indexLottery::refill(int limit, int prizeCount) {
    _list.resize(limit > 0 && limit < prizeCount ? limit : prizeCount);
    std::iota(_list.begin(), _list.end(), 0);
}

int indexLottery::getRandomIndex() {
    if (_list.empty()) throw std::out_of_range("Index list is empty.");
    const int position = numberGenerator->range(0, Remaining() - 1);
    const int index = _list.at(position);
    _list.erase(_list.begin() + position);
    return index;
}

}  // namespace quern
