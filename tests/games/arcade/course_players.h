#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/physics/collider.h"
#include "games/arcade/heli/heli_menu.h"
#include "games/arcade/heli/heli_movment.h"
#include "games/arcade/heli/helicopter_game.h"
#include "games/arcade/snake/snake_ladders_menu.h"
#include "games/arcade/snake/truck_script.h"
#include "games/arcade/topdown/car_script.h"
#include "games/arcade/topdown/obstacle_script.h"
#include "games/arcade/topdown/td_game.h"
#include "games/arcade/topdown/top_down_game.h"

// Children who play the courses by touch. `Test` is the play test that touches, with what each uses of `fingerDown`,
// `fingerUp`, `play`, `step` and `stepUntil` open to them.
namespace test {

/// Touches for one frame wherever `where` asks, and lifts the finger the frame after, until `done`; false if it does
/// not come within that time.
template <class Test>
bool touchFrames(Test& test, const std::function<std::optional<engine::Vector2>()>& where,
                 const std::function<bool()>& done, float seconds) {
    bool down = false;
    const bool finished = test.stepUntil(
        [&] {
            if (down) {
                test.fingerUp();
                down = false;
            } else if (const auto point = where()) {
                test.fingerDown(*point);
                down = true;
            }
            return done();
        },
        seconds);
    if (down) test.fingerUp();
    return finished;
}

/// Keeps the helicopter in the middle of the sky with single taps, as a child would.
template <class Test>
class heliPilot {
public:
    explicit heliPilot(Test& test) : test_(test) {}

    /// Until `done`; false if it does not come within that time.
    bool fly(const std::function<bool()>& done, float seconds) {
        const auto where = []() -> std::optional<engine::Vector2> {
            const auto level = tovemark::HeliMenu::singleton->GameInstance();
            if (!level || !level->Heli) return std::nullopt;
            const tovemark::HeliMovment& heli = *level->Heli;
            if (heli.transform().localPosition().y >= bandBottom || heli.DragforceDown > 0) return std::nullopt;
            return engine::Vector2{static_cast<float>(engine::Screen::width()) / 2,
                                   static_cast<float>(engine::Screen::height()) / 2};
        };
        return touchFrames(test_, where, done, seconds);
    }

private:
    static constexpr float bandBottom = 0.95f;

    Test& test_;
};

/// Steers the chase car with one short touch on a pad at a time, as a child would: away from what hurts, and
/// towards what there is to take.
template <class Test>
class chaseDriver {
public:
    using Kind = tovemark::ObstacleScript::ObEnumType;

    explicit chaseDriver(Test& test) : test_(test) {}

    static int laneOf(const tovemark::CarScript& driver) {
        for (int i = 0; i < std::ssize(driver.PositionList); ++i) {
            if (driver.PositionList[i] == driver.OldPosition) return i;
        }
        return -1;
    }

    /// Until `done`; false if it does not come within that time.
    bool drive(const std::function<bool()>& done, float seconds) {
        const auto where = []() -> std::optional<engine::Vector2> {
            const auto game = level();
            if (!game || !game->StartB || game->SpawnThief || !game->Car) return std::nullopt;
            const tovemark::CarScript& driver = *game->Car;
            const int lane = laneOf(driver);
            if (!driver.arrived() || lane < 0 || driver.WantedPostion != driver.OldPosition) return std::nullopt;
            const int way = wayToGo(*game, lane);
            if (way == 0) return std::nullopt;
            const auto& pad = way < 0 ? driver.LeftCollider : driver.RigthCollider;
            return engine::Camera::main()->worldToScreen(pad->transform().position()).xy();
        };
        return touchFrames(test_, where, done, seconds);
    }

private:
    static engine::Handle<tovemark::TopDownGame> level() {
        const auto course = engine::Scene::findComponent<tovemark::TDGame>(true);
        return course ? course->gameHandle : nullptr;
    }

