/*
 * Plays the car race through scripted taps and stepped frames, then compares the race's state, the
 * camera, the sprites and the stored stars with what a player should get. open() has to come
 * before the other helpers, and again after a restart, because it fills the root path and the race
 * handle that they read. playRace() is the engine of the long tests: it polls deckWaiting() and
 * diceWaits() to learn what the game wants next and taps that. The remaining tests skip the play
 * and write fields or invoke handlers by name to reach a rare state directly, so they depend on
 * those names staying as they are.
 */
#include "app/components/play_area.h"
#include "engine/graphics/screen.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/storage/preferences.h"
#include "games/board/car_race/turn_start.h"
#include "games/board/india/sounds.h"
#include "games/garage/star_score_screen.h"
#include "tests/support/play_test.h"
#include "tools/playtest/locator.h"
#include "tools/playtest/player.h"
#include "vantu/animation2d.h"
#include "vantu/keepbox.h"

namespace tovemark::IndiaGames {
namespace {

using engine::Scene;
using test::isNear;

class CarRace : public test::PlayTest {
protected:
    // The race can stand in the scene under its own name or as a clone, depending on the route.
    // Paths built on root work for both, which is why the tests prefix it instead of writing
    // either name.
    void open(std::string_view route) {
        enter(route);
        root = isActive("car_race") ? "car_race/" : "car_race(Clone)/";
        race = find<UIControllerScript>(root + "race");
    }

    // The whole position has to match the marker's, to within 0.01, so this stays false while the
    // view is still gliding. That makes it usable both as a check and as the condition of a wait.
    // The marker has to exist under root.
    bool cameraAt(std::string_view marker) const {
        const Vector3 at = Scene::find(root + std::string(marker))->transform().position();
        // testing::Value gives the matcher's answer as a plain bool and records no failure, so a
        // wait can ask again each frame.
        return testing::Value(race->uiCamera->transform().position(), isNear(at, 0.01f));
    }

    // The dice counts as waiting when it is shown, takes taps and has arrived at its destination.
    // Dropping the last condition would let playRace() tap a dice that is still sliding in.
    bool diceWaits() const {
        const auto& dice = race->DiceIndicatorObject;
        if (!dice->activeInHierarchy() || !dice->getComponent<engine::Collider>()->enabled()) return false;
        return testing::Value(dice->transform().localPosition(),
                              isNear(race->DiceIndicatorObject_Destination_Position->localPosition()));
    }

    /// The deck that waits for a pick by a child, or none.
    std::string deckWaiting(bool twoPlayers) const {
        // Deck names are put together from kind and player, as in deck_bad_1. Player 2's decks are
        // passed over in the one-player mode, because there the test must not pick for the
        // computer.
        for (const int player : {1, 2}) {
            if (player == 2 && !twoPlayers) continue;
            for (const char* kind : {"bad", "good"}) {
                const std::string deck = std::string("deck_") + kind + "_" + std::to_string(player);
                const auto object = Scene::find(deck);
                // A deck with a face_up child has had its card drawn, so it no longer waits even
                // if it still stands at the destination.
                if (!object || Scene::find(deck + "/face_up")) continue;
                if (testing::Value(object->transform().localPosition(),
                                   isNear(race->Cards_Destination_Position->localPosition())))
                    return deck;
            }
        }
        return {};
    }

