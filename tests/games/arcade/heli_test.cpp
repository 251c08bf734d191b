/*
 * Flies the helicopter course with simulated taps, and checks its lights, lives, stars, landing
 * pad and end screens as well as the writing and reading of its timeline files. The fixture
 * reaches the course through the menu's singleton and asks for the current flight anew at each
 * use, because a flight's instance goes when the flight ends. The pilot from the shared header
 * keeps the helicopter in the air while a test waits for something to come. The timeline tests
 * write text files, rescan the resources and then let the loader fill its spawners from them.
 */
#include <map>

#include "app/board/game_selection_script.h"
#include "app/board/level_icon.h"
#include "app/hubs/menu_entry.h"
#include "app/rewards/end_screen.h"
#include "app/rewards/stage_sequence.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/physics/collider.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "games/arcade/common/uv_scroll_script.h"
#include "games/arcade/heli/fly_editor.h"
#include "games/arcade/heli/heli_menu.h"
#include "games/arcade/heli/heli_movment.h"
#include "games/arcade/heli/helicopter_game.h"
#include "games/arcade/heli/movment_script.h"
#include "quern/core/number_text.h"
#include "tests/games/arcade/course_players.h"
#include "tests/support/play_test.h"

namespace tovemark {
namespace {

using engine::Preferences;

/// What the course says on its way, and nothing else: the board loads each first flight twice.
bool isKnownWarning(const std::string& warning) {
    // The first message goes on after its fixed beginning, so the beginning alone is compared; the
    // second has to match as a whole.
    return warning.starts_with("GAME OBJECT ALREADY LOADED ") || warning == "DESTROYING GAME OBJ";
}

// The three touch and step methods are made public because the pilot and `touchFrames` call them
// from outside the class, on a reference to this fixture.
class Helicopter : public test::PlayTest {
public:
    using PlayTest::fingerDown;
    using PlayTest::fingerUp;
    using PlayTest::stepUntil;

protected:
    static Handle<HeliMenu> course() { return HeliMenu::singleton; }

    /// Keeps the helicopter in the middle of the sky with single taps, as a child would, until `done`.
    bool fly(const std::function<bool()>& done, float seconds) { return test::heliPilot(*this).fly(done, seconds); }

    static bool levelCleared() { return stageSequence::singleton->isShowing(); }
    // Null when no flight is in play, as after the last life, so the handle should not be kept
    // from one flight to the next.
    static Handle<HelicopterGame> level() { return course()->GameInstance(); }
    // Dereferences the flight without asking, so it may be called only while one is in play.
    static HeliMovment& heli() { return *level()->Heli; }

    /// Opens the board with every flight open, and starts the one of that icon.
    void enterFlight(const std::string& icon) {
        // The preference holds the number of the highest open flight, so 12 opens the whole board.
        // It is set before the app starts, so that the board is built with it. The icon's name is
        // put in quotes for the script because names such as "FlyGame5002 9" contain a space.
        Preferences::setInt("Heli", 12);
        start("MovieApp");
        play("wait .5\ntap game_helicopter\nuntil back_menu\nwait .4\ntap \"" + icon + "\"\nuntil helicopter\nwait .1");
    }

    void waitForTheLights() {
        // StartBool holds as long as the start lights run; taps do not lift the helicopter before
        // it clears.
        ASSERT_TRUE(stepUntil([] { return !heli().StartBool; }));
    }

    /// The first item of that spawner once it has come, with its collider.
    Handle<engine::SceneObject> itemOf(std::string_view spawner) {
        const auto holder = engine::Scene::find(spawner);
        EXPECT_TRUE(fly([&] { return holder->transform().childCount() > 0; }, 60)) << spawner;
        // A failed EXPECT does not stop the helper, so the count is asked again and null returned
        // where there is no first child to take.
        return holder->transform().childCount() > 0 ? &holder->transform().child(0).sceneObject() : nullptr;
    }

    /// Puts the helicopter where an item is, for one frame.
    void touch(const engine::SceneObject& item) {
        // Takes the centre of the collider's box and not the item's own position, since the two
        // need not agree. The step after the move gives the game one frame to notice the contact.
        const auto box = item.getComponent<engine::Collider>()->bounds();
        heli().transform().setPosition(box.center + engine::Vector3{0, 0, -10});
        step();
    }