    /// How far up the lane the first thing that hurts is, and what there is to take before it.
    static std::pair<float, float> look(const tovemark::TopDownGame& game, float laneX) {
        constexpr float horizon = 800, reach = 100, behind = 70;
        const float carY = game.Car->transform().position().y;
        float danger = horizon, gain = 0;
        for (const auto& spawner : game.obsticaleList) {
            const Kind kind = spawner->CurrentType;
            const bool hurts = kind == Kind::RealOb || kind == Kind::Bomb;
            for (int i = 0; i < spawner->transform().childCount(); ++i) {
                const engine::Transform& item = spawner->transform().child(i);
                if (!item.sceneObject().activeSelf() || i >= std::ssize(spawner->ActivecolliderList) ||
                    !spawner->ActivecolliderList[i]) {
                    continue;
                }
                const engine::Vector3 place = item.position();
                if (std::abs(place.x - laneX) > reach || place.y < carY - behind) continue;
                const float ahead = place.y - carY;
                if (hurts) danger = std::min(danger, std::max(ahead, 0.f));
                if (kind == Kind::BigPoint) gain += game.Score >= 3 ? -20 : 10;  // A fourth would clear them.
                if (kind == Kind::Point) gain += game.Score >= 3 ? -20 : 1;
                if (kind == Kind::Life) gain += 2;
                if (kind == Kind::Jump || kind == Kind::SpeedBoost) gain -= 0.5f;
            }
        }
        return {danger, gain};
    }

    /// The lane to head for: of the lanes that stay free for a while the richest, then the nearest; when none does,
    /// the one that stays free longest. Zero when the next lane on the way is about to be hit.
    static int wayToGo(const tovemark::TopDownGame& game, int lane) {
        constexpr float safe = 420, room = 150;
        std::array<std::pair<float, float>, 3> lanes;
        for (int i = 0; i < 3; ++i) lanes[i] = look(game, game.Car->PositionList[i]->position().x);
        int best = lane;
        const auto better = [&](int a, int b) {
            const bool aSafe = lanes[a].first > safe, bSafe = lanes[b].first > safe;
            if (aSafe != bSafe) return aSafe;
            if (!aSafe) return lanes[a].first > lanes[b].first + 1;
            if (lanes[a].second != lanes[b].second) return lanes[a].second > lanes[b].second;
            return std::abs(a - lane) < std::abs(b - lane);
        };
        for (int i = 0; i < 3; ++i) {
            if (better(i, best)) best = i;
        }
        if (best == lane) return 0;
        const int next = lane + (best > lane ? 1 : -1);
        return lanes[next].first > room || lanes[next].first > lanes[lane].first ? next - lane : 0;
    }

    Test& test_;
};

/// A grid point where the snake truck's route turns, and to which side.
struct Turn {
    int x, y;
    char side;
};

/// Each level's turns, as the level list wrote them beside the templates.
inline std::vector<std::vector<Turn>> snakeRoutes() {
    std::istringstream text(engine::Resources::load<engine::TextAsset>("Prefab/snake_routes")->text());
    std::vector<std::vector<Turn>> all;
    for (std::string line; std::getline(text, line);) {
        std::istringstream words(line);
        std::string name, turn;
        words >> name;
        auto& turns = all.emplace_back();
        while (words >> turn) {
            Turn made{};
            std::sscanf(turn.c_str(), "%d,%d,%c", &made.x, &made.y, &made.side);
            turns.push_back(made);
        }
    }
    return all;
}

/// Drives the snake truck along a level's route, with a press of the turn buttons in the cell before each turn.
template <class Test>
class snakeDriver {
public:
    explicit snakeDriver(Test& test) : test_(test) {}

    /// Starts the level, and drives it until the truck stops.
    void drive(const std::vector<Turn>& turns) {
        const auto truck = engine::Scene::find("snake_truck")->getComponent<tovemark::SnakeLaddersMenu>()->truck();
        ASSERT_TRUE(truck && truck->sceneObject().activeInHierarchy());
        test_.play("tap 50%,55%");
        ASSERT_TRUE(truck->StartGame);
        std::size_t next = 0;
        for (int frame = 0; frame < 60 * 120 && truck && !truck->Win && !truck->Dead; ++frame) {
            if (next < turns.size()) {
                using engine::Vector3;
                const Vector3 at = truck->transform().localPosition() / tovemark::TruckScript::gridStep;
                const Vector3 gap =
                    Vector3{static_cast<float>(turns[next].x), static_cast<float>(turns[next].y), 0} - at.withZ(0);
                const float ahead = gap.x * truck->Direction.x + gap.y * truck->Direction.y;
                const bool onLine = std::abs(gap.x * truck->Direction.y) + std::abs(gap.y * truck->Direction.x) < 0.1f;
                if (onLine && ahead > 0.3f && ahead < 0.9f) {
                    test_.play(turns[next].side == 'L' ? "tap turn_left" : "tap turn_right");
                    ++next;
                    continue;
                }
            }
            test_.step();
        }
    }

private:
    Test& test_;
};

}  // namespace test