    /// Taps the dice and the cards as a child would, until a car has won.
    void playRace(bool twoPlayers) {
        // The tap on the last character may still be taking effect when this is called, so the
        // start of the game gets up to three seconds.
        ASSERT_TRUE(stepUntil([] { return AIAutometicTurnCheckTurn::is_game_Start; }, 3));
        int fullRolls = 0;
        // The cap keeps a race that makes no progress from looping for good; running out of taps
        // ends in the failure at the bottom.
        for (int taps = 0; taps < 400; ++taps) {
            std::string deck;
            // A failed ASSERT leaves just this function, not the test that called it. Callers
            // therefore wrap playRace() in ASSERT_NO_FATAL_FAILURE.
            ASSERT_TRUE(stepUntil(
                [&] {
                    // The deck is looked up first and kept outside the lambda, so that the code
                    // after the wait can tell which of the three reasons ended it.
                    deck = deckWaiting(twoPlayers);
                    // In the one-player mode a waiting dice is a reason to stop just while player
                    // 1 moves. In the computer's turn the wait goes on until the turn comes back,
                    // a deck asks for a pick or the race ends.
                    return !AIAutometicTurnCheckTurn::is_game_Start || !deck.empty() ||
                           (diceWaits() && (twoPlayers || race->player1Moves()));
                },
                60))
                << "the race waits for nothing";
            // The end of the game is handled before the deck and the dice, since a tap on either
            // would be meaningless once a car has won.
            if (!AIAutometicTurnCheckTurn::is_game_Start) {
                EXPECT_GT(fullRolls, 0) << "a roll shows twelve faces before its result";
                return;
            }
            if (!deck.empty()) {
                // The card to tap is the deck's second child, found by position because its name
                // is not known here. A change in the order of the deck's children would change
                // what is tapped.
                play("tap " + deck + "/" + Scene::find(deck)->transform().children()[1]->sceneObject().name());
                continue;
            }
            play("tap Button_Character_RollDices");
            // animationCounter rises while the faces change and is back at 0 when the roll is
            // over, so its peak has to be caught frame by frame. A roll that peaks at 12 adds one
            // to fullRolls, any other peak adds nothing.
            int most = 0;
            // The result of this wait is ignored on purpose of the loop: a roll that is not seen
            // to finish within three seconds just does not count as full, and the next pass waits
            // for whatever comes.
            stepUntil(
                [&] {
                    most = std::max(most, race->animationCounter);
                    return race->DiceValueToBemoved > 0 && race->animationCounter == 0;
                },
                3);
            fullRolls += most == 12;
        }
        FAIL() << "no car won";
    }

