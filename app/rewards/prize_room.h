#pragma once

namespace tovemark {

enum class medal { bronze = 1, silver = 2, gold = 3 };

/// The medals that the child has won, counted in the preferences.
namespace prizeRoom {

int count(medal kind);
void add(medal kind);

}  // namespace prizeRoom
}  // namespace tovemark
