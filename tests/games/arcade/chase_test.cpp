/*
 * Plays the car chase from the board to its reward, and checks the timeline files that tell the
 * obstacles when to come. Tests of play reach the current level through the course and often set
 * its two timers: the police catch up when GameTimmer comes close to theiftimmer, and the thief
 * gets away when theiftimmer runs too far. The tests of files write timelines from markers in a
 * scene and load them back into spawners. They must rescan the resources after writing, or the
 * loader would not find the new files.
 */
#include <array>

#include "app/board/game_selection_script.h"
#include "app/board/level_icon.h"
#include "app/rewards/end_screen.h"
#include "app/rewards/stage_sequence.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/text_mesh.h"
#include "engine/physics/collider.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "games/arcade/common/uv_scroll_script.h"
#include "games/arcade/topdown/car_script.h"
#include "games/arcade/topdown/obstacle_script.h"
#include "games/arcade/topdown/td_editor.h"
#include "games/arcade/topdown/td_game.h"
#include "games/arcade/topdown/top_down_game.h"
#include "quern/core/number_text.h"
#include "tests/games/arcade/course_players.h"
#include "tests/support/play_test.h"

namespace tovemark {
namespace {

using engine::Preferences;
using Kind = ObstacleScript::ObEnumType;

/// What the course says on its way: the board's back drops the level before it asks the course to.
bool isKnownWarning(const std::string& warning) {
    return warning == "NOT SUPPOSED TO HAPPEN";
}

// The three methods are made public because test::chaseDriver steers from outside the class and
// calls them on the fixture.
class Chase : public test::PlayTest {
public:
    using PlayTest::fingerDown;
    using PlayTest::fingerUp;
    using PlayTest::stepUntil;

protected:
    static Handle<TDGame> course() { return engine::Scene::findComponent<TDGame>(true); }
    // Looked up at each call, because the course puts a new level in place of a finished one. The
    // course and the level have to exist, as nothing here tests for them.
    static Handle<TopDownGame> level() { return course()->gameHandle; }
    static CarScript& car() { return *level()->Car; }

    static int laneOf(const CarScript& driver) { return test::chaseDriver<Chase>::laneOf(driver); }
    /// Steers with one short touch on a pad at a time, as a child would, until `done`.
    bool drive(const std::function<bool()>& done, float seconds) {
        return test::chaseDriver(*this).drive(done, seconds);
    }

    static bool levelCleared() { return stageSequence::singleton->isShowing(); }