    std::string root;
    Handle<UIControllerScript> race;
};

// Three races in one scene, with the second in two-player mode, also show that going back to the
// main screen resets enough for the next race to start properly.
TEST_F(CarRace, IsRacedToTheFinishInBothModesByTouchesAndLeftForTheHub) {
    open("car_race");
    for (int seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        // Seeding before the taps makes the dice and cards of each pass repeatable, so a failure
        // can be replayed from the seed in the trace.
        engine::Random::seed(seed);
        const bool two = seed == 2;
        play(two ? "tap Button_DoublePlayerGame\nwait 1.2\ntap Button_Character__Kraxo\ntap Button_Character_Tobbo"
                 : "tap Button_SinglePlayerGame\nwait 1.2\ntap Button_Character_Tobbo");
        ASSERT_TRUE(stepUntil([&] { return cameraAt("at_board"); }, 2));
        // Seed 2 taps Kraxo first, which makes Kraxo player 1; the other seeds tap Tobbo alone.
        // The expected flag is therefore the same as two.
        EXPECT_EQ(race->is_Kraxo_Player_1, two);
        ASSERT_NO_FATAL_FAILURE(playRace(two));
        // If player 1 is not on the finish the winner is taken to be player 2, and the next line
        // proves that guess instead of trusting it.
        const int winner = race->square(1) == UIControllerScript::finish ? 1 : 2;
        EXPECT_EQ(race->square(winner), UIControllerScript::finish);
        int shown = 0;
        // The condition returns false throughout, so the wait lasts its full three seconds and
        // serves as a sampling loop. It keeps the largest number of fireworks active in one frame,
        // so eight that went off one after another would not pass.
        stepUntil(
            [&] {
                shown = std::max<int>(shown, std::ranges::count_if(race->FireWorkParticle,
                                                                   [](const auto& f) { return f->activeSelf(); }));
                return false;
            },
            3);
        EXPECT_EQ(shown, 8);
        ASSERT_TRUE(stepUntil([&] { return cameraAt("at_done"); }, 5));
        // Equal answers mean that Kraxo won. With winner 2 and Kraxo not player 1, both sides are
        // false, so the result is true: Kraxo was player 2 and took the race.
        const bool kraxoWon = (winner == 1) == race->is_Kraxo_Player_1;
        EXPECT_EQ(race->TrophyObjectRenderer->sprite(), kraxoWon ? race->Kraxo_Trophy : race->Police_Trophy);
        play("tap Button_BackFromLevelCompletionScreen\nwait 1.2");
        EXPECT_TRUE(cameraAt("at_main"));
        EXPECT_THAT(race->tobie_Object_to_Assign->transform().localPosition(),
                    isNear({3.587975f, 3.006821f, 9.925879f}));
        EXPECT_THAT(race->Kraxo_Object_to_Assign->transform().localPosition(),
                    isNear({2.73748f, 3.424427f, 9.901531f}));
        EXPECT_EQ(race->square(1) + race->square(2), 0);
    }
    // Three finished races on this route leave the star count at 0, in contrast to the garage
    // route, where a win is paid.
    EXPECT_EQ(engine::Preferences::getInt("StarsCollected"), 0);
    play("tap Quit");
    EXPECT_TRUE(stepUntil([] { return Scene::name() == "IndaiScene"; }, 3));
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

// The view that follows a car round the whole board, at both sizes: it shows nothing past the board's lawn, and only
// the play screen's arrow leads back.
TEST_F(CarRace, TheViewThatFollowsACarStaysOnTheBoardWithOneWayBack) {
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}}) {
        SCOPED_TRACE(testing::Message() << width << 'x' << height);
        restart(width, height);
        open("car_race_garage");
        play("tap Button_SinglePlayerGame\nwait 1.2\ntap Button_Character_Tobbo\nwait 7");
        // One huge move takes the car from the start to the square before the finish, without
        // turns or cards in between and without winning, which would send the view elsewhere.
        race->DiceValueToBemoved = UIControllerScript::finish - 1;
        race->invoke("callMovementForPlaye_1", 0);
        std::vector<std::string> faults;
        // Three faults are enough to show a problem; stopping there keeps the output short.
        while (race->DiceValueToBemoved > 0 && faults.size() < 3) {
            try {
                play("check 0.3");
            } catch (const playtest::ScriptError& error) {
                // The view points into the exception's text, so the text is copied into faults
                // while the exception is still alive. Complaints of other kinds are passed over,
                // as this test is about the background and the ways back.
                const std::string_view what = error.what();
                if (what.find("clear colour") != what.npos || what.find("ways back") != what.npos)
                    faults.emplace_back(what);
            }
        }
        EXPECT_THAT(faults, testing::IsEmpty());
        EXPECT_EQ(race->square(1), UIControllerScript::finish - 1);
    }
}

