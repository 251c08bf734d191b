#pragma once

#include <array>
#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace tovemark::CityBuilder {

using engine::Handle;
using engine::SceneObject;

class CityBuildScript;

/// Drives a vehicle from piece to piece along its network: a random way at each piece, never back while another way
/// connects, back at a dead end, and straight through bridges and crossings. It sits on the vehicle's first child;
/// the vehicle's root moves and turns.
class CarAI : public engine::Component {
public:
    static constexpr float speed = 1;  ///< Cells a second.
    static constexpr float arrived = 0.2f;

    /// Down, left, right, up.
    static constexpr std::array<std::array<int, 2>, 4> directions{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};

    static void describe(engine::TypeBuilder<CarAI>& type);

    /// Whether a move from the current piece (kind `ch`) toward d onto the cell N (kind `j`) is allowed, and whether
    /// it starts a passage.
    struct Move {
        bool allowed = false;
        bool passage = false;
    };
    Move connects(int ch, int j, int dx, int dy, int x, int y) const;

    int vehicule = 0;
    Handle<CityBuildScript> BuildingScript;
    int CurrentPositionX = 0;
    int CurrentPositionY = 0;
    Handle<SceneObject> WantedSpace;
    Handle<SceneObject> OldSpace;
    int OldX = 0;
    int OldY = 0;
    bool Moving = false;
    bool Cros = false;
    Handle<SceneObject> CrossedObject;
    engine::Vector2 CrosDir;

private:
    /// The way a vehicle drives: from the middle of the piece it left to that of the piece it drives to, and the
    /// direction in which it came onto the first, none where the two before did not lie in a line along x or y.
    struct Way {
        engine::Vector2 from;
        engine::Vector2 to;
        engine::Vector2 entered;
    };

    void onFrame() override;
    /// Keeps the body in its lane: to the right of the middle of its way, as far as its template sets it off the
    /// root, turning where the lane turns. The root cuts each corner, so a body set off the root alone would swing
    /// into the other lane at every turn, over a car that comes the other way.
    void keepToLane(const engine::Transform& root);
    void choose();
    void pass();
    int kindAt(int x, int y) const;
    /// The lowest cell of a piece: its position with both coordinates cut to integers.
    static std::array<int, 2> anchorOf(const SceneObject& piece);

    std::optional<Way> way_;
    std::optional<engine::Vector3> lane_;  ///< Where the template set the body on its root.
};

}  // namespace tovemark::CityBuilder
