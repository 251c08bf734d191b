/*
 * Turns a board's loaded layout into a linked track, and looks up arrows and wheel moves in the
 * same layout. buildTrack gives each square its type; for one of type extraMove, shortcutFrom
 * finds the arrow. stepsAt turns the angle of a stopped wheel into a move.
 */
#include "games/board/dice_race/track.h"

#include <algorithm>
#include <stdexcept>

namespace tovemark::diceRace {
namespace {

constexpr Vector3 standingOffset{0, 0.4f, -5};

}  // namespace

void Shortcut::describe(engine::TypeBuilder<Shortcut>& type) {
    type.field("square", &Shortcut::square)
        .field("target", &Shortcut::target)
        .field("curve", &Shortcut::curve)
        .field("nudge", &Shortcut::nudge)
        .field("deviation", &Shortcut::deviation);
}

void Sector::describe(engine::TypeBuilder<Sector>& type) {
    type.field("from", &Sector::from).field("steps", &Sector::steps);
}

void Layout::describe(engine::TypeBuilder<Layout>& type) {
    type.field("wheel", &Layout::wheel)
        .field("green", &Layout::green)
        .field("red", &Layout::red)
        .field("shortcuts", &Layout::shortcuts)
        .field("sectors", &Layout::sectors);
}

std::vector<place> Layout::buildTrack(const std::vector<Handle<Transform>>& squares) const {
    // The full size is set here because the links point at elements; growing the vector later
    // could leave them dangling.
    std::vector<place> track(squares.size());
    for (int i = 0; i < std::ssize(track); ++i) {
        track[i].pos = squares[i]->position() + standingOffset;
        track[i].index = i;
        if (i == 0) continue;
        track[i].prevPlace = &track[i - 1];
        track[i - 1].nextPlace = &track[i];
    }

    // Later lists win: a square in both wheel and red ends up red, and the last square becomes end
    // whatever the layout says.
    for (const int square : wheel) track.at(square).type = TYPE::wheel;
    for (const int square : green) track.at(square).type = TYPE::green;
    for (const int square : red) track.at(square).type = TYPE::red;
    for (const Shortcut& shortcut : shortcuts) track.at(shortcut.square).type = TYPE::extraMove;
    track.at(track.size() - 1).type = TYPE::end;
    return track;
}

const Shortcut& Layout::shortcutFrom(int square) const {
    const auto found = std::ranges::find(shortcuts, square, &Shortcut::square);
    if (found == shortcuts.end()) throw std::out_of_range("No arrow starts on square " + std::to_string(square));
    return *found;
}

int Layout::stepsAt(float angle) const {
    const Sector& last = sectors.at(sectors.size() - 1);
    // The first bound is the only one that belongs to the sector before it.
    if (angle <= sectors.front().from) return last.steps;
    // With sectors from 10, 100 and 200, an angle of 100 gives the second and 250 the third.
    return std::prev(std::ranges::upper_bound(sectors, angle, {}, &Sector::from))->steps;
}

}  // namespace tovemark::diceRace
