/*
 * Plays the bead game by touch and checks what it shows, stores and awards on the way from the
 * menu over a painted and ironed board to the gallery. The helpers build on each other: a board is
 * opened first, its pegs are filled, and only then is the iron swept, after which the tests wait
 * for the state that they want to look at. Preferences tie the stages together, since pictures,
 * their count and the stars are read from there. Some tests therefore write records straight into
 * them and open the gallery without playing a board, and others break the storage under the
 * running game.
 */
#include "games/puzzle/beads/bead_board.h"

#include <set>
#include <thread>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/storage/files.h"
#include "engine/storage/preference_file.h"
#include "engine/storage/preferences.h"
#include "games/garage/star_score_screen.h"
#include "games/puzzle/beads/bead_files.h"
#include "quern/engine/sprites/sprite_type.h"
#include "quern/render/sprite.h"
#include "tests/support/folders.h"
#include "tests/support/play_test.h"

namespace tovemark {
namespace {

using engine::Preferences;
using engine::Vector2;
using State = BeadBoard::State;

// Each test gets a fresh fixture, whose constructor has already entered the game, so a test body
// starts at the menu. Only a test that calls restart() has to enter again by itself.
class Beads : public test::PlayTest {
protected:
    Beads() { enter("beads"); }

    // Looked up anew at each call, so the helpers still find the game after a restart has replaced
    // it. A handle kept from before a restart should not be used in their place.
    static Handle<BeadBoard> game() { return find<BeadBoard>("beads(Clone)"); }
    static Vector2 onScreen(Vector2 world) { return game()->WorldCamera->worldToScreen({world, 0}).xy(); }
    static Vector2 peg(int index) { return onScreen(game()->pegPosition(index)); }

    void openBoard(int board) {
        // Boards count from 0 but their buttons from 1, so board 0 is opened by btn_01. The ASSERT
        // below leaves only this helper when it fails; the test that called it goes on.
        play("tap btn_0" + std::to_string(board + 1) + "\nwait 1.5");
        ASSERT_EQ(game()->state(), State::Board);
    }

    /// Paints the pegs from `first` to before `last` with the colour of that button, one tap each.
    void paint(const std::string& color, int first, int last) {
        // The range is half open, so paint("red", 0, n) followed by paint("blue", n, pegs) taps
        // each peg once. It relies on automatic painting being on, where a tap on a peg is enough;
        // after AutoOff the tests drag beads instead.
        play("tap " + color);
        for (int index = first; index < last; ++index) tap(peg(index));
    }

    /// Sweeps the iron over the whole board, row by row.
    void iron() {
        // The finger has to land on the iron itself to pick it up, wherever it rests at that
        // moment.
        fingerDown(onScreen(game()->BeadIron->transform().position().xy()));
        step(2);
        // Rows run from 300 down to -180 in steps of 60, as the next one, -240, is past the limit:
        // nine rows of 29 points, with one frame for each point. The board lies around y = 9000 in
        // the world, hence the offset added below.
        for (float y = 300; y >= -230; y -= 60) {
            for (float x = -560; x <= 560; x += 40) {
                fingerMove(onScreen({x, y + 9000}));
                step();
            }
        }
        fingerUp();
        step(2);
    }

    // A set of sprite names, in which pegs without a bead are skipped. It tells which looks occur,
    // not how many beads have them, so a full board needs its own check with isBoardFilled().
    static std::set<std::string> looks() {
        std::set<std::string> shown;
        for (int index = 0; index < game()->pegCount(); ++index) {
            if (const auto bead = game()->beadOn(index)) shown.insert(bead->Sprite()->spriteType()->name());
        }
        return shown;
    }