// The view that follows a car round the whole board, at both sizes, keeps the car's square whole in sight and the
// squares out of the back arrow's corner: it used to show squares such as 69 under the arrow for a second and more.
// Into the town inside the track and out of it again the corner has to cross the road, once each way a lap, and the
// view glides over it in a moment.
TEST_F(CarRace, TheViewThatFollowsACarKeepsTheSquaresOutOfTheBackArrowsCorner) {
    constexpr float half = 0.31f;  // Of a square, as the board draws it.
    const auto squareAt = [&](Vector3 at) {
        return engine::Rect::fromMinMax(at.xy() - engine::Vector2{half, half}, at.xy() + engine::Vector2{half, half});
    };
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}}) {
        SCOPED_TRACE(testing::Message() << width << 'x' << height);
        restart(width, height);
        open("car_race_garage");
        play("tap Button_SinglePlayerGame\nwait 1.2\ntap Button_Character_Tobbo\nwait 7");
        race->DiceValueToBemoved = UIControllerScript::finish - 1;
        race->invoke("callMovementForPlaye_1", 0);
        const auto& camera = race->uiCamera;
        int followed = 0, crossings = 0, longest = 0, run = 0;
        std::vector<int> under;
        // The limit of 3600 frames ends the loop if the car gets stuck, and the check on its
        // square after the loop then fails.
        for (int frame = 0; frame < 60 * 60 && race->square(1) < UIControllerScript::finish - 1; ++frame) {
            step();
            const auto car = race->player_1_Car;
            // The camera hangs under the car while it follows it. Frames before and after that are
            // skipped, because the rules below hold for the following view alone.
            if (camera->transform().parent() != &car->transform()) continue;
            ++followed;
            const Vector3 at = camera->transform().position();
            // orthographicSize is half the view's height, and the aspect turns it into half the
            // width. A size of 3 at 1280 by 720 gives w = 5.33.
            const float h = camera->orthographicSize(), w = h * camera->aspect();
            const auto view = engine::Rect::fromMinMax({at.x - w, at.y - h}, {at.x + w, at.y + h});
            const auto carSquare = squareAt(car->transform().position());
            EXPECT_TRUE(view.xMin() <= carSquare.xMin() && carSquare.xMax() <= view.xMax() &&
                        view.yMin() <= carSquare.yMin() && carSquare.yMax() <= view.yMax())
                << "the car leaves the view at frame " << frame;
            const engine::Rect corner = playArea::backCorner(*camera);
            bool any = false;
            for (std::size_t i = 0; i < race->SetpPositionTransform.size(); ++i) {
                if (!squareAt(race->SetpPositionTransform[i]->position()).overlaps(corner)) continue;
                any = true;
                if (std::ranges::find(under, static_cast<int>(i)) == under.end()) under.push_back(static_cast<int>(i));
            }
            // run is the length of the current stretch of frames with a square under the arrow,
            // and a crossing is counted when a stretch begins. For no, yes, yes, no, yes it goes
            // 0, 1, 2, 0, 1, which makes two crossings and a longest stretch of 2.
            run = any ? run + 1 : 0;
            crossings += run == 1;
            longest = std::max(longest, run);
        }
        EXPECT_EQ(race->square(1), UIControllerScript::finish - 1);
        // Without this the test would pass emptily if the camera did not follow the car, since all
        // the other checks sit behind that condition.
        EXPECT_GT(followed, 60 * 20);
        EXPECT_LE(crossings, 4) << "squares under the arrow: " << testing::PrintToString(under);
        EXPECT_LE(longest, 20) << "frames on end with a square under the arrow";
    }
}

// The screens stand apart by more than a 16:9 screen is wide, so that no view of one shows the next one's buttons; as
// the view glides from one to the next, through a whole game and back, what lies between them used to show the
// window's flat clear colour.
TEST_F(CarRace, TheViewGlidesFromScreenToScreenOverScenery) {
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}}) {
        SCOPED_TRACE(testing::Message() << width << 'x' << height);
        restart(width, height);
        open("car_race");
        std::vector<std::string> faults;
        // Looks at the view until it has come to the screen that the tap leads to.
        const auto glide = [&](const std::string& tap, std::string_view marker) {
            // An empty tap stands for a glide that the game has started by itself.
            if (!tap.empty()) play(tap);
            for (int look = 0; look < 100 && !cameraAt(marker); ++look) {
                try {
                    // The check throws when it finds something wrong in the view, so the loop
                    // catches it and goes on looking at the rest of the glide.
                    play("check 0.1");
                } catch (const playtest::ScriptError& error) {
                    const std::string_view what = error.what();
                    if (what.find("clear colour") != what.npos) faults.emplace_back(what);
                }
                // This moves time on by a frame even when the check has thrown, so the glide
                // cannot stand still between looks.
                step();
            }
            EXPECT_TRUE(cameraAt(marker));
        };
        glide("tap Button_SinglePlayerGame", "at_select");
        glide("tap Button_Character_Tobbo", "at_board");
        engine::Random::seed(1);
        ASSERT_NO_FATAL_FAILURE(playRace(false));
        const float board = Scene::find(root + "at_board")->transform().position().x;
        // The view rests on the board for a while after the win. Waiting until it has moved off to
        // the right saves the limited number of looks in glide() for the glide itself.
        ASSERT_TRUE(stepUntil([&] { return race->uiCamera->transform().position().x > board + 0.01f; }, 10));
        glide("", "at_done");
        glide("tap Button_BackFromLevelCompletionScreen", "at_main");  // Over the board and the choice.
        EXPECT_THAT(faults, testing::IsEmpty());
    }
}

