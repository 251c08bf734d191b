#include "app/rewards/prize_room.h"

#include "engine/storage/preferences.h"

namespace tovemark::prizeRoom {

namespace {

const char* keyOf(medal kind) {
    if (kind == medal::gold) return "Medals.Gold";
    return kind == medal::silver ? "Medals.Silver" : "Medals.Bronze";
}

}  // namespace

int count(medal kind) {
    return engine::Preferences::getInt(keyOf(kind));
}

void add(medal kind) {
    engine::Preferences::setInt(keyOf(kind), count(kind) + 1);
}

}  // namespace tovemark::prizeRoom