    static int beadsAt(int anchor) { return game()->GalleryAnchors.at(anchor)->childCount(); }
};

TEST_F(Beads, APaintedAndIronedBoardEarnsStarsAndHangsInTheGalleryAfterARestart) {
    openBoard(0);
    const int pegs = game()->pegCount();
    paint("red", 0, pegs / 2);
    EXPECT_FALSE(game()->isBoardFilled());
    paint("blue", pegs / 2, pegs);
    EXPECT_TRUE(game()->isBoardFilled());
    EXPECT_TRUE(game()->BeadIron->active());
    EXPECT_EQ(looks(), (std::set<std::string>{"bead_red_normal", "bead_blue_normal"}));

    // Read before ironing, so that the award is measured as a difference and does not depend on
    // what the store held already.
    const int stars = Preferences::getInt("StarsCollected");
    iron();
    EXPECT_EQ(looks(), (std::set<std::string>{"bead_red_filled", "bead_blue_filled"}));
    // The picture is counted as soon as the ironing is over, before the gallery opens.
    EXPECT_EQ(Preferences::getInt("BeadsGalleryCount"), 1);
    ASSERT_TRUE(stepUntil([] { return game()->state() == State::Gallery; }, 15));
    EXPECT_EQ(Preferences::getInt("StarsCollected"), stars + 3);
    EXPECT_FALSE(StarScoreScreen::singleton->active());
    EXPECT_EQ(beadsAt(0), pegs);
    EXPECT_EQ(beadsAt(1), 0);

    // From here the gallery can only be built from what was stored, as the board that made the
    // picture is gone.
    restart();
    enter("beads");
    play("tap btn_gallery\nwait 1");
    EXPECT_EQ(beadsAt(0), pegs);
    // The first child is the first peg's bead, which was painted red. The gallery uses the small
    // variant of the ironed look, at full scale.
    const auto first = game()->GalleryAnchors[0]->child(0).sceneObject().getComponent<quern::sprite>();
    EXPECT_EQ(first->spriteType()->name(), "bead_red_filled_small");
    EXPECT_EQ(first->scale(), Vector2(1, 1));

    play("tap 50%,50%\nwait 1");
    EXPECT_EQ(game()->state(), State::Menu);
    play("tap btn_home\nuntil game1:BeadGame\nwait 1");
    EXPECT_FALSE(isActive("beads(Clone)"));
    EXPECT_TRUE(isActive("menu_root"));
}

TEST_F(Beads, APictureThatTheDiskRefusesShakesTheIronAndIsKeptOnceThereIsRoom) {
    struct Healed {
        // Runs however the test ends, also when an ASSERT returns early, so the simulated fault
        // cannot leak into the tests that follow.
        ~Healed() { engine::simulateDiskFault(engine::DiskFault::None); }
    } healed;
    openBoard(0);
    const int pegs = game()->pegCount();
    paint("red", 0, 1);
    paint("green", 1, pegs);
    stepSeconds(1);
    engine::simulateDiskFault(engine::DiskFault::Full);

    const auto& iron = game()->BeadIron->transform();
    fingerDown(onScreen(iron.position().xy()));
    step(2);
    // Sweeps like iron(), but stops in the very frame in which the state changes and keeps the
    // finger down. The helper would go on through its remaining rows, and the shake would be over
    // or half over before it could be measured.
    for (float y = 300; y >= -230 && game()->state() == State::Ironing; y -= 60) {
        for (float x = -560; x <= 560 && game()->state() == State::Ironing; x += 40) {
            fingerMove(onScreen({x, y + 9000}));
            step();
        }
    }
    ASSERT_EQ(game()->state(), State::ToDone);
    EXPECT_TRUE(log.takeError("Could not save the bead picture BeadsGallery0 in"));
    EXPECT_TRUE(log.takeError("preferences.db"));
    const auto sound = find<engine::AudioSource>("One shot audio");
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->clip()->name(), "wrong");
    // A copy of the resting place, against which the position of each later frame is compared.
    const engine::Vector3 rest = iron.localPosition();
    // Both start at 0 and only grow outwards: offsets of -3 and then 4 leave left at -3 and right
    // at 4. Asking for more than 1 on both sides tells a shake from a drift to one side. The
    // height must stay exactly the same meanwhile, as a change would mean that the iron is already
    // leaving.
    float left = 0;
    float right = 0;
    for (int frame = 0; frame < 20; ++frame) {
        step();
        left = std::min(left, iron.localPosition().x - rest.x);
        right = std::max(right, iron.localPosition().x - rest.x);
        EXPECT_EQ(iron.localPosition().y, rest.y) << "it leaves before it has shaken";
    }
    EXPECT_TRUE(left < -1 && right > 1) << "it does not shake: " << left << " to " << right;
    fingerUp();
    ASSERT_TRUE(stepUntil([] { return game()->state() == State::Gallery; }, 15));
    // The picture hangs in the gallery although the disk has refused it, because the running game
    // still has it.
    EXPECT_EQ(beadsAt(0), pegs);

