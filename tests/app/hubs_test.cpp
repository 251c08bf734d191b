/*
 * Opens hubs and checks how they start games, hand them fingers and leave them again. The games
 * defined here do no work but append a word per callback to one shared string, and takeCalls()
 * reads and empties it, so an expectation covers just the calls since the last reading. openHub()
 * writes a scene around the hub class under test and starts it; enterGame() goes on into a running
 * game and drops the calls made on the way.
 */
#include <fmt/format.h>

#include "app/game/mini_game.h"
#include "app/hubs/movie_app.h"
#include "app/hubs/quit_game_manager.h"
#include "app/rewards/end_screen.h"
#include "app/rewards/stage_sequence.h"
#include "engine/audio/audio_listener.h"
#include "engine/graphics/text_mesh.h"
#include "quern/gui/control.h"
#include "quern/input/input_manager.h"
#include "tests/support/play_test.h"

namespace tovemark {
namespace {

// Outlives a single test, so the fixture's constructor empties it; otherwise a test could begin
// with words left by the one before.
std::string calls;

void note(std::string_view call) {
    calls += fmt::format("{}{}", calls.empty() ? "" : " ", call);
}

std::string takeCalls() {
    return std::exchange(calls, {});
}

// quitLevel() leaves no word, so the expected strings say nothing about it.
struct loggingGame : miniGame {
    void loadGame() override { note("load"); }
    void unloadGame() override { note("unload"); }
    void initializeGame() override { note("initialize"); }
    void resetGame() override { note("reset"); }
    void clearGame() override { note("clear"); }
    void nextLevel() override { note("next"); }
    void onFadeIn() override { note("fadeIn"); }
    void continueGame() override { note("continue"); }
    void quitLevel() override {}
    void quitGame() override { note("quit"); }
    bool assignPointer(quern::inputPointer2&) override {
        note("finger");
        return false;
    }
};

// Sits in the hub's scene from the start instead of being cloned from a resource. It notes loading
// and fingers but not leaving, which is why its expected strings end without "unload" or "quit".
struct hostedGame : quern::componentExtended, iHostedGame {
    void LoadGame() override { note("load"); }
    bool assignPointer(quern::inputPointer2&) override {
        note("finger");
        return false;
    }
};

class Hubs : public test::PlayTest {
protected:
    Hubs() {
        types().add<loggingGame, hostedGame>();
        // With these scores a result up to 10 earns bronze, up to 20 silver, and from 21 on gold.
        writeResource("logged.yaml",
                      "{active: false, loggingGame: {AutoLoad: true, BronzeScore: 10, SilverScore: 20}}");
        writeResource("scenes/Elsewhere.yaml", "objects: [name: elsewhere]");
        takeCalls();
    }

    // The class name goes in twice, as the parameter of app/hub and as the key of the component's
    // settings, so settings must be a YAML mapping. Doubled braces are fmt's escape: {{class:
    // {0}}} becomes {class: toyApp}. The repeat yields logged_icon and missing_icon; the fixture
    // writes no resource for the second.
    void openHub(std::string_view hubClass, std::string_view settings = "{}") {
        writeResource("scenes/Hub.yaml", fmt::format(R"(
objects:
  - use: app/hub
    with: {{class: {0}}}
    {0}: {1}
    children:
      - {{name: resident, active: false, hostedGame: {{}}}}
      - {{name: title, active: false, SpriteRenderer: {{}}, children: [{{name: start, spriteEdit: btn_play, button: hub}}]}}
    change:
      menu/icons:
        children:
          - use: app/icon
            repeat: [{{Game: logged}}, {{Game: missing}}]
            name: <Game>_icon
            SpriteRenderer: app/key
            menuEntry: {{Game: <Game>}}
          - {{use: app/icon, name: resident_icon, SpriteRenderer: app/key, menuEntry: {{SceneGame: resident}}}}
          - {{use: app/icon, name: scene_icon, SpriteRenderer: app/key, menuEntry: {{Scene: Elsewhere}}}}
)",
                                                     hubClass, settings));
        start("Hub");
    }

