/*
 * Moves a vehicle over the city grid, one cell at a time. onFrame drives the root toward
 * WantedSpace, and on arrival choose tries the four neighbouring cells in random order, with
 * connects judging which kinds join. A move that starts a passage sets Cros, CrossedObject and
 * CrosDir, after which choose hands over to pass until the crossed piece is left. CurrentPositionX
 * and CurrentPositionY change when a way is chosen, so they run ahead of the place where the
 * vehicle is drawn. keepToLane sets the body beside the root's path once the root has moved.
 */
#include "games/garage/city/car_ai.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/graphics/mesh_renderer.h"
#include "engine/math/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "games/garage/city/city_build_script.h"

namespace tovemark::CityBuilder {

namespace {

bool in(int kind, std::initializer_list<int> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

bool isCar(int vehicle) {
    return vehicle == 0 || vehicle == 1;
}

}  // namespace

void CarAI::describe(engine::TypeBuilder<CarAI>& type) {
    // Only this field is registered; placeVehicle fills in the script, the pieces and the cell
    // when it sets a vehicle down.
    type.field("vehicule", &CarAI::vehicule);
}

// Yields -1 without a script, off the board and on an empty cell. No list in connects holds -1, so
// all three count as not connected.
int CarAI::kindAt(int x, int y) const {
    return BuildingScript ? BuildingScript->kindOf(BuildingScript->pieceAt(x, y)) : -1;
}

// The position is the centre of the piece, so the cut gives its middle cell, or the lower of two:
// a piece 2 long from cell 5 has its centre at 5.5 and yields 5, one 3 long from cell 5 yields 6.
std::array<int, 2> CarAI::anchorOf(const SceneObject& piece) {
    const engine::Vector3 at = piece.transform().position();
    return {static_cast<int>(at.x), static_cast<int>(at.y)};
}

CarAI::Move CarAI::connects(int ch, int j, int dx, int dy, int x, int y) const {
    const bool right = dx > 0, left = dx < 0, down = dy < 0;
    const int v = vehicule;
    const auto plain = [&](bool ok) { return Move{ok, false}; };
    const auto passage = [&](bool ok) { return Move{ok, ok}; };

    // Each direction pairs the kinds open on the leaving side with those open on the entering
    // side: a car going right from 5 to 3 passes, from 3 to 5 it does not. An entering list equals
    // the leaving list of the opposite direction without 7, 37, 70 and 82, which are entered by
    // the rules further down. A new road kind therefore belongs in both.
    if (networkOf(j) == Network::Road) {
        if (!isCar(v)) return {};
        if (right)
            return plain(in(ch, {0, 1, 5, 6, 8, 9, 13, 14, 70, 76, 82}) && in(j, {0, 1, 3, 4, 8, 9, 11, 12, 76}));
        if (left) return plain(in(ch, {0, 1, 3, 4, 8, 9, 11, 12, 70, 76, 82}) && in(j, {0, 1, 5, 6, 8, 9, 13, 14, 76}));
        if (down)
            return plain(in(ch, {0, 2, 3, 5, 7, 8, 10, 11, 13, 37, 76}) && in(j, {0, 2, 4, 6, 8, 10, 12, 14, 76}));
        return plain(in(ch, {0, 2, 4, 6, 7, 8, 10, 12, 14, 37, 76}) && in(j, {0, 2, 3, 5, 8, 10, 11, 13, 76}));
    }
    if (networkOf(j) == Network::Water) {
        if (v != 2) return {};
        if (right) return plain(in(ch, {7, 16, 20, 21, 24}) && in(j, {16, 18, 19, 24}));
        if (left) return plain(in(ch, {7, 16, 18, 19, 24}) && in(j, {16, 20, 21, 24}));
        if (down) return plain(in(ch, {15, 17, 18, 20, 24, 70, 73}) && in(j, {15, 17, 19, 21, 24, 73}));
        return plain(in(ch, {15, 17, 19, 21, 24, 70, 73}) && in(j, {15, 17, 18, 20, 24, 73}));
    }
    if (networkOf(j) == Network::Rail) {
        if (v != 3) return {};
        if (right) return plain(in(ch, {30, 31, 35, 36, 37, 40, 41, 82}) && in(j, {30, 31, 33, 34}));
        if (left) return plain(in(ch, {30, 31, 33, 34, 37, 40, 41, 82}) && in(j, {30, 31, 35, 36}));
        if (down) return plain(in(ch, {30, 32, 33, 35, 37, 40, 41, 82}) && in(j, {30, 32, 34, 36}));
        return plain(in(ch, {30, 32, 34, 36, 37, 40, 41, 82}) && in(j, {30, 32, 33, 35}));
    }

    const Handle<SceneObject> neighbour = BuildingScript->pieceAt(x + dx, y + dy);
    if (!neighbour) return {};
    const auto [anchorX, anchorY] = anchorOf(*neighbour);
    const bool atAnchor = x + dx == anchorX && y + dy == anchorY;
    const bool inAnchorColumn = x + dx == anchorX;
    const bool inAnchorRow = y + dy == anchorY;

    if (j == 7 || j == 70) {
        if (isCar(v)) return passage(atAnchor);
        return passage(v == 2);
    }
    if (j == 40 || j == 41) {
        if (v == 2) return passage(true);
        if (v != 3 || !atAnchor) return {};
        // A move up or down has dx 0, so this reads the neighbour itself, 40 or 41. Neither list
        // holds those, so rail vehicles enter these kinds sideways only.
        const int beyond = kindAt(x + 2 * dx, y + dy);
        return passage(right ? in(beyond, {30, 31, 33, 34, 37}) : in(beyond, {30, 31, 35, 36, 37}));
    }
    if (j == 37 || j == 82) {
        if (!(isCar(v) || v == 3)) return {};
        if (!inAnchorColumn && !inAnchorRow) return {};
        if (j == 82) {
            if (v == 3) return passage(inAnchorColumn);
            if (!inAnchorRow) return {};
            const int beyond = kindAt(x + 2 * dx, y + dy);
            return passage(right ? in(beyond, {1, 3, 4, 9, 11, 12, 70, 76, 82})
                                 : in(beyond, {1, 5, 6, 9, 13, 14, 70, 76, 82}));
        }
        // Cars enter 37 in its anchor column and rail vehicles in its anchor row, and neither on
        // the anchor cell itself.
        if (isCar(v)) {
            if (inAnchorRow) return {};
            // At the board's edge the clamp falls back on the entered cell. Its kind, 37, is in
            // both lists, so the piece can be entered there although nothing lies beyond.
            const int beyond = kindAt(x + dx, std::clamp(y + 2 * dy, 0, CityBuildScript::SquareH - 1));
            return passage(dy > 0 ? in(beyond, {2, 3, 5, 7, 11, 13, 37, 76})
                                  : in(beyond, {2, 4, 6, 7, 12, 14, 37, 76}));
        }
        if (inAnchorColumn) return {};
        const int beyond = kindAt(std::clamp(x + 2 * dx, 0, CityBuildScript::SquareW - 1), y + dy);
        return passage(right ? in(beyond, {30, 31, 33, 34, 37, 40, 70}) : in(beyond, {30, 31, 35, 36, 37, 40, 70}));
    }
    return {};
}

void CarAI::onFrame() {
    // Being moved ends any passage, so the vehicle chooses freely from wherever it is set down.
    if (Moving) {
        Cros = false;
        CrossedObject = nullptr;
    }
    if (const auto renderer = sceneObject().getComponent<engine::MeshRenderer>()) renderer->setEnabled(!Moving);
    if (!BuildingScript || Moving) return;
    const Handle<SceneObject> here = BuildingScript->pieceAt(CurrentPositionX, CurrentPositionY);
    if (!here) return;
    // The piece it drove to went into the bin: whatever stands there now is where it goes.
    if (!WantedSpace) WantedSpace = OldSpace = here;

    engine::Transform& root = transform().parent() ? *transform().parent() : transform();
    const engine::Vector3 way = WantedSpace->transform().position() - root.position();
    if (way.length() >= arrived) {
        const engine::Vector3 step = way.normalized();
        root.setPosition(root.position() + step * engine::Time::delta() * speed);
        const float angle =
            std::abs(step.x) > std::abs(step.y) ? (step.x > 0 ? 270.0f : 90.0f) : (step.y > 0 ? 0.0f : 180.0f);
        root.setLocalEulerAngles({0, 0, angle});
        // Has to come after the root is moved and turned, because both carry the body along and
        // would shift a place set earlier.
        keepToLane(root);
        return;
    }
    choose();
}

namespace {

/// The unit step along x or y that a move takes, or none for a move that is not along one of them.
engine::Vector2 stepOf(engine::Vector2 move) {
    // Equal tests mean that both parts are zero or neither is: {3, 0} gives {1, 0}, while {1, 0.5}
    // gives none.
    if ((move.x == 0) == (move.y == 0)) return {};
    return move.x != 0 ? engine::Vector2{move.x > 0 ? 1.0f : -1.0f, 0} : engine::Vector2{0, move.y > 0 ? 1.0f : -1.0f};
}

// A quarter turn clockwise: up {0, 1} gives {1, 0}, and right {1, 0} gives {0, -1}.
engine::Vector2 rightOf(engine::Vector2 direction) {
    return {direction.y, -direction.x};
}

}  // namespace

void CarAI::keepToLane(const engine::Transform& root) {
    if (&root == &transform()) return;  // A vehicle of one object has no body to set off.
    // Taken once, before the first placement below overwrites the local position.
    if (!lane_) lane_ = transform().localPosition();
    const engine::Vector2 to = WantedSpace->transform().position().xy();
    if (!way_) way_ = Way{OldSpace ? OldSpace->transform().position().xy() : to, to, {}};
    // A new target starts a new way at the old target, and the direction of the old way becomes
    // the one it was entered by.
    if (to != way_->to) way_ = Way{way_->to, to, stepOf(way_->to - way_->from)};
    const engine::Vector2 along = stepOf(way_->to - way_->from);
    if (along == engine::Vector2{}) {
        transform().setLocalPosition(*lane_);
        return;
    }
    // After a turn to the right the lane begins past the middle of the piece it turned on, after one to the left
    // before it; the body runs from there to where the root arrives.
    const float start = lane_->x * dot(rightOf(way_->entered), along);
    const float arrival = (way_->to - way_->from).length() - arrived;
    const float driven = dot(root.position().xy() - way_->from, along);
    // Stretches the root's run from 0 to arrival onto start to arrival. With a lane 0.25 to the
    // right, a right turn and a way of length 1, start is 0.25 and arrival 0.8, so 0.4 driven puts
    // the body at 0.525. Going straight on, start is 0 and the body stays level with the root,
    // also while that is still short of the middle.
    const float run = driven < 0 || arrival <= 0 ? driven : start + driven * (arrival - start) / arrival;
    const engine::Vector2 at = way_->from + along * run + rightOf(along) * lane_->x;
    transform().setPosition({at.x, at.y, root.position().z + lane_->z});
}

void CarAI::choose() {
    std::vector<int> order{0, 1, 2, 3};
    for (int i = 0; i < 4; ++i)
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(engine::Random::range(i, 4))]);
    int x = CurrentPositionX, y = CurrentPositionY;
    // Until the old piece is found among the neighbours, turning back means staying in this cell.
    OldX = x;
    OldY = y;
    const Handle<SceneObject> current = BuildingScript->pieceAt(x, y);

