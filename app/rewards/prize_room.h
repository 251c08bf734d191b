#pragma once

#include <string_view>

namespace tovemark {

enum class medal { bronze = 1, silver = 2, gold = 3 };

/// The medals that the child has won, counted in the preferences: in all, and for each game. A game is known by the
/// short name of its class, which the prize room's shelves name.
namespace prizeRoom {

/// In all games.
int count(medal kind);
/// In that game.
int count(medal kind, std::string_view game);
/// Counts one more, in all and, unless the game is empty, in that game.
void add(medal kind, std::string_view game = {});

}  // namespace prizeRoom
}  // namespace tovemark
