/*
 * Plays courses from the level board and checks which levels open, what is stored and which medal
 * is given. open() hangs a course on an icon of the MovieApp scene and brings up its board;
 * winLevels() then wins through the counting of courseGame and waits out the stage sequence after
 * each level. Progress is kept in Preferences under keys such as "Heli" and "HeliLevelsOnARow", so
 * a test that needs earlier progress sets them before open().
 */
#include <limits>

#include "app/board/course_game.h"
#include "app/board/game_selection_script.h"
#include "app/hubs/menu_entry.h"
#include "app/rewards/end_screen.h"
#include "app/rewards/stage_sequence.h"
#include "engine/graphics/text_mesh.h"
#include "engine/storage/preferences.h"
#include "tests/support/play_test.h"

namespace tovemark {
namespace {

using engine::Preferences;

/// A course whose levels are won or lost on request.
class FakeCourse : public courseGame {
public:
    explicit FakeCourse(GameIDs id) : courseGame(id) {}

    using courseGame::loseCourse;
    using courseGame::unlockLevel;

    void loadLevel() override {
        // A level that is already there stays, so a repeated call makes no second one. The
        // object's name, such as "level4", is what the scripts and checks look for.
        if (GameObj) return;
        GameObj = engine::SceneObject::create("level" + std::to_string(levelNumber()));
        unlockLevel();
    }
    void quitLevel() override { dropLevel(); }
    void onFadeIn() override { loadLevel(); }

    void win() {
        // True means that this win ended the course, and the row becomes its result; otherwise the
        // stage sequence leads on to the next level.
        if (countClearedLevel()) {
            finishCourse(LevelsOnARow);
        } else {
            showLevelCleared();
        }
    }
};

struct FakeHeli : FakeCourse {
    FakeHeli() : FakeCourse(GameIDs::Heli) {}
};

struct FakeRail : FakeCourse {
    FakeRail() : FakeCourse(GameIDs::Fire) {}
};

/// Loads its level as it is activated, and ignores that while it is active.
struct FakeChase : FakeCourse {
    FakeChase() : FakeCourse(GameIDs::TopDown) {}

    void pickLevel(int index) override {
        // The index has to be set first, because activating loads a level at once and would
        // otherwise take the old number.
        courseGame::pickLevel(index);
        setActive(true);
    }
    void setActive(bool show) override {
        if (show == active()) return;
        sceneObject().setActive(show);
        if (show) {
            takeBoardOver();
            loadLevel();
        } else {
            dropLevel();
            board()->setActive(true);
        }
    }
};

class LevelBoard : public test::PlayTest {
protected:
    template <class Course>
    Handle<Course> open() {
        types().add<Course>();
        start("MovieApp");
        stepSeconds(0.5f);
        const auto course = make<Course>("course");
        // Hidden through the scene object and not through the course's own setActive(), which
        // FakeChase overrides to drop its level and show the board.
        course->sceneObject().setActive(false);
        find<menuEntry>("game_maze")->SceneGame = &course->sceneObject();
        play("tap game_maze\nuntil back_menu\nwait .4");
        return course;
    }

    void winLevels(FakeCourse& course, int count) {
        for (int i = 0; i < count; ++i) {
            course.win();
            // The next win has to wait until the sequence is over. A failed ASSERT leaves just
            // this helper, not the test that called it.
            ASSERT_TRUE(stepUntil([] { return !stageSequence::singleton->isShowing(); }));
        }
    }

