/*
 * Plays the hidden-object game with simulated taps and drags, then judges the result from the
 * game's own fields, its scene objects and the stored star count. A touch point is worked out only
 * after the camera has been turned to the sought marker and clamped, because it holds for that
 * view alone. Much rests on timing: a star lights some time after its tap, so the waits decide
 * whether a test looks during the check or after it. The last two tests judge screenshots by pixel
 * colour at two screen sizes instead of reading state.
 */
#include "games/puzzle/hidden/hidden_character_game.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/storage/preferences.h"
#include "games/garage/star_score_screen.h"
#include "tests/support/play_test.h"

namespace tovemark {
namespace {

using engine::Preferences;

// The helpers look the game up again on each call and keep no handle, so they still work after a
// test has restarted the app.
class Hidden : public test::PlayTest {
protected:
    Hidden() { enter("hidden"); }

    static Handle<hiddenCharacterGame> game() { return find<hiddenCharacterGame>("hidden(Clone)"); }
    static Handle<hiddenStarCheck> row() { return game()->StarCheck->getComponent<hiddenStarCheck>(); }
    static engine::Camera& camera() { return *game()->MainCamera; }
    // Follows the current ID, which changes after a catch. A test that needs the marker just found
    // must save the ID before it taps.
    static Vector3 sought() { return game()->PositionList2.at(game()->ID)->position(); }

    static int litStars() {
        const auto& stars = row()->ChildeList;
        return static_cast<int>(std::ranges::count_if(stars, [](const auto& star) { return star->activeSelf(); }));
    }

    /// Turns the view to the sought one, as a finger would, and answers where it is on the screen.
    static Vector2 bringIntoView() {
        // Only x and y change; the camera keeps its depth. Near the border the clamp pulls the
        // view back, so the sought one may stand off centre, and its screen point has to be taken
        // after the clamp.
        camera().transform().setPosition({sought().x, sought().y, camera().transform().position().z});
        game()->clampCamera();
        return camera().worldToScreen(sought()).xy();
    }

    /// A point that far from the sought one, towards the middle of the screen.
    static Vector2 beside(float pixels) {
        const Vector2 at = bringIntoView();
        const Vector2 middle{camera().pixelWidth() / 2.f, camera().pixelHeight() / 2.f};
        const Vector2 towards = middle - at;
        const float length = towards.length();
        // Scales the direction to one pixel before stretching it. With the middle at 512,384 and
        // the sought one at 812,384, 60 pixels give 752,384. When the two points are a pixel or
        // less apart there is no useful direction, so the step goes to the right and a division by
        // zero is avoided.
        return at + (length > 1 ? towards / length : Vector2{1, 0}) * pixels;
    }