    // With the fault gone, two seconds of play give the store time to write what it kept back. The
    // restart then proves that the picture reached the disk.
    engine::simulateDiskFault(engine::DiskFault::None);
    stepSeconds(2);
    restart();
    enter("beads");
    play("tap btn_gallery\nwait 1");
    EXPECT_EQ(beadsAt(0), pegs);
}

TEST_F(Beads, APictureMadeWhileTheStoreCouldNotBeReadGoesInFrontOfTheStoredOnesOnceItComesIn) {
    // Another program holds the store, with two pictures and 40 stars in it, when the store is opened.
    const auto file = dataFolder() / "preferences.db";
    const auto held = dataFolder() / "held.db";
    // Two records of one bead each, in different colours, so that the final comparison can tell
    // which picture ended up under which key.
    const std::string sun = beadFiles::writeRecord({{"bead_yellow_filled_small", {0, 0, 0}}});
    const std::string cat = beadFiles::writeRecord({{"bead_pink_filled_small", {0, 0, 0}}});
    engine::writePreferenceFile(
        held, {{"BeadsGallery0", sun}, {"BeadsGallery1", cat}, {"BeadsGalleryCount", 2}, {"StarsCollected", 40}});
    // The store has to be closed before its file is replaced, and opened again on the same path to
    // meet the directory there.
    Preferences::close();
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);  // It cannot be opened, as one held past the wait cannot.
    Preferences::open(file);
    EXPECT_TRUE(log.takeError("Could not read " + file.string()));

    openBoard(0);
    paint("red", 0, 1);
    paint("blue", 1, game()->pegCount());
    iron();
    EXPECT_TRUE(log.takeError("Could not save the bead picture BeadsGallery0 in"));
    ASSERT_TRUE(stepUntil([] { return game()->state() == State::Gallery; }, 15));
    // Taken from the preferences in memory, since the file could not be written. It is the text
    // expected in the file later.
    const std::string made = Preferences::getString("BeadsGallery0");

    // Swaps the two paths, so the file with the two pictures now lies where the store looks for
    // it.
    test::exchange(held, file);
    // The stored file begins with four entries; a fifth appears once the new picture is merged in.
    // Up to 100 rounds of 50 ms give it at least five seconds of real time, with a frame of the
    // game in each round.
    for (int tries = 0; tries < 100 && engine::readPreferenceFile(file).size() < 5; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        step();
    }
    // The new picture takes key 0 and moves sun from 0 to 1 and cat from 1 to 2. Numbers are added
    // up rather than overwritten: 2 + 1 pictures, and 40 + 3 stars.
    EXPECT_EQ(engine::readPreferenceFile(file), (engine::PreferenceMap{{"BeadsGallery0", made},
                                                                       {"BeadsGallery1", sun},
                                                                       {"BeadsGallery2", cat},
                                                                       {"BeadsGalleryCount", 3},
                                                                       {"StarsCollected", 43}}));
}

TEST_F(Beads, OneColourEarnsNoStarsAndABeadDroppedAwayFromThePegsIsThrownAway) {
    openBoard(1);
    const int pegs = game()->pegCount();
    drag(pointOf("green"), peg(0));  // A stroke may begin on the colour.
    step();
    ASSERT_TRUE(game()->beadOn(0));
    EXPECT_EQ(game()->beadOn(0)->BeadType.ColorIndex, 3);
    // Stops one short, so the last peg stays empty for the drags below.
    paint("green", 1, pegs - 1);
    play("tap AutoOff");
    ASSERT_FALSE(game()->autoPaint());

    drag(pointOf("green"), onScreen({0, 9000 + 420}));  // Above the board.
    step(2);
    EXPECT_FALSE(game()->beadOn(pegs - 1));
    EXPECT_FALSE(game()->draggedBead());

    // Let go 20 units of the screen beside the peg, the bead still lands on it and completes the
    // board.
    drag(pointOf("green"), peg(pegs - 1) + Vector2(20, 0));
    step(2);
    ASSERT_TRUE(game()->isBoardFilled());

    // The whole board is ironed and reaches the gallery like any other; only the stars are left
    // out, because it has a single colour.
    const int stars = Preferences::getInt("StarsCollected");
    iron();
    ASSERT_TRUE(stepUntil([] { return game()->state() == State::Gallery; }, 15));
    EXPECT_EQ(Preferences::getInt("StarsCollected"), stars);
}