// Through a whole turn start, at both sizes, the turn banner passes beside the die that waits, and beside its hint.
TEST_F(CarRace, TheTurnBannerKeepsOffTheWaitingDieAndItsHint) {
    // The area comes back as an optional, so the loop asserts that all three exist before it reads
    // them.
    const auto areaOf = [](const Handle<SceneObject>& object) {
        const auto renderer = object->getComponentInChildren<engine::SpriteRenderer>(true);
        return playtest::screenAreaOf(renderer->bounds(), object->layer());
    };
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}}) {
        SCOPED_TRACE(testing::Message() << width << 'x' << height);
        restart(width, height);
        open("car_race");
        play(
            "tap Button_SinglePlayerGame\nwait 1.2\ntap Button_Character_Tobbo\nwait 7\ntap "
            "Button_Character_RollDices");
        const Handle<SceneObject> banner = Scene::find(root + "overlay/banner");
        int seen = 0;
        // 1200 frames in strides of three give 400 looks, long enough for several turns to start.
        for (int frame = 0; frame < 60 * 20; frame += 3) {
            step(3);
            const auto dice = race->DiceIndicatorObject;
            if (!dice->activeInHierarchy()) continue;
            const auto bannerArea = areaOf(banner);
            const auto diceArea = areaOf(dice);
            const auto hintArea = areaOf(race->hintIndicastorObject_Around_Dice);
            ASSERT_TRUE(bannerArea && diceArea && hintArea);
            // A banner parked outside the screen cannot cover anything. Skipping it keeps seen as
            // a count of looks in which the banner and the dice really were on screen together.
            if (!bannerArea->overlaps(engine::Rect({}, engine::Screen::size()))) continue;
            ++seen;
            for (const auto& waiting : {*diceArea, *hintArea})
                ASSERT_FALSE(bannerArea->overlaps(waiting)) << "at frame " << frame;
        }
        EXPECT_GT(seen, 60) << "the banner slid in and out";
    }
}

TEST_F(CarRace, TheSecondChildSeesTheFirstOnesCharacterDarkAndCannotTakeIt) {
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}}) {
        SCOPED_TRACE(testing::Message() << width << 'x' << height);
        restart(width, height);
        open("car_race");
        // The tint is read from the renderer: black turns the figure into a silhouette, white
        // shows the picture in its own colours.
        const auto figureOf = [&](std::string_view button) {
            return find<engine::SpriteRenderer>(root + "select/" + std::string(button) + "/_AnimationChild/figure");
        };
        const auto takesTaps = [&](std::string_view button) {
            return Scene::find(root + "select/" + std::string(button))->getComponent<engine::Collider>()->enabled();
        };
        play("tap Button_DoublePlayerGame\nwait 1.2\ntap Button_Character_Tobbo\nwait 0.5");
        EXPECT_TRUE(isActive("Button_Character_Tobbo")) << "it shows, not vanishes";
        EXPECT_EQ(figureOf("Button_Character_Tobbo")->color(), engine::Color::black());
        EXPECT_FALSE(takesTaps("Button_Character_Tobbo"));
        EXPECT_EQ(figureOf("Button_Character__Kraxo")->color(), engine::Color::white());
        // The handler is invoked directly, past the disabled collider, so it has to refuse the
        // taken character by itself. Otherwise the game would start with one character for both
        // players.
        race->invoke("Action_Button_Character_Tobbo", 0);
        step(2);
        EXPECT_FALSE(AIAutometicTurnCheckTurn::is_game_Start) << "the taken character starts nothing";

        // Chosen afresh, both are free; the other order starts play with Kraxo as player 1.
        play("tap Button_BackFromCharacterSelectionScreen\nwait 1.2\ntap Button_DoublePlayerGame\nwait 1.2");
        for (const char* button : {"Button_Character_Tobbo", "Button_Character__Kraxo"}) {
            EXPECT_EQ(figureOf(button)->color(), engine::Color::white()) << button;
            EXPECT_TRUE(takesTaps(button)) << button;
        }
        play("tap Button_Character__Kraxo\nwait 0.5");
        EXPECT_EQ(figureOf("Button_Character__Kraxo")->color(), engine::Color::black());
        play("tap Button_Character_Tobbo\nwait 0.2");
        EXPECT_TRUE(AIAutometicTurnCheckTurn::is_game_Start);
        EXPECT_TRUE(race->is_Kraxo_Player_1);
    }
}