    // The second of waiting outlasts the check, so the star, if one is earned, is lit on return.
    void catchSought() {
        tap(beside(60));
        stepSeconds(1);
    }
};

TEST_F(Hidden, FiveFindsByDayLightFiveStarsBankFiveAndBringTheNextScene) {
    play("tap day\nwait 0.5");
    const int stars = Preferences::getInt("StarsCollected");
    const int firstScene = game()->LevelID;
    for (int found = 1; found <= 5; ++found) {
        // Saved before the tap, because by the time the marker's picture is examined the game is
        // already seeking another.
        const int id = game()->ID;
        tap(beside(60));
        EXPECT_TRUE(isActive("camera/check"));
        stepSeconds(0.7f);
        EXPECT_EQ(litStars(), found - 1) << "The star waits for the check.";
        stepSeconds(0.2f);
        EXPECT_EQ(litStars(), found);
        EXPECT_TRUE(game()->PositionList2[id]->sceneObject().getComponent<engine::SpriteRenderer>()->enabled());
        // The fifth find ends the round and no further object is chosen, so the ID is compared
        // only for the first four.
        if (found < 5) {
            EXPECT_NE(game()->ID, id);
        }
    }
    step(2);
    EXPECT_EQ(Preferences::getInt("StarsCollected"), stars + 5);
    EXPECT_TRUE(StarScoreScreen::singleton->active());
    ASSERT_TRUE(stepUntil([&] { return game()->LevelID != firstScene; }, 20));
    // The four scenes follow in a ring: after scene 3 comes (3 + 1) % 4 = 0.
    EXPECT_EQ(game()->LevelID, (firstScene + 1) % 4);
    EXPECT_EQ(litStars(), 0);
    EXPECT_EQ(game()->score, 0);

    play("wait 2\ntap camera/back\nwait 0.5\ntap quit\nuntil game7:HiddenObject\nwait 1");
    EXPECT_FALSE(isActive("hidden(Clone)"));
    EXPECT_TRUE(isActive("menu_root"));
}

// The limit itself is outside: 150 pixels miss and 149 hit.
TEST_F(Hidden, ATapCatchesWithin150PixelsAndOnlyOnItsFirstFrame) {
    play("tap day\nwait 0.5");
    tap(beside(150));
    EXPECT_FALSE(isActive("camera/check"));
    tap(beside(149));
    EXPECT_TRUE(isActive("camera/check"));
    stepSeconds(1);
    EXPECT_EQ(litStars(), 1);

    // Computed after the first catch has finished, when another object is sought. The finger then
    // lands 400 pixels away, outside the reach, and slides to 20, well inside it, so only the
    // place of the first touch can explain a miss.
    const Vector2 target = beside(20);
    fingerDown(beside(400));
    step(2);
    fingerMove(target);
    step(2);
    fingerUp();
    step();
    EXPECT_FALSE(isActive("camera/check")) << "A finger that slides onto it finds nothing.";
}

TEST_F(Hidden, ACatchAfterHelpLightsNoStar) {
    play("tap day\nwait 0.5\ntap camera/help\nwait 0.7");
    EXPECT_FALSE(game()->WantedHelp);
    // The help flight has to leave the sought one in the middle four fifths of the width: on a
    // screen 1000 pixels wide, between 100 and 900.
    EXPECT_NEAR(camera().worldToScreen(sought()).x, camera().pixelWidth() / 2.f, camera().pixelWidth() * 0.4f);
    catchSought();
    EXPECT_EQ(litStars(), 0);
    // Help costs one star only, so the second catch counts again.
    catchSought();
    EXPECT_EQ(litStars(), 1);
}

TEST_F(Hidden, AtNightTheViewStaysUnderTheFingerAndTheHeldLampScrollsAtTheEdge) {
    play("tap night\nwait 0.5");
    EXPECT_TRUE(isActive("camera/light"));
    const Vector3 start = camera().transform().position();
    // This drag starts away from the lamp and must not turn the view at all.
    drag({300, 300}, {700, 400});
    EXPECT_EQ(camera().transform().position(), start);

    fingerDown(pointOf("camera/lamp/arm/torch"));
    step();
    ASSERT_TRUE(game()->MTDown);
    fingerMove({camera().pixelWidth() * 0.95f, camera().pixelHeight() * 0.35f});
    stepSeconds(1);
    // Holding the lamp near the right side scrolls the view by about 1.5 units a second.
    EXPECT_NEAR(camera().transform().position().x - start.x, 1.5f, 0.1f);
    stepSeconds(30);
    // The camera's centre stops half a view short of the field's end. With a half field of 20 and
    // a half view of 8 it would stop at 12, and no empty space would show.
    const float edge = game()->fieldHalfWidth() - game()->viewHalfSize().x;
    EXPECT_FLOAT_EQ(camera().transform().position().x, edge);
    fingerUp();
    step(2);
    EXPECT_FALSE(game()->MTDown);
}

TEST_F(Hidden, NoCatchCountsWhileTheBankCountsTheFifthStar) {
    play("tap night\nwait 0.5");
    const int stars = Preferences::getInt("StarsCollected");
    for (int found = 0; found < 5; ++found) catchSought();
    // At night five finds bank ten stars, twice as many as by day.
    EXPECT_EQ(Preferences::getInt("StarsCollected"), stars + 10);
    ASSERT_TRUE(StarScoreScreen::singleton->active());
    tap(beside(40));  // The one just found, still sought while the bank counts.
    EXPECT_FALSE(isActive("camera/check"));

    play("tap camera/back\nwait 0.5");
    EXPECT_FALSE(game()->InMEnu) << "Back waits for the bank.";
    const int scene = game()->LevelID;
    ASSERT_TRUE(stepUntil([&] { return game()->LevelID != scene; }, 20));
    stepSeconds(1);
    EXPECT_EQ(litStars(), 0);
    catchSought();
    EXPECT_EQ(litStars(), 1);
    EXPECT_EQ(game()->score, 1);
}

TEST_F(Hidden, BackEndsACheckAndAFlightSoThatTheNextRoundStartsClean) {
    play("tap day\nwait 0.5");
    tap(beside(40));
    // Back is pressed while the check is still showing, before its star is due. The later wait
    // runs past that moment, so a check that had not been ended would show itself.
    play("wait 0.3\ntap camera/back\nwait 1.5");
    EXPECT_TRUE(game()->InMEnu);
    EXPECT_FALSE(isActive("camera/check"));
    // Here back comes 0.1 seconds into the help flight, which would otherwise still be under way.
    play("tap day\nwait 0.5\ntap camera/help\nwait 0.1\ntap camera/back\nwait 0.5");
    EXPECT_FALSE(game()->WantedHelp);
    EXPECT_FALSE(game()->SkipPoint);
    play("tap day\nwait 0.5");
    EXPECT_EQ(litStars(), 0);
    for (const auto& marker : game()->PositionList2) {
        EXPECT_FALSE(marker->sceneObject().getComponent<engine::SpriteRenderer>()->enabled());
    }
    catchSought();
    EXPECT_EQ(litStars(), 1) << "The first catch of the round earns its star.";
}

// The menu's day and night buttons stand on open sky and grass: nothing of the owl's tree, the bushes or the animals
// painted into the backdrop lies under them, where a button would hide it.
TEST_F(Hidden, TheMenuButtonsHideNothingOfTheBackdrop) {
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}}) {
        SCOPED_TRACE(testing::Message() << width << 'x' << height);
        restart(width, height);
        enter("hidden");
        std::vector<std::pair<std::string, engine::Bounds>> buttons;
        for (const char* name : {"day", "night"}) {
            const auto button = engine::Scene::find(name);
            ASSERT_TRUE(button) << name;
            // The bounds are read before the button is switched off, and the step below lets a
            // frame be drawn without it, so that the screenshot shows what lies beneath.
            buttons.emplace_back(name, button->getComponent<engine::SpriteRenderer>()->bounds());
            button->setActive(false);
        }
        step();
        const engine::Image backdrop = screenshot();
        for (const auto& [name, bounds] : buttons) {
            const Vector3 low = camera().worldToScreen(bounds.center - bounds.extents);
            const Vector3 high = camera().worldToScreen(bounds.center + bounds.extents);
            int painted = 0, all = 0;
            for (int y = std::max(0, static_cast<int>(low.y)); y < std::min(backdrop.height, static_cast<int>(high.y));
                 ++y) {
                for (int x = std::max(0, static_cast<int>(low.x));
                     x < std::min(backdrop.width, static_cast<int>(high.x)); ++x) {
                    const engine::Color32 c = backdrop.at(x, y);
                    // The three channels are added up: 90, 140, 60 makes 290 and counts as
                    // painted, while 120, 190, 240 makes 550 and does not.
                    painted += c.r + c.g + c.b < 420;  // Leaves, bark, fur: darker than the sky and the grass.
                    ++all;
                }
            }
            // Guards the division below and fails if the button lies wholly outside the picture.
            ASSERT_GT(all, 0) << name;
            EXPECT_LT(static_cast<double>(painted) / all, 0.02) << name << ": " << painted << " of " << all;
        }
    }
}