    const auto turnBack = [&] {
        WantedSpace = OldSpace;
        CurrentPositionX = OldX;
        CurrentPositionY = OldY;
    };
    while (!order.empty()) {
        const auto [dx, dy] = directions[static_cast<std::size_t>(order.front())];
        const int nx = x + dx, ny = y + dy;
        const auto removeAndGoOn = [&] {
            order.erase(order.begin());
            if (order.empty()) turnBack();
        };
        if (!CityBuildScript::onBoard(nx, ny)) {
            order.erase(order.begin());
            if (order.empty()) {
                WantedSpace = OldSpace;
                return;
            }
            continue;
        }
        const Handle<SceneObject> next = BuildingScript->pieceAt(nx, ny);
        if (!next) {
            removeAndGoOn();
            continue;
        }
        // The way back is only noted for turnBack, not taken. After a step within one piece
        // OldSpace equals current, and the second test keeps its other cells from passing for the
        // way back. If this was the last direction, nothing is chosen and the next frame draws a
        // new order.
        if (next == OldSpace && next != current) {
            if (Cros) return pass();
            OldX = nx;
            OldY = ny;
            order.erase(order.begin());
            continue;
        }
        if (Cros) return pass();
        // Two more cells of the same piece ahead mean the step would end inside it, so the
        // direction is dropped. With no direction left, the vehicle is put on the anchor cell and
        // starts over from there.
        if (next == current && CityBuildScript::onBoard(x + 2 * dx, y + 2 * dy) &&
            BuildingScript->pieceAt(x + 2 * dx, y + 2 * dy) == current) {
            order.erase(order.begin());
            if (order.empty() && current) {
                const auto [ax, ay] = anchorOf(*current);
                CurrentPositionX = OldX = ax;
                CurrentPositionY = OldY = ay;
                OldSpace = WantedSpace = BuildingScript->pieceAt(ax, ay);
            }
            continue;
        }
        const Move move = connects(BuildingScript->kindOf(current), BuildingScript->kindOf(next), dx, dy, x, y);
        if (!move.allowed) {
            removeAndGoOn();
            continue;
        }
        if (move.passage) {
            CrossedObject = next;
            CrosDir = {static_cast<float>(dx), static_cast<float>(dy)};
            Cros = true;
        }
        // OldSpace has to take the old target before that is overwritten, or the way back would be
        // lost.
        OldSpace = WantedSpace;
        WantedSpace = next;
        CurrentPositionX = nx;
        CurrentPositionY = ny;
        return;
    }
}

