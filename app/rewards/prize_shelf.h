#pragma once

#include <array>
#include <string>

#include "app/rewards/prize_room.h"
#include "quern/engine/component_extended.h"

namespace engine {
class TextMesh;
}
namespace quern {
class easeAnimator2;
}

namespace tovemark {

/// One game's shelf in the prize room: the game's icon, and a place for each kind of medal. A medal that the child has
/// won stands there with the count beside it; an empty place shows its outline. It only reads the counts.
class prizeShelf : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<prizeShelf>& type);

    /// How many of that kind the shelf shows.
    int count(medal kind) const;
    /// Whether a medal of that kind stands on the shelf, as it does after its `popIn`.
    bool shows(medal kind) const;
    /// Brings out one won medal with a bounce; false when none of that kind is won.
    bool popIn(medal kind);

    std::string Game;  ///< The short class name under which the end screen counts the game's medals.
    std::array<engine::Handle<quern::easeAnimator2>, 3> Won;  ///< Bronze, silver, gold; each bounces as it comes.
    std::array<engine::Handle<engine::TextMesh>, 3> Counts;

private:
    void onWake() override;

    std::array<int, 3> _counts{};
};

}  // namespace tovemark