    Handle<loggingGame> enterGame() {
        openHub("toyApp");
        play("tap logged_icon\nuntil logged(Clone)\nwait 0.5");
        takeCalls();
        return find<loggingGame>("logged(Clone)");
    }
};

TEST_F(Hubs, EveryDoorOpensAndBackReturns) {
    start();
    for (const char* door : {"movies", "toys", "toddlers", "board", "pictures", "garage"}) {
        play(fmt::format("tap door_{}\nuntil hub_back\ntap hub_back\nuntil doors", door));
    }
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

TEST_F(Hubs, AFingerHeldThroughADoorPressesNothingBehindIt) {
    start();
    play("wait 1\ndown 0 door_toys\nmove 0 68,700\nuntil hub_back\nwait 2\nup 0");
    EXPECT_TRUE(isActive("menu/icons"));
}

TEST_F(Hubs, ManyFingersStartOneGameAndQuitItOnce) {
    openHub("toyApp");
    // Both icons are pressed before either finger lifts. Just loggingGame notes "initialize", so
    // that word appearing once means one copy was started, and the absence of "quit" means the
    // early tap on hub_back was ignored.
    play("down 0 logged_icon\ndown 1 resident_icon\nup 0\nup 1\ntap logged_icon\ntap hub_back\nwait 1");
    EXPECT_EQ(takeCalls(), "load load initialize reset");
    EXPECT_FALSE(isActive("resident") || isActive("menu"));

    // One tap on hub_back gives the same "unload quit quit" in the transition test, so the second
    // tap adds nothing. The last tap in the middle leaves no second "finger": the game being left
    // gets no more input.
    play("tap 50%,50%\ntap hub_back\ntap hub_back\ntap 50%,50%\nuntil menu\nwait 1");
    EXPECT_EQ(takeCalls(), "finger unload quit quit");
    EXPECT_TRUE(engine::Scene::findComponents<loggingGame>(true).empty());
    EXPECT_EQ(engine::Scene::name(), "Hub");
}

TEST_F(Hubs, AGameThatRegistersItselfGetsEachFingerOnce) {
    const auto game = enterGame();
    // The hub already passes fingers on to its game, so registering it as well opens a second way
    // to it.
    quern::inputManager::singleton->registerHandler(game);
    play("tap 50%,50%");
    EXPECT_EQ(takeCalls(), "finger");
}

TEST_F(Hubs, TheMovieAppWaitsBehindItsTitleScreen) {
    openHub("movieApp", "{TitleScreen: title, TitlePicture: title}");
    play("tap logged_icon\nuntil start\nwait 1");
    EXPECT_FALSE(isActive("logged(Clone)") || movieApp::singleton->isFading());
    takeCalls();
    play("tap start\ntap start\nwait 1");
    EXPECT_EQ(takeCalls(), "load initialize reset reset");
    EXPECT_TRUE(find<loggingGame>("logged(Clone)")->enabled());
    // In the second round hub_back follows start at once, while the game is still coming up;
    // neither the title nor the game may be left showing.
    play("tap hub_back\nuntil menu\ntap logged_icon\nuntil start\ntap start\ntap hub_back\nuntil menu\nwait 1");
    EXPECT_FALSE(isActive("title") || isActive("logged(Clone)"));
}

TEST_F(Hubs, AMovieAppGameGoesThroughItsWholeLife) {
    openHub("movieApp", "{TitleScreen: title, TitlePicture: title}");
    play("tap logged_icon\nuntil start\ntap start\nwait 1");
    const auto game = find<loggingGame>("logged(Clone)");
    takeCalls();
    stageSequence::singleton->show(game, 1);
    play("wait 4.5");
    endScreen::singleton->show(15, game, true, 0);
    play("until again\nwait 0.5");
    EXPECT_TRUE(isActive("silver"));
    play("tap again\nwait 1\ntap 50%,50%\ntap hub_back\nuntil menu");
    // Read in order: "next fadeIn continue" comes from the stage sequence, "clear reset load
    // initialize reset" from playing again, "finger" from the tap in the middle, and the rest from
    // hub_back.
    EXPECT_EQ(takeCalls(), "next fadeIn continue clear reset load initialize reset finger unload quit quit");
    EXPECT_FALSE(game);
}

TEST_F(Hubs, TheFreeTvAppEndsItsGameWhenAsked) {
    openHub("FreeTVApp");
    play("tap resident_icon\nuntil resident\nwait 0.5");
    // Silenced by hand, so that the 1 expected below must come from quitting.
    engine::AudioListener::setVolume(0);
    FreeTVApp::singleton->quitCurrentGame();
    play("until menu");
    EXPECT_FALSE(isActive("resident"));
    EXPECT_EQ(engine::AudioListener::volume(), 1);
}

TEST_F(Hubs, AGameOfTheSceneIsShownAndHiddenAndAMissingOneLeavesTheMenuAlive) {
    openHub("RaziApp");
    play("tap missing_icon\nwait 1\ntap resident_icon\nuntil resident\ntap 50%,50%\ntap hub_back\nuntil menu");
    EXPECT_TRUE(log.hasWarning("Unable to load missing"));
    EXPECT_EQ(takeCalls(), "load finger");
    EXPECT_FALSE(isActive("resident"));
    // Leaving hides a game of the scene and does not destroy it: inactive, yet still found, unlike
    // a clone.
    EXPECT_EQ(engine::Scene::findComponents<hostedGame>(true).size(), 1u);
}

TEST_F(Hubs, AGameInASceneOfItsOwnComesBackThroughTheQuitManager) {
    openHub("boardGameApp");
    play("tap scene_icon\nuntil elsewhere");
    quitGameManager::quit(engine::Scene::find("elsewhere"));
    play("until menu\ntap hub_back\nuntil doors");
}

TEST_F(Hubs, TheTransitionCallsBackInOrderAndNotAfterTheGameWasLeft) {
    const auto game = enterGame();
    stageSequence::singleton->show(game, 2, 200);
    // The tap falls into the transition and must leave no "finger". Reading the calls between the
    // waits ties each callback to its own stretch of time, not just to its place in the order.
    play("tap 50%,50%\nwait 1");
    EXPECT_EQ(takeCalls(), "next");
    EXPECT_EQ(stageSequence::singleton->Text->text(), "Level 2\nScore 200");
    play("wait 2");
    EXPECT_EQ(takeCalls(), "fadeIn");
    play("wait 1.4");
    EXPECT_EQ(takeCalls(), "continue");

    stageSequence::singleton->show(game, 3);
    // Waits longer than a whole transition takes, so a callback that outlived the game would show
    // up here.
    play("tap hub_back\nwait 5");
    EXPECT_EQ(takeCalls(), "unload quit quit");
}

TEST_F(Hubs, TheEndScreenGivesTheMedalOfEachThresholdAndPlaysAgain) {
    const auto game = enterGame();
    for (const auto& [score, shown] : {std::pair{10, "bronze"}, {11, "silver"}, {20, "silver"}, {21, "gold"}}) {
        endScreen::singleton->show(score, game, true, 0);
        EXPECT_TRUE(endScreen::singleton->active());
        play("until again\nwait 0.5");
        EXPECT_TRUE(isActive(shown)) << score;
        EXPECT_EQ(endScreen::singleton->ScoreText->text(), std::to_string(score));
        EXPECT_FALSE(game->active());
        // The second tap on "again" must not start another replay, so the words below appear once
        // per round.
        play("tap again\ntap again\nwait 1");
        EXPECT_EQ(takeCalls(), "clear reset load initialize reset");
    }
    endScreen::singleton->show(0, game, medal::gold, false, 0);
    play("until continue\ntap hub_back\nuntil menu");
    EXPECT_EQ(quern::control::hitMask, quern::control::allLayers);
    restart();
    // Silver comes from the scores 11 and 20, gold from 21 and from the medal given outright
    // above. After restart() the counts must come from the store.
    EXPECT_EQ(prizeRoom::count(medal::silver), 2);
    EXPECT_EQ(prizeRoom::count(medal::gold), 2);
}

}  // namespace
}  // namespace tovemark