    /// The numbers of a timeline file.
    static std::vector<float> numbersOf(const std::string& text) {
        // Timelines are compared as numbers, so "4" and "4.0" count as equal: "3\n1\n" becomes {3,
        // 1}.
        std::vector<float> numbers;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            numbers.push_back(quern::numberText::parseFloat(line).value());
        return numbers;
    }

    // In seconds of play: the limit for a flight that does not come to its end.
    static constexpr float longestFlight = 180;
};

TEST_F(Helicopter, TwelveFlightsByTapsGiveGoldAndTheBoardComesBack) {
    enter("helicopter");
    ASSERT_TRUE(course());
    for (const auto& icon : GameSelectionScript::singleton->Icons) {
        // On a fresh start the first flight alone is open, so its icon is the one whose lock must
        // be off.
        EXPECT_EQ(icon->Lock->activeSelf(), icon != GameSelectionScript::singleton->Icons.front()) << icon->name();
    }
    // The first flight, until the pad is passed: its stars have filled some of the bar, and the scenery stops.
    ASSERT_TRUE(fly([] { return level()->LevelClear; }, longestFlight));
    EXPECT_GT(level()->ProgScale->localScale().y, 0);
    const auto ground = find<engine::MeshRenderer>("backdrop/ground");
    // The offset is taken after the pad was passed and compared ten frames later; a ground that
    // still scrolled would have changed it.
    const engine::Vector2 offset = ground->material()->textureOffset();
    step(10);
    EXPECT_EQ(ground->material()->textureOffset(), offset);

    // Eleven of the twelve flights end with the stage sequence. The twelfth ends the run and is
    // flown after the loop. The first round finishes the flight that was begun above.
    for (int level = 1; level < 12; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(fly(levelCleared, longestFlight));
        EXPECT_EQ(stageSequence::singleton->Text->text(), "Level " + std::to_string(level));
        EXPECT_EQ(Preferences::getInt("HeliLevelsOnARow"), level);
        // The next flight is open once the sequence has gone: after flight 1 the preference reads
        // 2, after flight 11 it reads 12.
        ASSERT_TRUE(stepUntil([] { return !stageSequence::singleton->isShowing(); }));
        EXPECT_EQ(Preferences::getInt("Heli"), level + 1);
        // The loop's number hides the fixture's `level()` here, so the flight is reached through
        // the course.
        EXPECT_EQ(course()->GameInstance()->Life, 5);
    }
    ASSERT_TRUE(fly([] { return endScreen::shows(); }, longestFlight));
    play("until continue");
    EXPECT_TRUE(isActive("gold"));
    EXPECT_EQ(find<engine::TextMesh>("plate/score")->text(), "11");
    EXPECT_EQ(Preferences::getInt("Heli_FirstTime"), 2);
    // The count of flights in a row reached 11 in the loop and has to be back at zero once the run
    // is over.
    EXPECT_EQ(Preferences::getInt("HeliLevelsOnARow"), 0);
    EXPECT_TRUE(GameSelectionScript::singleton->active());

    play("wait .4\ntap continue\nwait 1\ntap back_menu\nuntil game_helicopter\nwait 1.5");
    EXPECT_FALSE(GameSelectionScript::singleton->active());
    play("tap hub_back\nuntil door_movies");
    // The whole run, from the first flight back to the hub, may leave no warning but the two known
    // ones.
    for (const auto& warning : log.warnings()) EXPECT_TRUE(isKnownWarning(warning)) << warning;
}

TEST_F(Helicopter, TheLightsShowRedTwiceAndGreenOnceThenATapLiftsAndTheGroundBounces) {
    enter("helicopter");
    int reds = 0, greens = 0;
    bool redWasOn = false, greenWasOn = false;
    const float startY = heli().transform().localPosition().y;
    // One frame in twenty presses and the others lift, which makes three taps a second for as long
    // as the lights run.
    for (int frame = 0; heli().StartBool; ++frame) {
        frame % 20 == 0 ? fingerDown(pointOf("50%,50%")) : fingerUp();  // Taps do nothing yet.
        step();
        // The lights can end within the step, and from then on the helicopter may move and the
        // timer run, so that frame is left out of the checks.
        if (!heli().StartBool) break;
        EXPECT_FLOAT_EQ(heli().transform().localPosition().y, startY);
        EXPECT_EQ(level()->GameTimmer, 0);
        const bool red = heli().RedLigth->activeSelf(), green = heli().GreenLigth->activeSelf();
        // Counts the frames in which a lamp goes from off to on, not those in which it is on: off,
        // on, on, off, on makes two.
        reds += red && !redWasOn;
        greens += green && !greenWasOn;
        redWasOn = red;
        greenWasOn = green;
    }
    // The loop may end with the finger down. It is lifted and a frame passes, so that the press
    // below is a new tap.
    fingerUp();
    step();
    EXPECT_EQ(reds, 2);
    EXPECT_EQ(greens, 1);

    fingerDown(pointOf("50%,50%"));
    step();
    fingerUp();
    EXPECT_GT(heli().transform().localPosition().y, startY);
    EXPECT_GT(heli().DragforceDown, HeliMovment::riseCap * 150) << "A tap lifts by more than the cap, once.";
    // DragforceDown is positive while the helicopter rises and negative while it falls. Left alone
    // after one tap it drops below -8 and, on reaching the ground, turns to more than 5 again.
    ASSERT_TRUE(stepUntil([] { return heli().DragforceDown < -8; }, 5)) << "It never fell.";
    ASSERT_TRUE(stepUntil([] { return heli().DragforceDown > 5; }, 5)) << "It never bounced.";
    // In the frame of the bounce the helicopter is set exactly onto the ground height and not left
    // somewhat below it.
    EXPECT_FLOAT_EQ(heli().transform().localPosition().y, HeliMovment::ground);
    EXPECT_GT(level()->GameTimmer, 0);
}

// Before the lights come on, their box shows both lamps unlit, a dull red and a dull green; each lights brighter.
TEST_F(Helicopter, TheLightsBoxShowsBothLampsUnlitUntilEachComesOn) {
    enter("helicopter");
    ASSERT_FALSE(heli().RedLigth->activeSelf() || heli().GreenLigth->activeSelf());
    // Reads the one pixel where the light's own position falls on the screen. This works for a
    // light that is switched off too, as its transform still has a place.
    const auto lamp = [](const engine::Image& screen, const engine::SceneObject& light) {
        const engine::Vector2 at = engine::Camera::main()->worldToScreen(light.transform().position()).xy();
        return screen.at(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    // Both unlit colours come from one picture taken before either lamp came on; the lit ones are
    // measured against them later.
    const engine::Image unlit = screenshot();
    const engine::Color32 red = lamp(unlit, *heli().RedLigth), green = lamp(unlit, *heli().GreenLigth);
    EXPECT_GT(red.r, red.g + 40);
    EXPECT_GT(green.g, green.r + 20);

    // A lit lamp glows in its own colour, far stronger than the dim one under it, and not washed out to white.
    ASSERT_TRUE(stepUntil([] { return heli().RedLigth->activeSelf(); }));
    const engine::Color32 litRed = lamp(screenshot(), *heli().RedLigth);
    EXPECT_GT(litRed.r, red.r + 80);
    // A white glow would have red and green nearly equal, so the gap of 150 tells a red light from
    // a merely bright one.
    EXPECT_GT(litRed.r, litRed.g + 150);
    ASSERT_TRUE(stepUntil([] { return heli().GreenLigth->activeSelf(); }));
    const engine::Color32 litGreen = lamp(screenshot(), *heli().GreenLigth);
    EXPECT_GT(litGreen.g, green.g + 80);
    EXPECT_GT(litGreen.g, litGreen.r + 120);
}

TEST_F(Helicopter, DamageCostsALifeAndProtectsForAMoment) {
    enterFlight("FlyGame5002 9");
    const auto crow = itemOf("rows/crows1");
    ASSERT_TRUE(crow);
    touch(*crow);
    EXPECT_EQ(level()->Life, 4);
    EXPECT_FALSE(isActive("hud/lives/life5"));
    // The protection starts at its full length in the frame of the hit, with nothing yet taken
    // off.
    EXPECT_FLOAT_EQ(heli().DamagedTimmer, MovmentScript::protectionSeconds);

    const auto wire = itemOf("rows/wires5");
    ASSERT_TRUE(wire);
    // The wire has to be touched while the protection still runs; its time is then waited out in
    // full before the next touch.
    touch(*wire);
    EXPECT_EQ(level()->Life, 4) << "Protected";
    stepSeconds(MovmentScript::protectionSeconds);
    // The first crow has been used, so the second of that row is taken, or one from another row if
    // there is no second. When neither comes, `itemOf` has already failed the test and the last
    // check is skipped.
    const auto another = engine::Scene::find("rows/crows1")->transform().childCount() > 1
                             ? &engine::Scene::find("rows/crows1")->transform().child(1).sceneObject()
                             : itemOf("rows/crows0").get();
    if (another) {
        touch(*another);
        EXPECT_EQ(level()->Life, 3) << "No longer protected";
    }
}

TEST_F(Helicopter, AStarFlightRepeatsWithItsStarsUntilMoreThanTheLimit) {
    enterFlight("FlyGame5002 5");
    // The rest rests on this flight being one that repeats for stars; stopping here keeps a
    // changed board from giving misleading failures below.
    ASSERT_TRUE(level()->StarMode);
    const int limit = level()->StarLimit;
    ASSERT_TRUE(fly([] { return level()->FirstTurnDone; }, 120));
    const int stars = level()->Score;
    EXPECT_GT(stars, 0);
    EXPECT_LE(stars, limit) << "The first flight must not be enough.";
    EXPECT_FALSE(level()->SpawnPad);
    // The timer at zero shows that the flight has begun again, and it does so without a pad. The
    // stars collected on the first turn have to be active once more, or the second turn could not
    // add to the score.
    EXPECT_EQ(level()->GameTimmer, 0);
    for (const auto& star : engine::Scene::find("stars/star6")->transform().children())
        EXPECT_TRUE(star->sceneObject().activeSelf());

    // The limit itself is not enough: with a limit of 30 it takes 31 stars. The score is set by
    // hand, so the pad must follow in the very next frame.
    level()->Score = limit + 1;
    step();
    EXPECT_TRUE(level()->SpawnPad);
    EXPECT_TRUE(level()->PadInPlay);
}

TEST_F(Helicopter, APadCalledAtADistanceOfExactlyZeroComesAndScrolls) {
    enter("helicopter");
    waitForTheLights();
    // Zero is the edge case: a distance that has been used up exactly must still call the pad and
    // set it going, not be taken for no distance at all.
    level()->DistanceToGoal = 0;
    step();
    ASSERT_TRUE(level()->PadInPlay);
    const auto pad = level()->PadInPlay->getComponent<MovmentScript>();
    EXPECT_TRUE(pad->Inited);
    // Things come towards the helicopter from the right, so a pad that scrolls has a falling x.
    const float x = pad->transform().position().x;
    step(10);
    EXPECT_LT(pad->transform().position().x, x) << "The pad stands still.";
}

TEST_F(Helicopter, LosingTheLastLifeShowsTheEndScreenAtOnceWithTheBoardBehind) {
    enter("helicopter");
    waitForTheLights();
    // The life is taken by hand, so `updateLife` has to be called for the game to act on it;
    // changing the number alone would not go through that path.
    level()->Life = 0;
    level()->updateLife();
    step(2);
    EXPECT_TRUE(endScreen::shows());
    // The flight is gone by now, so `heli()` must not be used from here on.
    EXPECT_FALSE(level());
    play("until continue");
    EXPECT_EQ(find<engine::TextMesh>("plate/score")->text(), "1");
    EXPECT_TRUE(GameSelectionScript::singleton->active());
    EXPECT_FALSE(isActive("helicopter"));
    EXPECT_EQ(Preferences::getInt("HeliLevelsOnARow"), 0);
}

TEST_F(Helicopter, TheLauncherBringsItsBoardIntoAToyHubAndItsBackEndsIt) {
    start("ToyApp");
    // No hub lists it yet: an icon like the hub's own leads to it.
    const auto icon = engine::instantiate(engine::Scene::find("game_jigsaw"));
    // The copy brings along the name and target of the icon it was made from, so both are changed:
    // the name is what the script taps, and `Game` is what the tap opens.
    icon->setName("game_helicopter");
    icon->getComponent<menuEntry>()->Game = "helicopter_game";
    // The copy stands exactly where its original does; moving it by 50 in depth sets the two
    // apart.
    icon->transform().setPosition(icon->transform().position() + engine::Vector3{0, 0, -50});
    play("wait .5\ntap game_helicopter\nuntil FlyGame5002\nwait .4\ntap FlyGame5002\nuntil helicopter");
    ASSERT_TRUE(heligameLauncher::singleton);
    ASSERT_TRUE(fly(levelCleared, longestFlight));
    ASSERT_TRUE(stepUntil([] { return !stageSequence::singleton->isShowing(); }));
    play("wait 1\ntap back\nuntil back_menu\nwait .5\ntap back_menu\nwait 2");
    // Leaving the board has to end the launcher as well as the game it created, and bring the
    // hub's own menu back.
    EXPECT_FALSE(heligameLauncher::singleton);
    EXPECT_FALSE(isActive("helicopter_game(Clone)"));
    EXPECT_TRUE(isActive("menu"));
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(Helicopter, ScrollingLayersSwapTheirPicturesAndCarryThingsBesideARoad) {
    const auto layer = spawn(R"(
name: road
scale: [2, 2, 1]
MeshRenderer: {mesh: meshes/quad, material: {texture: FlyGame/ground_meadow}}
UvScrollScript: {Vertical: true, ScrollSpeedMultiply: 1, SwitchTimmer: 2,
                 TextureList: [FlyGame/sky_meadow, FlyGame/sky_sea, FlyGame/sky_dusk], ChildBGTransform: [./tree]}
children: [{name: tree, at: [0, -219]}]
)");
    const auto road = layer->getComponent<UvScrollScript>();
    const auto material = layer->getComponent<engine::MeshRenderer>()->material();
    step();
    // At tiling 0 the ordinary scroll adds nothing, so whatever moves the texture after SuperSpeed
    // is set must come from the super speed.
    road->Tiling = 0;
    const engine::Vector2 offset = material->textureOffset();
    step();
    EXPECT_EQ(material->textureOffset(), offset) << "At the tiling 0 a road stands still";
    road->SuperSpeed = true;
    step();
    EXPECT_GT(material->textureOffset().y, offset.y) << "but not in super speed.";
    // The tree began at -219 and a few frames have passed, so a height above 1000 can come from a
    // jump to the top but not from scrolling.
    const engine::Transform& tree = layer->transform().child(0);
    EXPECT_GT(tree.localPosition().y, 1000) << "A thing that passes the bottom goes back to the top.";

    std::vector<std::string> shown;
    // The layer starts with a picture that is not in the list, so the first swap brings the first
    // entry. Looking at about 2.1, 4.2, 6.3 and 8.4 seconds catches one swap each time, and the
    // fourth shows that the list starts over.
    for (int i = 0; i < 4; ++i) {
        stepSeconds(2.1f);  // Each swap comes a frame after the interval.
        shown.push_back(material->mainTexture()->name());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"sky_meadow", "sky_sea", "sky_dusk", "sky_meadow"}));
}

TEST_F(Helicopter, TheAuthoringTemplatesWriteTheShippedTimelines) {
    const engine::TemporaryFolder folder;
    for (const std::string_view path : HeliMenu::levelTemplates) {
        // Takes the part after the first slash. Without a slash, npos + 1 wraps to 0 and the whole
        // path stays as the name.
        const std::string name(path.substr(path.find('/') + 1));
        SCOPED_TRACE(name);
        const auto writer =
            engine::instantiate(engine::Resources::load<engine::SceneObject>("FlyGame/authoring/" + name));
        ASSERT_TRUE(writer);
        ASSERT_TRUE(writer->getComponent<FlyEditorScript>()->Write(folder.path() / name));
        // One file for each star row, and two for each obstacle row: its times and its kinds.
        std::vector<std::string> files;
        for (int row = 1; row <= flyTimeline::starRows; ++row) files.push_back(flyTimeline::starFile(row));
        for (int row = 1; row <= flyTimeline::obstacleRows; ++row) {
            files.push_back(flyTimeline::timesFile(row));
            files.push_back(flyTimeline::kindsFile(row));
        }
        for (const auto& file : files) {
            const auto shipped = engine::Resources::load<engine::TextAsset>("FlyGame/timelines/" + name + "/" + file);
            ASSERT_TRUE(shipped) << file;
            // The written files are read from disk with their ending .txt, whereas the shipped
            // ones are loaded as resources, whose names go without it.
            EXPECT_EQ(numbersOf(engine::readTextFile(folder.path() / name / (file + ".txt")).value()),
                      numbersOf(shipped->text()))
                << file;
        }
        engine::destroy(writer);
    }
}

TEST_F(Helicopter, ItemsThatTheSceneSetsInTheRowsAreWrittenBeforeThePlacedOnes) {
    const auto writer = spawn(R"(
name: writer
FlyEditorScript: {SectionTimmeline: ./markers/*, SectionList: ./sections/*, Obj3StarList: [./star], OB2Num: [4],
                  OB2OBJ: [./rock]}
children:
  - {name: sections, children: [{name: high, children: [{at: [0, 1.3]}]}]}
  - {name: markers, children: [{name: high, at: [150, 0]}]}
  - {name: star, at: [450, 0]}
  - {name: rock, at: [7, 0]}
)");
    const auto folder = options.resourceFolders.front() / "own";
    // Writing twice into the same folder must give the same files; items left over from the first
    // run would show up as extra lines.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(writer->getComponent<FlyEditorScript>()->Write(folder));
        const auto file = [&](const std::string& name) {
            return engine::readTextFile(folder / (name + ".txt")).value();
        };
        // A star's time is its x divided by 150. The one set in the scene stands at 450 and gives
        // 3, the one placed through the marker at 150 gives 1, and the first comes before the
        // second although its time is later.
        EXPECT_EQ(file("FlyStar3"), "3\n1\n") << "A second run places its items once.";
        EXPECT_EQ(file("OB2Num"), "4\n");
        // The rock's x of 7 is written as it is, without that division, and its kind 4 comes from
        // the list in the scene.
        EXPECT_EQ(file("OB2"), "7\n");
    }
    engine::destroy(writer);
    step();
    for (const auto& root : engine::Scene::roots())
        EXPECT_NE(root->name(), "star") << "Placed items go with the writer.";
}

TEST_F(Helicopter, MarkersGoToTheirRowsAndTheLoaderReadsThemBack) {
    const auto writer = spawn(R"(
name: writer
FlyEditorScript: {SectionTimmeline: ./markers/*, SectionList: ./sections/*, SectionObjTimmeline: ./obstacles/*,
                  SectionObjList: ./kinds/*}
children:
  - name: sections
    children:
      - {name: edge, children: [{at: [0, 1.0]}, {at: [150, 1.01]}, {at: [300, 1.8]}, {at: [0, -1.0]}]}
  - name: markers
    children: [{name: edge, at: [300, 0]}, {name: nothing, at: [900, 0]}]
  - name: kinds
    children:
      - {name: low, children: [{at: [0, 0.3]}, {at: [1, -0.05]}, {at: [2, -0.06]}, {at: [3, -0.4]}, {at: [4, -2]}]}
      - {name: low, children: [{at: [0, 1.2]}]}
  - name: obstacles
    children: [{name: low, at: [2, 0]}]
)");
    const auto folder = options.resourceFolders.front() / "edge";
    ASSERT_TRUE(writer->getComponent<FlyEditorScript>()->Write(folder));
    // The files were written while the app runs, so the resources have to look again before the
    // loader can find them by folder name.
    engine::Resources::rescan();
    const auto file = [&](const std::string& name) { return engine::readTextFile(folder / (name + ".txt")).value(); };
    // With the marker at 300, the stars at x 0, 150 and 300 get the times 2, 3 and 4. Rows count
    // from the top down: the height 1.8 goes to row 1, 1.01 to row 4, and 1.0 itself already to
    // row 5.
    EXPECT_EQ(file("FlyStar5"), "2\n");
    EXPECT_EQ(file("FlyStar4"), "3\n");
    EXPECT_EQ(file("FlyStar1"), "4\n");
    EXPECT_EQ(file("FlyStar13"), "2\n");
    // The marker "nothing" has no section of its name and adds no item, and a row without items
    // still gets its file, empty.
    for (const auto& empty : {"FlyStar14", "FlyStar15", "FlyStar2", "OB2", "OB2Num"})
        EXPECT_EQ(file(empty), "") << empty;
    // The number is the place of the kind in the list. Two kinds are named "low" and both are
    // placed: the first as 0 in rows 3 to 6, the second as 1 in row 1.
    EXPECT_EQ(file("OB3Num"), "0\n");
    EXPECT_EQ(file("OB4Num"), "0\n");
    EXPECT_EQ(file("OB5Num"), "0\n");
    EXPECT_EQ(file("OB6Num"), "0\n0\n");
    EXPECT_EQ(file("OB1Num"), "1\n");
    // With the marker at 2, the items at x 0, 3 and 4 come at 3.5, 5 and 5.5, so one unit of x is
    // half a unit of time here.
    EXPECT_EQ(file("OB3"), "3.5\n");
    EXPECT_EQ(file("OB6"), "5\n5.5\n");

    // Kinds past the list of TypeHouse values still place their times.
    engine::writeTextFile(folder / "OB1Num.txt", "12\n1\n");
    engine::writeTextFile(folder / "OB1.txt", "7\n8\n");
    engine::Resources::rescan();
    const auto loaded = spawn(R"(
name: loaded
FlyEditorLoad: {Folder: edge, StarobjList: [./s1, ./s2, ./s3, ./s4, ./s5], Rockobj1: [./r0, ./r1, ./r0, ./r0, ./r0, ./r0, ./r0, ./r0, ./r0, ./r0, ./r0, ./r0, ./r12],
               Rockobj2: [./r0], Rockobj3: [./r0], Rockobj4: [./r0], Rockobj5: [./r0], Rockobj6: [./r0]}
children: [{name: s1, MovmentScript: {}}, {name: s2, MovmentScript: {}}, {name: s3, MovmentScript: {}}, {name: s4, MovmentScript: {}},
           {name: s5, MovmentScript: {}}, {name: r0, MovmentScript: {}}, {name: r1, MovmentScript: {}}, {name: r12, MovmentScript: {}}]
)");
    // The loader reads its folder in its first frame; before this step the spawners have no times.
    step();
    const auto spawner = [&](std::string_view name) {
        return loaded->transform().find(name)->sceneObject().getComponent<MovmentScript>();
    };
    EXPECT_EQ(spawner("s5")->ActiveSpawnTimmer, std::vector<float>{2});
    EXPECT_EQ(spawner("s1")->ActiveSpawnTimmer, std::vector<float>{4});
    // The kind picks the spawner by its place in Rockobj1: 12 is the last of thirteen entries and
    // gets the time 7, and 1 is the second and gets 8. Kind 12 has no TypeHouse value, so its time
    // is kept but no house is added.
    EXPECT_EQ(spawner("r12")->ActiveSpawnTimmer, std::vector<float>{7});
    EXPECT_TRUE(spawner("r12")->HouseList.empty());
    EXPECT_EQ(spawner("r1")->ActiveSpawnTimmer, std::vector<float>{8});
    EXPECT_EQ(spawner("r1")->HouseList, std::vector{MovmentScript::TypeHouse::SInvi});
    EXPECT_THAT(log.errors(), testing::IsEmpty());

    const auto reader = loaded->getComponent<FlyEditorLoad>();
    reader->Folder = "nowhere";
    // Reads the folder again at once. The reading stops at the first missing file, which is why
    // one message is expected and not one for each file.
    reader->checkValue();
    EXPECT_THAT(log.errors(), testing::ElementsAre("The helicopter's timeline nowhere/FlyStar1 is missing."));
    log.clear();

    // A broken line ends the reading, and what was read before it stays.
    const auto readFrom = [&](const std::string& name, const std::map<std::string, std::string>& files) {
        // Empty files for all rows come first and the given ones are written over them, so that no
        // missing file ends the reading before the line under test.
        for (int row = 1; row <= flyTimeline::starRows; ++row)
            engine::writeTextFile(options.resourceFolders.front() / name / (flyTimeline::starFile(row) + ".txt"), "");
        for (int row = 1; row <= flyTimeline::obstacleRows; ++row) {
            for (const auto& file : {flyTimeline::timesFile(row), flyTimeline::kindsFile(row)})
                engine::writeTextFile(options.resourceFolders.front() / name / (file + ".txt"), "");
        }
        for (const auto& [file, text] : files)
            engine::writeTextFile(options.resourceFolders.front() / name / (file + ".txt"), text);
        engine::Resources::rescan();
        reader->Folder = name;
        reader->checkValue();
    };
    readFrom("broken star", {{"FlyStar1", "4\nfour\n6\n"}, {"OB1Num", "1\n"}, {"OB1", "5\n"}});
    EXPECT_EQ(spawner("s1")->ActiveSpawnTimmer, std::vector<float>{4});
    EXPECT_EQ(spawner("r1")->ActiveSpawnTimmer, std::vector<float>{8}) << "Not read";
    // Three kinds but a word as the second time: the 7 before it replaces the 8 and stays.
    readFrom("broken time", {{"OB1Num", "1\n1\n1\n"}, {"OB1", "7\nseven\n"}});
    EXPECT_EQ(spawner("r1")->ActiveSpawnTimmer, std::vector<float>{7});
    readFrom("short", {{"OB1Num", "1\n1\n"}, {"OB1", "9\n"}});
    EXPECT_EQ(spawner("r1")->ActiveSpawnTimmer, std::vector<float>{9}) << "Fewer times than kinds";
    // One message for each of the three folders, in the order in which they were read; a reading
    // stops at its first problem.
    EXPECT_THAT(log.errors(),
                testing::ElementsAre(testing::HasSubstr("broken star/FlyStar1 holds \"four\" on line 2"),
                                     testing::HasSubstr("broken time/OB1 holds \"seven\" on line 2"),
                                     testing::HasSubstr("short/OB1 holds fewer times than short/OB1Num")));
    log.clear();

    // A time that is not finite would never come round: it breaks its line as a word does.
    const std::pair<std::map<std::string, std::string>, std::string> notFinite[] = {
        {{{"FlyStar1", "4\n\nnan\n"}}, "FlyStar1 holds \"nan\" on line 3."},
        {{{"OB1Num", "1\n1\n"}, {"OB1", "inf\n"}}, "OB1 holds \"inf\" on line 1."},
        {{{"OB2Num", "0\n0\n"}, {"OB2", "3\r\n-infinity\r\n"}}, "OB2 holds \"-infinity\" on line 2."},
        {{{"OB3Num", "0\n"}, {"OB3", "1e39\n"}}, "OB3 holds \"1e39\" on line 1."}};
    for (const auto& [files, said] : notFinite) {
        // The folder is named after the file that the message speaks of: "OB2 holds ..." gives
        // "not finite OB2".
        const std::string folder = "not finite " + said.substr(0, said.find(' '));  // Read once, so one folder each.
        readFrom(folder, files);
        EXPECT_THAT(log.errors(), testing::ElementsAre("The helicopter's timeline " + folder + "/" + said));
        log.clear();
    }
    // In the last folder the first star row and the first obstacle row are empty, and reading them
    // has emptied both lists. No time from an earlier folder may be left.
    EXPECT_EQ(spawner("s1")->ActiveSpawnTimmer, std::vector<float>{});
    EXPECT_EQ(spawner("r1")->ActiveSpawnTimmer, std::vector<float>{});
}

}  // namespace
}  // namespace tovemark
