#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

#include "engine/graphics/camera.h"
#include "games/puzzle/rail/rail_core.h"

namespace test {

/// Indexes of the rail games' tile types.
inline constexpr int horizontal = 1, vertical = 2, downRight = 3, rightUp = 4, upLeft = 5, leftDown = 6, dig = 7;

/// Lays track in a rail game by touch, from the tray onto the grid, as a child who sees the way. `Test` is the play
/// test that touches, with `drag`, `play`, `step` and `stepUntil` open to it.
template <class Test>
class trackLayer {
public:
    using point2 = quern::point2;

    trackLayer(Test& test, tovemark::railCore& game) : test_(test), game_(game) {}

    static engine::Vector2 onScreen(engine::Vector2 world) {
        return engine::Camera::main()->worldToScreen({world, 0}).xy();
    }

    /// The piece that takes a runner in moving `in` and out moving `out`.
    static int pieceFor(point2 in, point2 out) {
        if (in == out) return in.y == 0 ? horizontal : vertical;
        const auto opens = [&](point2 side) { return side == -in || side == out; };
        if (opens(point2::south) && opens(point2::east)) return downRight;
        if (opens(point2::east) && opens(point2::north)) return rightUp;
        if (opens(point2::north) && opens(point2::west)) return upLeft;
        return leftDown;
    }

    void dragPiece(int slot, point2 cell) {
        test_.drag(onScreen(game_.RailItems[slot]->transform().position().xy()), onScreen(game_.GetGridPosCenter(cell)),
                   12);
        test_.step(2);
    }

    /// The shortest way of free cells from the start to the goal, with the piece that each cell needs.
    std::vector<std::pair<point2, int>> plan() const {
        const int n = game_.gridSize().x;
        std::map<std::pair<int, int>, point2> cameFrom;
        std::deque<point2> queue{game_.startPos()};
        cameFrom[{game_.startPos().x, game_.startPos().y}] = game_.startPos();
        for (; !queue.empty(); queue.pop_front()) {
            for (const point2 side : {point2::east, point2::north, point2::south, point2::west}) {
                const point2 next = queue.front() + side;
                const bool open = point2::insideRect(next, point2::zero, {n - 1, n - 1}) &&
                                  (next == game_.goalPos() || game_.IsFree(next));
                if (!open || cameFrom.contains({next.x, next.y})) continue;
                cameFrom[{next.x, next.y}] = queue.front();
                queue.push_back(next);
            }
        }
        std::vector<point2> cells{game_.goalPos()};
        while (cells.back() != game_.startPos()) cells.push_back(cameFrom.at({cells.back().x, cells.back().y}));
        std::ranges::reverse(cells);
        std::vector<std::pair<point2, int>> pieces;
        for (std::size_t i = 1; i + 1 < cells.size(); ++i)
            pieces.emplace_back(cells[i], pieceFor(cells[i] - cells[i - 1], cells[i + 1] - cells[i]));
        return pieces;
    }

    /// Lays the planned track from the tray, putting pieces that do not fit aside, until the water runs. A child who
    /// does not see the way yet first puts `strays` pieces down off it, and leaves them there.
    void lay(int strays = 0) {
        auto pieces = plan();
        ASSERT_FALSE(pieces.empty());
        for (int i = 0; i < strays; ++i) {
            const point2 spare = spareCell(pieces);
            if (spare.x < 0) break;
            dragPiece(game_.railItemTypes()[0] == &game_.TileTypes[dig] ? 1 : 0, spare);
        }
        std::vector<point2> aside;
        for (int moves = 0; game_.state() == tovemark::railState::Building; ++moves) {
            ASSERT_LT(moves, 200) << "The track is not finished.";
            if (pieces.empty()) {
                test_.play("tap go");
                break;
            }
            const auto& tray = game_.railItemTypes();
            bool laid = false;
            for (int slot = 0; slot < std::ssize(tray) && !laid; ++slot) {
                for (auto piece = pieces.begin(); piece != pieces.end() && !laid; ++piece) {
                    if (tray[slot] != &game_.TileTypes[piece->second] || !game_.IsFree(piece->first)) continue;
                    const point2 cell = piece->first;
                    pieces.erase(piece);
                    dragPiece(slot, cell);
                    laid = true;
                }
            }
            if (laid) continue;
            // No piece fits: one goes aside, onto a free cell off the track, or digs one up again.
            const auto digger = std::ranges::find(tray, &game_.TileTypes[dig]);
            if (digger != tray.end() && !aside.empty()) {
                dragPiece(static_cast<int>(digger - tray.begin()), aside.back());
                aside.pop_back();
                continue;
            }
            const point2 spare = spareCell(pieces);
            if (spare.x < 0) {
                // The board is full: clear it, and plan anew on the next grid.
                test_.play("tap reset");
                ASSERT_TRUE(test_.stepUntil([&] { return game_.state() == tovemark::railState::Building; }, 10));
                pieces = plan();
                aside.clear();
                continue;
            }
            const int pick = tray[0] == &game_.TileTypes[dig] ? 1 : 0;
            aside.push_back(spare);
            dragPiece(pick, spare);
        }
    }

private:
    /// The first free cell off the planned track, or (-1, -1).
    point2 spareCell(const std::vector<std::pair<point2, int>>& pieces) const {
        const int n = game_.gridSize().x;
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                const bool onTrack = std::ranges::any_of(pieces, [&](const auto& p) {
                    return p.first == point2{x, y};
                });
                if (game_.IsFree({x, y}) && !onTrack) return {x, y};
            }
        }
        return {-1, -1};
    }

    Test& test_;
    tovemark::railCore& game_;
};

}  // namespace test
