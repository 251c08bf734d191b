/*
 * Plays the toddler games through touches alone and checks what a child would see: shapes to match
 * with holes, a sorter, and balloons to pop. A test enters one game, drives it with short scripts,
 * drags and taps, then compares names, positions and active objects with what it noted before.
 * Time passes only as the test steps it, so the waits are part of the checks: some of them bracket
 * the moment at which a set changes.
 */
#include <fmt/format.h>

#include <set>

#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "games/puzzle/toddler/balloon_pop_game.h"
#include "games/puzzle/toddler/balloon_spawner.h"
#include "games/puzzle/toddler/shape_sorter.h"
#include "games/puzzle/toddler/toddler_objects_match.h"
#include "tests/support/play_test.h"

namespace tovemark {
namespace {

using engine::Vector2;

class Toddler : public test::PlayTest {
protected:
    // Looks at direct children only, in their order below the parent, and at their own active
    // flag, so an inactive ancestor does not empty the list. The parent must exist.
    static std::vector<std::string> shownBelow(std::string_view parent) {
        std::vector<std::string> names;
        for (const auto& child : engine::Scene::find(parent)->transform().children()) {
            if (child->sceneObject().activeSelf()) names.push_back(child->name());
        }
        return names;
    }

    // Goes back in two stages, from the game to the menu and from the menu to the doors. Where the
    // game's own button is also called hub_back, that name is tapped twice, once on each screen.
    void leaveBy(std::string_view button) {
        play(fmt::format("tap {}\nuntil menu\nwait 0.5\ntap hub_back\nuntil doors", button));
    }
};

TEST_F(Toddler, ShapesSlideInOnlyNearTheirHoleAndOthersFollow) {
    enter("matching");
    const std::vector<std::string> first = shownBelow("shapes");
    ASSERT_EQ(first.size(), 3u);
    const Vector2 hole = pointOf("holes/" + first[0]);
    // Let go 82 below the hole, the shape stays where it was dropped; let go 78 below, further
    // down, it slides in. The reach must therefore end between the two.
    drag(pointOf("shapes/" + first[0]), hole + Vector2{0, -82});
    stepSeconds(1);
    EXPECT_NEAR(pointOf("shapes/" + first[0]).y, hole.y - 82, 1);

    fingerDown({1000, 20}, 0);  // A resting hand does not draw the shape to itself.
    play(fmt::format("down 1 shapes/{}\nmove 1 {},{}\nwait 0.1\nup 1\nup 0\nwait 1", first[0], hole.x, hole.y - 78));
    EXPECT_NEAR(pointOf("shapes/" + first[0]).y, hole.y, 1);

    for (const std::string& name : {first[1], first[2]}) play(fmt::format("wait 1\ndrag shapes/{0} holes/{0}", name));
    // The finished set must still show 2.7 seconds after the last drop and be gone by 3.1.
    stepSeconds(2.7f);
    EXPECT_EQ(shownBelow("shapes"), first);
    stepSeconds(0.4f);
    for (const std::string& name : shownBelow("shapes")) EXPECT_THAT(first, testing::Not(testing::Contains(name)));
    leaveBy("hub_back");
}

TEST_F(Toddler, EveryShapeHasItsTurnBeforeOneComesAgain) {
    enter("matching");
    std::set<std::string> seen;
    for (int set = 0; set < 3; ++set) {
        EXPECT_EQ(shownBelow("shapes"), shownBelow("holes"));
        for (const std::string& name : shownBelow("shapes")) {
            seen.insert(name);
            play(fmt::format("drag shapes/{0} holes/{0}\nwait 0.6", name));
        }
        play("wait 2.6");
    }
    // Three sets of three give nine different names only if no shape came twice.
    EXPECT_EQ(seen.size(), 9u);
    EXPECT_EQ(shownBelow("shapes").size(), 3u);
}

TEST_F(Toddler, TheSorterSendsAWrongShapeBackAndLocksTheRightOnesIn) {
    enter("sorter");
    const auto spawner = find<ShapeSpawner>("SpawnManager");
    // A copy, because the spawner refills its own list: the old handles can then be seen to go
    // empty while the new list is filled. Entries 0 to 2 are the targets, and entry 3 + k belongs
    // on entry k, so 3 on 1 is wrong.
    const auto set = spawner->ObjList;
    const Vector2 start = pointOf(set[3]->name());
    play(fmt::format("drag {} {}\nwait 0.1", set[3]->name(), set[1]->name()));
    EXPECT_EQ(pointOf(set[3]->name()), start);

    for (int k = 0; k < 3; ++k) play(fmt::format("drag {} {}\nwait 0.1", set[3 + k]->name(), set[k]->name()));
    EXPECT_EQ(spawner->CorrectShapes, 3);
    // A shape that is locked in must not follow the finger.
    play(fmt::format("drag {} 50%,10%\nwait 2", set[3]->name()));
    EXPECT_EQ(set[3]->transform().position().xy(), set[0]->transform().position().xy());
    stepSeconds(0.6f);
    EXPECT_FALSE(set[0]);
    EXPECT_TRUE(spawner->ObjList[0]);
    leaveBy("hub_back");
}

TEST_F(Toddler, NinePopsLightStarsAndTheTenthBursts) {
    enter("balloons");
    const auto lit = [] {
        return std::ranges::count_if(balloonPopGame::singleton->starsScores, &engine::SceneObject::activeSelf);
    };
    const auto popOne = [&] {
        // Low on the screen, where each balloon is alone in its lane.
        const auto before = lit();
        // Waits for any change in the count, not a rise, since the tenth pop takes it from 9 to 0.
        // The taps go 0, 170, up to 1020, then 166, so each sweep falls a little beside the last.
        for (int x = 0; lit() == before; x = (x + 170) % 1024) tap({x, 20});
    };
    for (int count = 1; count <= 9; ++count) {
        popOne();
        ASSERT_EQ(lit(), count);
    }
    popOne();
    EXPECT_EQ(lit(), 0);
    EXPECT_GT(balloonPopGame::singleton->winParticles->particleCount(), 0);

    // The second tap lands in the arrow's corner again, and must not carry the child on out of the
    // scene.
    play("tap balloonGame(Clone)/back\ntap 6%,91%\nwait 0.5");
    EXPECT_TRUE(isActive("spawner"));
    play("until menu 0.2\nwait 1");
    EXPECT_FALSE(isActive("balloon(Clone)"));
    EXPECT_EQ(engine::Scene::name(), "ToddlerApp");
}

TEST_F(Toddler, BalloonsRiseClearOfTheBackArrowsCorner) {
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}}) {
        restart(width, height);
        enter("balloons");
        const auto camera = engine::Scene::findComponent<BalloonSpawner>()->SkyCamera;
        const float side = height * 136.0f / 768;
        const engine::Rect corner{0, height - side, side, side};
        // Starts at the full width, so a run without a single balloon fails the last check: 1024
        // is not below 272.
        float leftmost = width;
        for (int frame = 0; frame < 40 * 60; ++frame) {
            step();
            for (const auto& balloon : engine::Scene::findComponents<engine::SpriteRenderer>()) {
                if (balloon->sceneObject().name() != "balloon(Clone)" || !balloon->sceneObject().activeInHierarchy())
                    continue;
                const engine::Bounds box = balloon->bounds();
                const Vector2 low = camera->worldToScreen(box.center - box.extents).xy();
                const Vector2 high = camera->worldToScreen(box.center + box.extents).xy();
                leftmost = std::min(leftmost, low.x);
                ASSERT_FALSE(engine::Rect::fromMinMax(low, high).overlaps(corner))
                    << width << "x" << height << ", frame " << frame << ": from " << low.x << "," << low.y << " to "
                    << high.x << "," << high.y;
            }
        }
        EXPECT_LT(leftmost, side * 2);  // The first lane still lies near the screen's left edge.
    }
}

}  // namespace
}  // namespace tovemark
