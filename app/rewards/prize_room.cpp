#include "app/rewards/prize_room.h"

#include <string>

#include "engine/math/scalar.h"
#include "engine/storage/preferences.h"

namespace tovemark::prizeRoom {

namespace {

std::string_view nameOf(medal kind) {
    if (kind == medal::gold) return "Gold";
    return kind == medal::silver ? "Silver" : "Bronze";
}

/// "Medals.Gold" in all, and "Medals.wackAmole.Gold" for one game.
std::string keyOf(medal kind, std::string_view game) {
    std::string key = "Medals.";
    if (!game.empty()) key.append(game).append(".");
    return key.append(nameOf(kind));
}

/// A count that the store cannot hold one more of stays as it is.
void countOneMore(const std::string& key) {
    engine::Preferences::edit(
        [key] { engine::Preferences::setInt(key, engine::saturatingAdd(engine::Preferences::getInt(key), 1)); });
}

}  // namespace

int count(medal kind) {
    return engine::Preferences::getInt(keyOf(kind, {}));
}

int count(medal kind, std::string_view game) {
    return game.empty() ? 0 : engine::Preferences::getInt(keyOf(kind, game));
}

void add(medal kind, std::string_view game) {
    countOneMore(keyOf(kind, {}));
    if (!game.empty()) countOneMore(keyOf(kind, game));
}

}  // namespace tovemark::prizeRoom