    std::string finalScore() {
        play("until continue\nwait .4");
        return endScreen::singleton->ScoreText->text();
    }
};

TEST_F(LevelBoard, RewardsFollowTheFirstTimeKeyAndTheResult) {
    struct Case {
        GameIDs id;
        std::optional<int> stored;
        int result;
        medal reward;
    };
    // A key that is absent or 0 marks a first time, which earns gold even for a result of 1. With
    // 2 stored the result decides, by limits that differ per course: for Labyrinth 11 is silver
    // and 12 gold, for Fire 99 is silver and 100 gold.
    for (const Case& c : {Case{GameIDs::Heli, {}, 1, medal::gold},
                          {GameIDs::Heli, 0, 1, medal::gold},
                          {GameIDs::Heli, 1, 5, medal::bronze},
                          {GameIDs::Heli, 2, 6, medal::silver},
                          {GameIDs::Labyrinth, 1, 5, medal::gold},
                          {GameIDs::Labyrinth, 2, 11, medal::silver},
                          {GameIDs::Labyrinth, 2, 12, medal::gold},
                          {GameIDs::Fire, 2, 49, medal::bronze},
                          {GameIDs::Fire, 2, 99, medal::silver},
                          {GameIDs::Fire, 2, 100, medal::gold}}) {
        const courseRules& rules = courseRules::of(c.id);
        // The cases share one store, and a claim leaves 2 in the key, so without this a later case
        // with nothing stored would not be a first time.
        Preferences::deleteAll();
        if (c.stored) Preferences::setInt(rules.firstTimeKey, *c.stored);
        EXPECT_EQ(rules.claimReward(c.result), c.reward) << nameOf(c.id) << ' ' << c.result;
        EXPECT_EQ(Preferences::getInt(rules.firstTimeKey), 2);
    }
}

TEST_F(LevelBoard, AWholeHelicopterRunCountsElevenAndGivesSilverTheSecondTime) {
    // Marks the first time as past; a first run would earn gold whatever its result.
    Preferences::setInt("Heli_FirstTime", 2);
    const auto course = open<FakeHeli>();
    play("tap icon1\nuntil level1");
    winLevels(*course, 3);
    EXPECT_EQ(Preferences::getInt("Heli"), 4);
    EXPECT_EQ(Preferences::getInt("HeliLevelsOnARow"), 3);
    // Makes twelve wins with the three above, which ends the run with a result of 11.
    winLevels(*course, 9);
    // The two steps bracket the board's return: not yet after 0.9 seconds, but there after 1.1.
    stepSeconds(0.9f);
    EXPECT_FALSE(isActive("board"));
    stepSeconds(0.2f);
    EXPECT_TRUE(isActive("board"));
    EXPECT_EQ(finalScore(), "11");
    EXPECT_TRUE(isActive("silver"));
    EXPECT_EQ(Preferences::getInt("Heli"), 12);
    EXPECT_EQ(Preferences::getInt("HeliLevelsOnARow"), 0);
}

TEST_F(LevelBoard, AStoredRowAtItsLargestStaysThereAfterAWin) {
    // One more win would overflow a signed int, which is undefined behaviour in C++, so the count
    // has to stop here both in the store and in the course.
    constexpr int largest = std::numeric_limits<int>::max();
    Preferences::setInt("HeliLevelsOnARow", largest);
    const auto course = open<FakeHeli>();
    play("tap icon1\nuntil level1");
    winLevels(*course, 1);
    EXPECT_EQ(Preferences::getInt("HeliLevelsOnARow"), largest);
    EXPECT_EQ(course->LevelsOnARow, largest);
}

TEST_F(LevelBoard, ADeathCountsOnceAndItsButtonLeadsToTheBoard) {
    const auto course = open<FakeHeli>();
    play("tap icon1\nuntil level1");
    EXPECT_TRUE(course->loseCourse());
    // Follows without a step between, as when two hits land together. Just the first call counts,
    // so one bronze medal is added.
    EXPECT_FALSE(course->loseCourse());
    EXPECT_EQ(finalScore(), "1");
    EXPECT_EQ(prizeRoom::count(medal::bronze), 1);
    EXPECT_FALSE(isActive("level1"));
    play("tap continue\nwait 1\ntap icon1\nuntil level1");
}

TEST_F(LevelBoard, TheChaseWaitsForAnIconAlsoAfterBackAndAfterItsEnd) {
    Preferences::setInt("TopDown", 11);
    const auto course = open<FakeChase>();
    EXPECT_FALSE(course->active());
    // The tap on icon5 comes when level 4 has already been picked and must not replace it.
    play("tap icon4\ntap icon5\nwait .5");
    EXPECT_TRUE(isActive("level4"));
    play("tap back\ntap icon11\nwait .5");
    EXPECT_TRUE(isActive("level11"));

    winLevels(*course, 1);
    EXPECT_EQ(course->LevelsOnARow, 1);
    // During the run the chase's row grows in the course alone, while the stored one stays at 0.
    EXPECT_EQ(Preferences::getInt("TopDownLevelsOnARow"), 0);
    winLevels(*course, 1);
    EXPECT_EQ(finalScore(), "12");
    EXPECT_EQ(Preferences::getInt("TopDown"), 14);
    EXPECT_EQ(Preferences::getInt("TopDownLevelsOnARow"), 0) << "The next run would begin from the finished one's row.";
    play("tap continue\nwait 1");
    EXPECT_FALSE(course->active());

    play("tap icon12\nwait .5");
    winLevels(*course, 1);
    // A result of 1 after one win shows that the new run did not go on from the finished one's
    // row.
    EXPECT_EQ(finalScore(), "1");
}

TEST_F(LevelBoard, OpensForAGameOfItsListById) {
    start("MovieApp");
    const auto board = GameSelectionScript::singleton;
    EXPECT_THROW(board->Init(static_cast<int>(GameIDs::Puzzle)), std::invalid_argument);
    board->GameIndex = 3;
    board->loadGame();
    EXPECT_TRUE(isActive("labyrinth_01_lake"));
}

TEST_F(LevelBoard, AStoredCountOfZeroStillOpensTheFirstLevel) {
    // Taken literally, 0 would lock even the first level and leave nothing to play; the board has
    // to treat it as one open level.
    Preferences::setInt("Fire", 0);
    const auto course = open<FakeRail>();
    EXPECT_FALSE(isActive("icon1/lock"));
    EXPECT_TRUE(isActive("icon2/lock"));
    play("tap icon1\nuntil level1");
    // Level counts from 0 and the icons from 1, so unlocking at 5 opens icon6 and leaves icon7
    // locked.
    course->Level = 5;
    course->unlockLevel();
    play("tap back");
    EXPECT_FALSE(isActive("icon6/lock"));
    EXPECT_TRUE(isActive("icon7/lock"));
}

}  // namespace
}  // namespace tovemark
