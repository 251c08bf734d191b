#include <fmt/format.h>

#include <ranges>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "games/puzzle/puzzles/cutout_game.h"
#include "games/puzzle/toddler/shape_sorter.h"
#include "games/puzzle/toddler/toddler_objects_match.h"
#include "tests/support/play_test.h"
#include "tools/playtest/locator.h"

namespace tovemark {
namespace {

using engine::Rect;
using engine::SceneObject;
using engine::Vector2;

/// What the child sees of an object: its picture, as the topmost camera of its layer shows it.
Rect seen(const SceneObject& object) {
    const engine::Bounds bounds = object.getComponent<engine::Renderer>()->bounds();
    for (const auto& camera : engine::Camera::all() | std::views::reverse) {
        if (!camera->cullingMask().contains(object.layer())) continue;
        const Vector2 low = camera->worldToScreen(bounds.min()).xy();
        const Vector2 high = camera->worldToScreen(bounds.max()).xy();
        return Rect::fromMinMax(engine::min(low, high), engine::max(low, high));
    }
    throw std::runtime_error("no camera sees " + object.path());
}

bool overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

struct LostPieces {
    const char* route;
    const char* back;
    std::function<engine::Handle<SceneObject>()> piece;
};

void PrintTo(const LostPieces& game, std::ostream* out) {
    *out << game.route;
}

class APieceLetGoOf : public test::PlayTest, public testing::WithParamInterface<LostPieces> {};

// Dropped by an edge, in a corner or on the back arrow, a piece comes to rest as near as it can, wholly on the screen
// and clear of the arrow, where it can be picked up again.
TEST_P(APieceLetGoOf, StaysOnTheScreenAndClearOfTheBackArrow) {
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        restart(width, height);
        enter(GetParam().route);
        const auto piece = GetParam().piece();
        const Rect back = *playtest::screenArea(*engine::Scene::find(GetParam().back));
        const Vector2 screen = engine::Screen::size();
        const Vector2 start = seen(*piece).center();
        const struct {
            Vector2 at;
            bool keepsX, keepsY;
        } drops[] = {
            {{1, screen.y / 2}, false, true},
            {{screen.x - 1, screen.y / 2}, false, true},
            {{screen.x * 0.75f, 1}, true, false},
            {{screen.x * 0.6f, screen.y - 1}, true, false},
            {{screen.x - 1, 1}, false, false},
            {back.center(), false, false},
            {back.center() + Vector2{back.width / 2, 0}, false, false},
        };
        for (const auto& [at, keepsX, keepsY] : drops) {
            SCOPED_TRACE(fmt::format("dropped at {},{}", at.x, at.y));
            const Vector2 grab = *playtest::screenPoint(*piece);
            const Vector2 meant = seen(*piece).center() + at - grab;  // Where the finger took it.
            drag(grab, at, 12);
            stepSeconds(0.3f);
            const Rect rest = seen(*piece);
            EXPECT_GE(rest.xMin(), -0.5f);
            EXPECT_GE(rest.yMin(), -0.5f);
            EXPECT_LE(rest.xMax(), screen.x + 0.5f);
            EXPECT_LE(rest.yMax(), screen.y + 0.5f);
            EXPECT_FALSE(overlap(rest, back));
            if (keepsX) {
                EXPECT_NEAR(rest.center().x, meant.x, 2);
            }
            if (keepsY) {
                EXPECT_NEAR(rest.center().y, meant.y, 2);
            }
            // The nearest place: no farther than the piece's own size, and the arrow's. A sorter's block that comes
            // to rest beside a hole not its own jumps back to where it started.
            if (engine::distance(rest.center(), start) > 1) {
                EXPECT_LE(engine::distance(rest.center(), meant), rest.size().length() / 2 + back.size().length());
            }
        }
        EXPECT_THAT(log.warnings(), testing::IsEmpty());
    }
}

engine::Handle<SceneObject> firstCutout() {
    return &engine::Scene::findComponent<movies::puzzleGame1>()->CurrentPuzzle().Pieces.at(0)->sceneObject();
}

/// The others are taken out of the finger's reach, which would grab the first of the set within it.
engine::Handle<SceneObject> firstShape() {
    engine::Handle<SceneObject> first;
    for (const auto& shape : engine::Scene::find("shapes")->transform().children()) {
        if (!shape->sceneObject().activeSelf()) continue;
        if (first) shape->setPosition(shape->position() + engine::Vector3{0, -5000, 0});
        if (!first) first = &shape->sceneObject();
    }
    return first;
}

engine::Handle<SceneObject> firstBlock() {
    return &engine::Scene::findComponent<ShapeMoverScript>()->sceneObject();
}

INSTANTIATE_TEST_SUITE_P(Games, APieceLetGoOf,
                         testing::Values(LostPieces{"cutouts", "back", firstCutout},
                                         LostPieces{"matching", "hub_back", firstShape},
                                         LostPieces{"sorter", "hub_back", firstBlock}),
                         [](const auto& info) { return std::string(info.param.route); });

}  // namespace
}  // namespace tovemark