    static constexpr float longestChase = 120;
};

TEST_F(Chase, TwelveChasesByTouchesReachTheRewardAndTheBoardComesBack) {
    enter("chase");
    ASSERT_TRUE(course());
    // On a fresh start the first level alone is open.
    for (const auto& icon : GameSelectionScript::singleton->Icons) {
        EXPECT_EQ(icon->Lock->activeSelf(), icon != GameSelectionScript::singleton->Icons.front()) << icon->name();
    }
    for (int number = 1; number < 12; ++number) {
        SCOPED_TRACE(number);
        // Stops on either outcome, so that a lost level fails at the next line and does not use up
        // the whole time.
        ASSERT_TRUE(drive([] { return levelCleared() || endScreen::shows(); }, longestChase));
        ASSERT_TRUE(levelCleared()) << "Lost";
        EXPECT_EQ(stageSequence::singleton->Text->text(), "Level " + std::to_string(number));
        EXPECT_EQ(course()->LevelsOnARow, number);
        EXPECT_EQ(Preferences::getInt("TopDownLevelsOnARow"), 0);
        // Read before the next level takes over, to show that the lives left are carried into it.
        const int lives = course()->Life;
        ASSERT_TRUE(stepUntil([] { return !stageSequence::singleton->isShowing(); }));
        ASSERT_TRUE(level());
        EXPECT_EQ(level()->Life, lives);
        EXPECT_EQ(Preferences::getInt("TopDown"), number + 1);
    }
    // The twelfth level stands outside the loop because it leads to the end screen and not to
    // another level.
    ASSERT_TRUE(drive([] { return endScreen::shows(); }, longestChase));
    play("until continue");
    EXPECT_EQ(find<engine::TextMesh>("plate/score")->text(), "12");
    EXPECT_EQ(Preferences::getInt("TopDown"), 14);
    // The stored count stays at 0 all along: the run is counted in the course, and 0 is what is
    // left when it is over.
    EXPECT_EQ(Preferences::getInt("TopDownLevelsOnARow"), 0);
    EXPECT_TRUE(GameSelectionScript::singleton->active());

    play("wait .4\ntap continue\nwait 1\ntap back_menu\nuntil game_chase\nwait 1.5");
    EXPECT_FALSE(GameSelectionScript::singleton->active());
    play("tap hub_back\nuntil door_movies");
    for (const auto& warning : log.warnings()) EXPECT_TRUE(isKnownWarning(warning)) << warning;
}

TEST_F(Chase, APadMovesTheCarOneLaneAndACrashCostsALifeAndWobbles) {
    enter("chase");
    ASSERT_TRUE(stepUntil([] { return level()->StartB; }));
    // Lanes count from 0 on the left, so the car starts with a lane to its left.
    EXPECT_EQ(laneOf(car()), 1);
    tap(engine::Camera::main()->worldToScreen(car().LeftCollider->transform().position()).xy());
    ASSERT_TRUE(stepUntil([] { return car().arrived(); }, 2));
    EXPECT_EQ(laneOf(car()), 0);
    tap(engine::Camera::main()->worldToScreen(car().LeftCollider->transform().position()).xy());
    step(30);
    EXPECT_EQ(laneOf(car()), 0) << "There is no lane further left.";

    const auto rock = engine::Scene::find("spawners/rock1")->getComponent<ObstacleScript>();
    // The times in the list are on the level's own clock, so one equal to now is due at once.
    rock->TimmerList = {level()->GameTimmer};
    rock->ID = 0;
    const int lives = level()->Life;
    ASSERT_TRUE(stepUntil([&] { return level()->Life < lives; }, 5));
    EXPECT_EQ(level()->Life, lives - 1);
    // The crash starts this timer at its full length. The car wobbles while it runs and stands
    // straight again after it.
    EXPECT_FLOAT_EQ(level()->LifeTimmer, TopDownGame::crashSeconds);
    step();
    EXPECT_NE(car().transform().rotation(), engine::Quaternion::identity()) << "It wobbles.";
    stepSeconds(TopDownGame::crashSeconds);
    EXPECT_EQ(car().transform().rotation(), engine::Quaternion::identity());
}

TEST_F(Chase, OnSnowTheCarSlidesPastTheLaneAndBack) {
    // Must be stored before the app starts, so that the board comes up with the winter level open.
    Preferences::setInt("TopDown", 12);
    start("MovieApp");
    play("wait .5\ntap game_chase\nuntil back_menu\nwait .4\ntap Level100TopDownWinter\nuntil car\nwait .1");
    ASSERT_TRUE(car().Winter);
    ASSERT_TRUE(stepUntil([] { return level()->StartB; }));
    tap(engine::Camera::main()->worldToScreen(car().LeftCollider->transform().position()).xy());
    // On snow the car arrives twice. The first stop is an extra place beyond the lane, and from
    // there it goes back, so arrived() by itself would not tell the two apart.
    ASSERT_TRUE(stepUntil([] { return car().arrived() && car().OldPosition == car().ExtraTransforms[0]; }, 3));
    EXPECT_LT(car().transform().position().x, car().PositionList[0]->position().x) << "Past the left lane";
    ASSERT_TRUE(stepUntil([] { return car().arrived() && laneOf(car()) == 0; }, 3));
    EXPECT_FLOAT_EQ(car().transform().position().x, car().PositionList[0]->position().x);
}

TEST_F(Chase, AThiefThatGetsAwayEndsTheRunAndTheBoardComesBack) {
    enter("chase");
    ASSERT_TRUE(stepUntil([] { return level()->StartB; }));
    level()->obsticaleList.clear();
    // Just short of the point where the thief is gone, so the test waits a moment and not a whole
    // chase. The obstacles are cleared so that no crash ends the run first.
    level()->theiftimmer = 45.9f;
    ASSERT_TRUE(stepUntil([] { return endScreen::shows(); }, 2));
    play("until continue");
    EXPECT_EQ(find<engine::TextMesh>("plate/score")->text(), "0");
    EXPECT_TRUE(GameSelectionScript::singleton->active());
    EXPECT_FALSE(isActive("car"));
}

TEST_F(Chase, WithNothingHitThePoliceCatchUpAfterAboutThirtyFiveSecondsAndTheRoadStops) {
    enter("chase");
    level()->obsticaleList.clear();
    ASSERT_TRUE(stepUntil([] { return level()->StartB; }));
    ASSERT_TRUE(stepUntil([] { return level()->SpawnThief; }, 40));
    EXPECT_NEAR(level()->GameTimmer, 35.4f, 0.2f);
    // The two clocks are about 0.4 apart when the thief comes into view. They do not have to be
    // equal for the catch to begin.
    EXPECT_NEAR(level()->theiftimmer, 35.8f, 0.2f);
    // Keeps the road's handle, so that the check after the wait looks at the same one.
    const auto road = level()->UV1;
    stepSeconds(0.5f);
    EXPECT_LT(road->Tiling, 0.76f - 0.1f) << "The road slows down";
    ASSERT_TRUE(stepUntil([] { return levelCleared(); }, 5));
}

TEST_F(Chase, ARefusedGoalRestartsWithFiveLivesAndOneEngineLoopOnly) {
    enter("chase");
    ASSERT_TRUE(stepUntil([] { return level()->StartB; }));
    // Counts the sources that play the engine's clip, those on inactive objects included, since a
    // leftover loop could sit on any of them.
    const auto loops = [] {
        int playing = 0;
        for (const auto& source : engine::Scene::findComponents<engine::AudioSource>(true)) {
            playing += source->clip() == level()->EngineSound && source->isPlaying();
        }
        return playing;
    };
    EXPECT_EQ(loops(), 1);
    level()->Life = 2;
    // No score when the goal's time has passed means that the goal is refused. The thief is 9
    // seconds ahead, so a catch cannot decide it instead.
    level()->Score = 0;
    level()->GameTimmer = 31;  // Past the goal's time, with the thief well ahead.
    level()->theiftimmer = 40;
    step();
    EXPECT_FALSE(level()->StartB) << "It starts over";
    // Back from 2 to the full number.
    EXPECT_EQ(level()->Life, 5);
    ASSERT_TRUE(stepUntil([] { return level()->StartB; }));
    step();
    // Starting over must not lay a second loop over the first one.
    EXPECT_EQ(loops(), 1);
}

TEST_F(Chase, ALostLevelCannotBeWonAfterwards) {
    enter("chase");
    ASSERT_TRUE(stepUntil([] { return level()->StartB; }));
    // A handle of its own, as the test goes on with this very level after the run has ended.
    const auto lost = level();
    lost->obsticaleList.clear();
    lost->theiftimmer = 12;  // Past the level's fade from black.
    lost->GameTimmer = 5;
    lost->Life = 0;
    ASSERT_TRUE(stepUntil([] { return endScreen::shows(); }, 3));
    lost->GameTimmer = lost->theiftimmer;  // The police catch up with the thief after all,
    lost->LerpTheif = 0.9f;                // and at once.
    step(30);
    // The lost level must still be there. If it were gone, the checks below could not show that it
    // refused the win.
    ASSERT_TRUE(lost);
    EXPECT_FALSE(lost->Win);
    EXPECT_EQ(course()->Level, 0);
    EXPECT_EQ(course()->LevelsOnARow, 0);
}

TEST_F(Chase, TheLastLifeLostWhileTheLevelStillFadesInEndsTheRunAllTheSame) {
    enter("chase");
    ASSERT_TRUE(stepUntil([] { return level()->StartB; }));
    level()->obsticaleList.clear();
    // The case depends on this: below 10 the level is still fading in, and the end has to wait
    // until that is over.
    ASSERT_LT(level()->theiftimmer, 10);
    level()->Life = 0;
    ASSERT_TRUE(stepUntil([] { return endScreen::shows(); }, 10)) << "Once the thief's timer passes 10, it fades out.";
    play("until continue");
    EXPECT_EQ(find<engine::TextMesh>("plate/score")->text(), "0");
}

TEST_F(Chase, ASpawnerAskedToReleaseBeforeItStartsPreparesItselfOnce) {
    start("MovieApp");
    const auto spawner = spawn(R"(
name: early
scale: [2, 2, 1]
SpriteRenderer: {}
BoxCollider: {}
ObstacleScript: {enabled: false, CurrentType: Point, BoxCollisionSize: [3, 4, 0], TimmerList: [1, 2]}
)")
                             ->getComponent<ObstacleScript>();
    // The spawner is disabled and has not started, so this call has to prepare it. Enabling it
    // afterwards runs the start, which must not do so again.
    spawner->DOMovment();
    spawner->setEnabled(true);
    step(2);
    // The size is multiplied by the scale of 2 once: 3 by 4 becomes 6 by 8. A second preparation
    // would give 12 by 16.
    EXPECT_EQ(spawner->BoxCollisionSize, engine::Vector3(6, 8, 0));
    spawner->DOMovment();
    // Two releases, two items. They are copies of one template that stands at the root of the
    // scene.
    EXPECT_EQ(spawner->transform().childCount(), 2);
    int templates = 0;
    for (const auto& root : engine::Scene::roots()) templates += root->name() == "early item";
    EXPECT_EQ(templates, 1);
}

// One number per line, so "0\n-0.2\n" gives 0 and -0.2, and an empty text gives an empty list. A
// line that is no number makes value() throw and fails the test.
std::vector<float> numbersOf(const std::string& text) {
    std::vector<float> numbers;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) numbers.push_back(quern::numberText::parseFloat(line).value());
    return numbers;
}

// Lists the files that belong to one level. Stars have a group count of their own and so a loop of
// their own.
std::vector<std::string> timelineFiles() {
    std::vector<std::string> files;
    for (const auto kind : {"Rock", "Invi", "Bomb", "Traffik", "Life", "BStar"}) {
        for (int group = 1; group <= chaseTimeline::groups; ++group)
            files.push_back(chaseTimeline::fileName(kind, group));
    }
    for (int group = 1; group <= chaseTimeline::starGroups; ++group)
        files.push_back(chaseTimeline::fileName("Star", group));
    return files;
}

TEST_F(Chase, TheAuthoringTemplatesWriteTheShippedTimelines) {
    // The written files go here, so the shipped ones stay untouched.
    const engine::TemporaryFolder folder;
    for (const std::string_view path : TDGame::levelTemplates) {
        // The part after the first slash. For a path without one, find gives npos, and adding 1
        // wraps to 0, so the whole path is the name.
        const std::string name(path.substr(path.find('/') + 1));
        SCOPED_TRACE(name);
        const auto road =
            engine::instantiate(engine::Resources::load<engine::SceneObject>("TopdownCarGame/authoring/" + name));
        ASSERT_TRUE(road);
        ASSERT_TRUE(road->getComponentInChildren<TDEditorScript>()->Write(folder.path() / name));
        for (const auto& file : timelineFiles()) {
            const auto shipped =
                engine::Resources::load<engine::TextAsset>("TopdownCarGame/timelines/" + name + "/" + file);
            ASSERT_TRUE(shipped) << file;
            // Compared as numbers, so a different spelling of the same time or another line ending
            // makes no difference.
            EXPECT_EQ(numbersOf(engine::readTextFile(folder.path() / name / (file + ".txt")).value()),
                      numbersOf(shipped->text()))
                << file;
        }
        // Removed before the next template, so that roads do not pile up in the scene.
        engine::destroy(road);
    }
}

TEST_F(Chase, MarkerNamesChooseTheirFilesAndTheLoaderSortsWhatItReads) {
    // A marker's time is its height above the writer divided by 385. The writer is at 100, so 870
    // gives 2, 485 gives 1, 1255 gives 3 and 23 gives -0.2. The name picks the file: big_star2
    // goes to the big stars and not to the stars, rockstar to the rocks, and bush to none.
    const auto road = spawn(R"(
name: road
children:
  - {name: writer, at: [0, 100], TDEditorScript: {}}
  - {name: Star2, at: [0, 870]}
  - {name: big_star2, at: [0, 485]}
  - {name: rock, at: [0, 100]}
  - {name: bomb_detonator3, at: [0, 1255]}
  - {name: rockstar, at: [0, 23]}
  - {name: star3, at: [0, 485]}
  - {name: bush, at: [0, 485]}
)");
    const auto folder = options.resourceFolders.front() / "road";
    const auto writer = road->getComponentInChildren<TDEditorScript>();
    ASSERT_TRUE(writer->Write(folder));
    EXPECT_EQ(writer->Obj1List.size(), 2u) << "rock and rockstar";
    ASSERT_EQ(writer->Obj4StarList.size(), 1u);
    EXPECT_EQ(writer->Obj4StarList.front()->sceneObject().name(), "Star2");
    const auto file = [&](const std::string& name) { return engine::readTextFile(folder / (name + ".txt")).value(); };
    EXPECT_EQ(file("StarList4"), "2\n");
    EXPECT_EQ(file("BStarList2"), "1\n");
    EXPECT_EQ(file("RockList1"), "0\n-0.2\n");
    EXPECT_EQ(file("BombList3"), "3\n");
    EXPECT_EQ(file("StarList8"), "1\n");
    // Groups without a marker still get a file, an empty one, because the loader stops at a
    // missing file.
    for (const auto& empty :
         {"StarList1", "StarList2", "StarList3", "StarList5", "StarList6", "StarList7", "LifeList1"}) {
        EXPECT_EQ(file(empty), "") << empty;
    }

    // Out of order and with a double, to show what the loader does with both.
    engine::writeTextFile(folder / "RockList1.txt", "5\n2\n9\n2\n");
    engine::Resources::rescan();
    // Nearly all slots share the spawner s. The fourth star slot has t to itself, and r is in no
    // slot yet.
    const auto loaded = spawn(R"(
name: loaded
TDEditorLoad: {Folder: road, Rockobj1: ./s, Rockobj2: ./s, Rockobj3: ./s, Invobj1: ./s, Invobj2: ./s, Invobj3: ./s,
               Bombobj1: ./s, Bombobj2: ./s, Bombobj3: ./s, Traffikobj1: ./s, Traffikobj2: ./s, Traffikobj3: ./s,
               Lifeobj1: ./s, Lifeobj2: ./s, Lifeobj3: ./s, BigStarobj1: ./s, BigStarobj2: ./s, BigStarobj3: ./s,
               StarList: [./s, ./s, ./s, ./t]}
children: [{name: s, ObstacleScript: {}}, {name: r, ObstacleScript: {}}, {name: t, ObstacleScript: {}}]
)");
    // Returns a copy of the list, so a result does not change with a later load.
    const auto timeline = [&](std::string_view name) {
        return loaded->transform().find(name)->sceneObject().getComponent<ObstacleScript>()->TimmerList;
    };
    // The fourth star file holds a single 2, which shows that slots and files match by number. r
    // was named nowhere and stays empty.
    EXPECT_EQ(timeline("t"), std::vector<float>{2});
    EXPECT_EQ(timeline("r"), std::vector<float>{});
    EXPECT_THAT(log.errors(), testing::IsEmpty());
    const auto reader = loaded->getComponent<TDEditorLoad>();
    reader->Rockobj1 = &loaded->transform().find("r")->sceneObject();
    reader->SetData();
    // Sorted from low to high, and the 2 that stands twice in the file is kept twice.
    EXPECT_EQ(timeline("r"), (std::vector<float>{2, 2, 5, 9}));

    reader->Folder = "nowhere";
    reader->SetData();
    EXPECT_THAT(log.errors(), testing::Not(testing::IsEmpty())) << "A missing file stops the loading.";
    // The times of the last good load survive a folder that is not there.
    EXPECT_EQ(timeline("r"), (std::vector<float>{2, 2, 5, 9}));
    // Emptied so that the exact comparison of messages below sees its own case alone.
    log.clear();

    // A time that is not finite would never come round: it stops the loading as a word does, naming file and line.
    const std::tuple<std::string, std::string, std::vector<float>> notFinite[] = {
        {"1\n-nan\n", "\"-nan\" on line 2.", {1}},
        {"\n\n-inf\n", "\"-inf\" on line 3.", {}},
        {"infinity\r\n", "\"infinity\" on line 1.", {}}};
    for (const auto& [text, said, kept] : notFinite) {
        // Gives "not finite 1-n", "not finite 0-i" and "not finite 0in". Separate folders keep one
        // case from reading the text of another.
        const std::string name = "not finite " + std::to_string(kept.size()) + said.substr(1, 2);  // One each.
        // All files are filled with a good time first, then the first rock file is overwritten, so
        // the error can come from nowhere else.
        for (const auto& file : timelineFiles())
            engine::writeTextFile(options.resourceFolders.front() / name / (file + ".txt"), "1\n");
        engine::writeTextFile(options.resourceFolders.front() / name / "RockList1.txt", text);
        engine::Resources::rescan();
        reader->Folder = name;
        reader->SetData();
        EXPECT_THAT(log.errors(), testing::ElementsAre("The chase's timeline " + name + "/RockList1 holds " + said));
        EXPECT_EQ(timeline("r"), kept) << text;
        log.clear();
    }
    // Loads the four good times again, as the next case has to show that they are kept.
    reader->Folder = "road";
    reader->SetData();

    // The second rock file is missing: the first one's spawner keeps its times too.
    for (const auto& name : timelineFiles()) {
        if (name != "RockList2")
            engine::writeTextFile(options.resourceFolders.front() / "half" / (name + ".txt"), "1\n");
    }
    engine::Resources::rescan();
    reader->Folder = "half";
    reader->SetData();
    EXPECT_THAT(log.errors(), testing::Not(testing::IsEmpty()));
    // The half folder's first rock file holds a 1 and could be read, yet r keeps its old times.
    // One missing file is enough to hold back the others.
    EXPECT_EQ(timeline("r"), (std::vector<float>{2, 2, 5, 9}));
    log.clear();
}

}  // namespace
}  // namespace tovemark
