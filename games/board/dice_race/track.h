#pragma once

#include <vector>

#include "games/board/dice_race/screens.h"

namespace tovemark::diceRace {

/// What a square does when a move ends on it.
enum class TYPE { normal, wheel, red, green, extraMove, end };

/// One square of the track.
struct place {
    Vector3 pos;  ///< Where a token stands, before its player's offset.
    int index = 0;
    TYPE type = TYPE::normal;
    const place* nextPlace = nullptr;
    const place* prevPlace = nullptr;
};

/// An arrow from one square to another.
struct Shortcut {
    static void describe(engine::TypeBuilder<Shortcut>& type);

    int square = 0;
    int target = 0;
    int curve = 0;
    /// Between squares in line, a tween can only swerve if its target is nudged aside and the deviation magnifies that.
    Vector3 nudge;
    Vector3 deviation = Vector3::one();
};

/// A sector of the move wheel. It lasts until the next begins.
struct Sector {
    static void describe(engine::TypeBuilder<Sector>& type);

    float from = 0;  ///< The wheel's angle.
    int steps = 0;   ///< Negative for backward.
};

/// What is special on a board. The generator that draws the board writes this too.
struct Layout {
    static void describe(engine::TypeBuilder<Layout>& type);

    /// Links one square for each transform. The links stay good when the list is moved.
    std::vector<place> buildTrack(const std::vector<Handle<Transform>>& squares) const;
    /// The arrow that starts on a square. Throws if there is none.
    const Shortcut& shortcutFrom(int square) const;
    /// The move for a wheel that has stopped at that angle, 0 to 360.
    int stepsAt(float angle) const;

    std::vector<int> wheel, green, red;
    std::vector<Shortcut> shortcuts;
    std::vector<Sector> sectors;  ///< By rising angle. The last goes on through 0.
};

}  // namespace tovemark::diceRace