TEST_F(Beads, BeadsAreTakenOnlyOnTheBoardAndOneAtATime) {
    openBoard(2);
    play("tap AutoOff");
    fingerDown(pointOf("red"));
    step(3);
    const auto held = game()->draggedBead();
    ASSERT_TRUE(held);
    fingerDown(pointOf("blue"), 1);  // A second finger on another colour,
    step(3);
    // The second finger neither replaces the held bead nor changes its colour.
    EXPECT_EQ(game()->draggedBead(), held);
    EXPECT_EQ(held->BeadType.ColorIndex, 0);
    fingerMove(peg(0));
    step(3);
    fingerUp(1);
    fingerUp();
    step(3);
    ASSERT_TRUE(game()->beadOn(0));
    EXPECT_EQ(game()->beadOn(0)->BeadType.ColorIndex, 0);

    fingerDown(peg(0), 1);  // and one on a placed bead while the first still holds one.
    fingerDown(pointOf("yellow"));
    step(3);
    fingerUp(1);
    fingerUp();
    step(3);
    EXPECT_TRUE(game()->beadOn(0));

    play("tap btn_back\nwait 1.5");
    ASSERT_EQ(game()->state(), State::Menu);
    tap(onScreen({300, 9000 - 120}));  // Between the buttons of the menu, and then on the gallery.
    EXPECT_FALSE(game()->draggedBead());
    play("tap btn_gallery\nwait 1\ntap 50%,50%\nwait 1");
    EXPECT_FALSE(game()->draggedBead());
    EXPECT_EQ(beadsAt(0), 0);
}

TEST_F(Beads, LeavingTheFinishedBoardByTheBackButtonHidesTheStarBank) {
    openBoard(0);
    const int pegs = game()->pegCount();
    paint("red", 0, 1);
    paint("yellow", 1, pegs);
    iron();
    // Stops at Done, which comes before the gallery, because the star bank is on screen then.
    ASSERT_TRUE(stepUntil([] { return game()->state() == State::Done; }, 10));
    EXPECT_TRUE(StarScoreScreen::singleton->active());
    play("tap btn_back\nwait 2");
    // A bank that is still on its way out passes as well; only one that stays up fails.
    EXPECT_FALSE(StarScoreScreen::singleton->active() && !StarScoreScreen::singleton->Hiding());
}

TEST_F(Beads, AStoredCountOutsideTheAnchorsShowsOnePictureEach) {
    const std::string record = beadFiles::writeRecord({{"bead_pink_filled_small", {0, 0, 0}}});
    // Nine valid records for six anchors, so nothing but the number of anchors limits what is
    // shown.
    for (int key = 0; key < 9; ++key) Preferences::setString(beadFiles::recordKey(key), record);
    Preferences::setInt("BeadsGalleryCount", 9);
    play("tap btn_gallery\nwait 1");
    for (int anchor = 0; anchor < 6; ++anchor) EXPECT_EQ(beadsAt(anchor), 1) << anchor;

    play("tap 50%,50%\nwait 1");
    Preferences::setInt("BeadsGalleryCount", -4);
    play("tap btn_gallery\nwait 1");
    for (int anchor = 0; anchor < 6; ++anchor) EXPECT_EQ(beadsAt(anchor), 0) << anchor;
    // A negative count is taken as no pictures: storing one on top of -4 gives 1, not -3.
    EXPECT_TRUE(beadFiles::storeRecord(record, 6));
    EXPECT_EQ(Preferences::getInt("BeadsGalleryCount"), 1);
}

TEST_F(Beads, ADamagedPictureInTheGalleryShowsNoBeadsAndTheOthersShowTheirs) {
    const std::string bead = R"(<Bead Pos="0 0" Sprite="bead_pink_filled_small"/>)";
    // Three kinds of record: one that declares an encoding that does not exist, one with 5000
    // nested elements that are never closed, and a sound one. The bead is the same in all three,
    // so only the text around it can make the difference.
    Preferences::setString(beadFiles::recordKey(0),
                           R"(<?xml version="1.0" encoding="utf-6"?><Undefined>)" + bead + "</Undefined>");
    std::string deep;
    for (int depth = 0; depth < 5000; ++depth) deep += "<Undefined>";
    Preferences::setString(beadFiles::recordKey(1), deep + bead);
    Preferences::setString(beadFiles::recordKey(2), "<Undefined>" + bead + "</Undefined>");
    Preferences::setInt("BeadsGalleryCount", 3);
    play("tap btn_gallery\nwait 1");
    EXPECT_EQ(beadsAt(0), 0);
    EXPECT_EQ(beadsAt(1), 0);
    EXPECT_EQ(beadsAt(2), 1);
}