// The star bar stands at the top of the view wherever it is turned, and used to cover the seaside's sun.
TEST_F(Hidden, TheStarBarCoversNoSunWhereverTheViewIsTurned) {
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}}) {
        SCOPED_TRACE(testing::Message() << width << 'x' << height);
        restart(width, height);
        enter("hidden");
        play("tap day\nwait 1");
        const auto bar = game()->StarCheck->getComponentsInChildren<engine::Renderer>();
        for (int scene = 0; scene < 4; ++scene) {
            game()->changeLevel();
            SCOPED_TRACE(testing::Message() << "scene " << game()->LevelID);
            float worst = 0;
            // The sweep may run past the field, since the clamp turns such positions into views at
            // its edge.
            for (float x = -30; x <= 30; x += 1.5f) {  // Less than the bar is wide.
                for (const float y : {-1.f, 1.f}) {
                    camera().transform().setPosition({x, y, camera().transform().position().z});
                    game()->clampCamera();
                    step();
                    const engine::Bounds bounds = game()->StarCheck->getComponent<engine::SpriteRenderer>()->bounds();
                    // The bar is hidden only for the screenshot. Its bounds were taken beforehand,
                    // after the step that drew it in the new view.
                    for (const auto& renderer : bar) renderer->setEnabled(false);
                    const engine::Image backdrop = screenshot();
                    for (const auto& renderer : bar) renderer->setEnabled(true);
                    const Vector3 low = camera().worldToScreen(bounds.center - bounds.extents);
                    const Vector3 high = camera().worldToScreen(bounds.center + bounds.extents);
                    int sunny = 0, all = 0;
                    for (int row = std::max(0, static_cast<int>(low.y));
                         row < std::min(backdrop.height, static_cast<int>(high.y)); ++row) {
                        for (int column = std::max(0, static_cast<int>(low.x));
                             column < std::min(backdrop.width, static_cast<int>(high.x)); ++column) {
                            const engine::Color32 c = backdrop.at(column, row);
                            // A pixel of 250, 210, 80 counts as sun; a pale 240, 230, 200 fails on
                            // its blue.
                            sunny +=
                                c.r > 235 && c.g > 180 && c.b < 110;  // The sun and its rays: not the sky, nor a roof.
                            ++all;
                        }
                    }
                    // Keeps the worst view, as an average over the sweep would hide a single bad
                    // one. With no pixels to count, the divisor 1 gives a share of 0.
                    worst = std::max(worst, static_cast<float>(sunny) / static_cast<float>(std::max(all, 1)));
                }
            }
            EXPECT_LT(worst, 0.01f);
        }
    }
}

}  // namespace
}  // namespace tovemark