// Takes one cell per call. Entering a piece over cells 5 to 7 from the left, the vehicle goes on
// to 6, 7 and 8. WantedSpace stays the same up to 7, so the root has already arrived and the next
// frame takes the next cell; at 8 the passage ends.
void CarAI::pass() {
    const int dx = static_cast<int>(CrosDir.x), dy = static_cast<int>(CrosDir.y);
    const int ax = CurrentPositionX + dx, ay = CurrentPositionY + dy;
    const Handle<SceneObject> ahead = BuildingScript->pieceAt(ax, ay);
    // A piece that the vehicle may not stand on counts as empty: the vehicle never leaves its network.
    if (ahead && (ahead == CrossedObject || mayStand(vehicule, networkOf(BuildingScript->kindOf(ahead))))) {
        CurrentPositionX = ax;
        CurrentPositionY = ay;
        OldSpace = WantedSpace;
        WantedSpace = ahead;
        if (ahead != CrossedObject) {
            Cros = false;
            CrossedObject = nullptr;
        }
        return;
    }
    // With no way ahead the passage runs the other way, starting with the cell behind. If that is
    // off the board, only the direction changes in this call.
    CrosDir = -CrosDir;
    const int bx = CurrentPositionX - dx, by = CurrentPositionY - dy;
    if (!CityBuildScript::onBoard(bx, by)) return;
    CurrentPositionX = bx;
    CurrentPositionY = by;
    OldSpace = WantedSpace;
    WantedSpace = BuildingScript->pieceAt(bx, by);
    // Turned back off the crossed piece, it chooses anew rather than running on in a straight line.
    if (WantedSpace != CrossedObject) {
        Cros = false;
        CrossedObject = nullptr;
    }
}

}  // namespace tovemark::CityBuilder