TEST_F(Beads, AGalleryBeadOfAnUnknownLookKeepsTheLookItHadAtFullSize) {
    openBoard(0);
    paint("red", 0, 3);
    play("tap btn_back\nwait 1.5");  // The board's beads, at half size, go back to the pool.
    Preferences::setString(beadFiles::recordKey(0), beadFiles::writeRecord({{"no_such_bead_small", {0, 0, 0}}}));
    Preferences::setInt("BeadsGalleryCount", 1);
    play("tap btn_gallery\nwait 1");
    ASSERT_EQ(beadsAt(0), 1);
    const auto bead = game()->GalleryAnchors[0]->child(0).sceneObject().getComponent<Bead>();
    // The unknown name leaves the bead with a sprite from its earlier use instead of none. The
    // scale has to be set all the same, or a bead from the pool would hang there at half size.
    ASSERT_TRUE(bead->Sprite()->spriteType());
    EXPECT_EQ(bead->Sprite()->scale(), Vector2(1, 1));
}

TEST_F(Beads, EveryShippedPatternPlacesItsPegsOnTheBoardInColoursOfTheList) {
    const auto colors = beadFiles::readColorList(game()->ColorListFile->text());
    ASSERT_EQ(colors.size(), 8u);
    std::vector<std::string> names;
    for (const auto& color : colors) names.push_back(color.Name);
    ASSERT_EQ(game()->Levels.size(), 6u);
    for (const BeadsLevel& level : game()->Levels) {
        const beadFiles::pattern pattern = beadFiles::readPattern(level.PointsFile->text());
        EXPECT_GE(pattern.Pegs.size(), 40u) << level.PointsFile->name();
        EXPECT_LE(pattern.Pegs.size(), 120u) << level.PointsFile->name();
        for (const beadFiles::patternPeg& peg : pattern.Pegs) {
            // colorIndex gives a negative number for a name that is not in the list, so this
            // catches a misspelt colour in a pattern.
            EXPECT_GE(beadFiles::colorIndex(names, peg.Color), 0) << peg.Color;
            EXPECT_TRUE(peg.Uv.x > 0.05f && peg.Uv.x < 1.72f && peg.Uv.y > 0.03f && peg.Uv.y < 0.97f);
        }
    }
}

TEST_F(Beads, APatternWithoutSettingsHasAGuideAndAColourMissingFromTheListShowsNoGuideBead) {
    const beadFiles::pattern plain = beadFiles::readPattern(R"(<P><Peg Uv="0.5 0.25" Color="red"/></P>)");
    EXPECT_TRUE(plain.HasGuide);
    EXPECT_EQ(plain.Offset, engine::Vector3(0, 0, 0));
    ASSERT_EQ(plain.Pegs.size(), 1u);
    EXPECT_EQ(plain.Pegs[0].Uv, Vector2(0.5f, 0.25f));

    // The position is written as x and y alone, without trailing zeros, and z comes back as 0 when
    // the record is read.
    const std::string record = beadFiles::writeRecord({{"bead_red_filled_small", {12.5f, -3, 0}}});
    EXPECT_NE(record.find(R"(<Undefined>)"), std::string::npos) << record;
    EXPECT_NE(record.find(R"(<Bead Pos="12.5 -3" Sprite="bead_red_filled_small")"), std::string::npos) << record;
    EXPECT_EQ(beadFiles::readRecord(record).at(0).Pos, engine::Vector3(12.5f, -3, 0));

    writeResource("games/puzzle/beads/patterns/odd.xml",
                  R"(<P><Peg Uv="0.5 0.5" Color="red"/><Peg Uv="0.6 0.5" Color="gold"/></P>)");
    // Replaces the first level's pattern and loads it directly, without going through the menu.
    game()->Levels[0].PointsFile = engine::Resources::load<engine::TextAsset>("games/puzzle/beads/patterns/odd");
    game()->LoadBoard(0);
    EXPECT_TRUE(log.takeError("odd"));
    EXPECT_EQ(game()->pegCount(), 2);
    // The peg in the unlisted colour still counts as a peg, but its index is -1 and it gets no
    // guide bead: two pegs, one hint.
    EXPECT_EQ(game()->pegColor(1), -1);
    EXPECT_EQ(game()->HintsRoot->childCount(), 1);
}

}  // namespace
}  // namespace tovemark