TEST_F(CarRace, InTheGaragePaysFifteenStarsForPlayer1AndClosesToTheContentMenu) {
    open("car_race_garage");
    // The count is read before the races so that the payment can be checked as a difference.
    const int stars = engine::Preferences::getInt("StarsCollected");
    bool won = false;
    // Player 1 may lose, so up to six seeds are tried until one brings a win. Because the final
    // count has to be exactly 15 higher, the lost races before it must have paid nothing.
    for (int seed = 1; seed <= 6 && !won; ++seed) {
        engine::Random::seed(seed);
        play("tap Button_SinglePlayerGame\nwait 1.2\ntap Button_Character__Kraxo");
        ASSERT_NO_FATAL_FAILURE(playRace(false));
        won = race->square(1) == UIControllerScript::finish;
        ASSERT_TRUE(stepUntil([&] { return cameraAt("at_done"); }, 8));
        play("tap Button_BackFromLevelCompletionScreen\nwait 1.2");
    }
    ASSERT_TRUE(won);
    EXPECT_EQ(engine::Preferences::getInt("StarsCollected"), stars + 15);
    play("tap Button_SoundOn\nwait 0.3");
    EXPECT_TRUE(find<engine::AudioSource>(root + "tune")->mute());
    EXPECT_TRUE(UIControllerScript::is_Sound_ON) << "the switch mutes the music only";
    // The star score screen has to close before Quit is tapped, and it gets 15 seconds for that.
    EXPECT_TRUE(stepUntil([] { return !StarScoreScreen::singleton->active(); }, 15));
    play("tap Quit");
    // On this route leaving removes the clone and shows the menu it was opened from. Opening the
    // game again from there proves that the menu still works.
    ASSERT_TRUE(stepUntil([] { return isActive("game4:RaceBoardGame") && !isActive("car_race(Clone)"); }, 3));
    play("wait 0.5\ntap game4:RaceBoardGame\nuntil Button_SinglePlayerGame");
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

TEST_F(CarRace, AStarCardOfTheChildLeavesTheComputersDiceUntouchable) {
    open("car_race");
    play("tap Button_SinglePlayerGame\nwait 1.2\ntap Button_Character_Tobbo\nwait 7");
    const auto dice = race->DiceIndicatorObject->getComponent<engine::Collider>();
    bool starDrawn = false;
    // Which card comes up is random, so seeds are tried until the drawn card shows the sprite at
    // index 2. The turn counters are set anew each time, because the previous draw may have
    // changed them.
    for (int seed = 0; seed < 40 && !starDrawn; ++seed) {
        engine::Random::seed(seed);
        // The child's move has ended on a bad square, and the computer's turn has begun.
        race->turn_Counter_Player_1 = 0;
        race->turn_Counter_Player_2 = 1;
        race->BadCardsPerent_Obj->setActive(true);
        race->invoke("Action_Button_Red_Card_1", 0);
        step(2);
        const auto faceUp = race->Bad_Card_ToBeShowned_Object->getComponentInChildren<engine::SpriteRenderer>(true);
        starDrawn = faceUp->sprite() == race->BadCardMAterials[2];
        // A card of another kind gets three seconds to play out before the next draw.
        if (!starDrawn) play("wait 3");
    }
    ASSERT_TRUE(starDrawn);
    EXPECT_FALSE(dice->enabled()) << "a tap would roll for the computer";
}

TEST_F(CarRace, ThePulseLeavesALaneMoveRunningAndNoCarMovesOnSquare40) {
    open("car_race");
    play("tap Button_DoublePlayerGame\nwait 1.2\ntap Button_Character_Tobbo\ntap Button_Character__Kraxo\nwait 7");
    const auto car = &race->player_1_Car->transform();
    const Vector3 target = race->SetpPositionTransform[45]->localPosition();
    // The move takes 0.4 seconds and the pulse is called after 0.2, with the car halfway. If the
    // pulse stopped the animations on the car, it would still be short of the target when 0.6
    // seconds have passed.
    vantu::Animation2D::DoAnimate(car, target, vantu::AnimationMode::LocalPosition, false, 0,
                                  race->MovementAnimationCurve, 0.4f);
    stepSeconds(0.2f);
    race->checkForPlayerPiceAnimationToIndicateTurn();
    stepSeconds(0.4f);
    EXPECT_THAT(car->localPosition(), isNear(target)) << "stopped between the lanes";

    // With both cars on square 40 the search for a move has to leave both where they are.
    race->player_1_CurrentPosition_Counter = race->player_2_CurrentPosition_Counter = 40;
    race->invoke("checkForPossibleMovements_1", 0);
    step(3);
    EXPECT_EQ(race->square(1), 40);
    EXPECT_EQ(race->square(2), 40);
}

TEST_F(CarRace, TheMusicSwitchSetsTheSharedIndiaSwitchWhereThereIsOneAndLeavingClearsIt) {
    open("car_race");
    // India::Sounds is not part of this scene, so the test puts one in; the assertion below makes
    // sure that the shared pointer X is set before it is used.
    spawn("{name: india_sounds, India.Sounds: {}}");
    ASSERT_TRUE(India::Sounds::X);
    play("tap Button_SoundOn\nwait 0.3");
    EXPECT_EQ(India::Sounds::X->musix(), 0);
    // Starting from -1 keeps an entry that was not written from passing for a stored 0.
    int stored = -1;
    EXPECT_TRUE(vantu::KeepboxX::GetInt("music", stored) && stored == 0);
    play("tap Button_SoundOff\nwait 0.3");
    EXPECT_EQ(India::Sounds::X->musix(), 1);
    EXPECT_TRUE(vantu::KeepboxX::GetInt("music", stored) && stored == 1);
    // The wait is short so that the old scene is still there: the object must still be active
    // while X is already empty.
    play("tap Quit\nwait 0.1");
    EXPECT_TRUE(isActive("india_sounds"));
    EXPECT_FALSE(India::Sounds::X) << "cleared before the next scene loads";
    EXPECT_TRUE(stepUntil([] { return Scene::name() == "IndaiScene"; }, 3));
}

TEST_F(CarRace, NoRollStartsOnceTheRaceIsWonAndItSurvivesAMonkey) {
    open("car_race");
    play("tap Button_DoublePlayerGame\nwait 1.2\ntap Button_Character_Tobbo\ntap Button_Character__Kraxo");
    ASSERT_NO_FATAL_FAILURE(playRace(true));
    const int squares = race->square(1) + race->square(2);
    // The roll is started by a direct call, as no dice need be on offer after the win. Five
    // seconds would be enough to see a car move or the faces change.
    race->GenerateRendomNumberToDiceWithAnimation();
    stepSeconds(5);
    EXPECT_EQ(race->square(1) + race->square(2), squares);
    EXPECT_EQ(race->animationCounter, 0);
    play("wait 3\ntap Button_BackFromLevelCompletionScreen\nwait 1.2\ntap Button_SinglePlayerGame\nwait 1.2");
    // The random taps begin in a fresh one-player race, after a finished two-player one, so
    // leftovers of the first race would show here too.
    play("tap Button_Character_Tobbo\nwait 2\nmonkey 120");
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

}  // namespace
}  // namespace tovemark::IndiaGames
