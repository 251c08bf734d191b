/*
 * Works the garage by touch, from the row of doors through the workshop and cockpit and back, and
 * compares the car on the screen with the one that is saved. The fixture's helpers find parts and
 * tab buttons by their slot and variation, drag pieces into place, and sum up the car and the open
 * tab as short lists. Several tests restart the app to see what the disk has kept. Others hold the
 * preference store back with holdTheStore, which has to come before letTheStoreGo, and check whose
 * car wins once the store can be read.
 */
#include <fmt/format.h>

#include <fstream>
#include <thread>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/platform/application.h"
#include "engine/storage/files.h"
#include "engine/storage/preference_file.h"
#include "engine/storage/preferences.h"
#include "games/garage/garage_app.h"
#include "games/garage/garage_screen.h"
#include "quern/gui/button.h"
#include "quern/tweening/ease_animator2.h"
#include "tests/support/folders.h"
#include "tests/support/play_test.h"
#include "tools/playtest/locator.h"

namespace tovemark {
namespace {

using engine::Preferences;
using engine::Vector2;
using testing::ElementsAre;
using State = GarageScreen::State;

constexpr std::string_view savedCar = "Garage.Brolf";
// The middle of a screen 1024 wide, where the door in front stands.
constexpr Vector2 onTheDoor{512, 300};

class GarageApp : public test::PlayTest {
protected:
    static GarageScreen& screen() { return *GarageScreen::Instance; }

    void startAtTheDoors() {
        start("GarageScene");
        stepSeconds(0.6f);
    }

    /// The row of a build that has a list of films online: its fourth door leads to that list.
    void startAtTheDoorsWithTheFilmsDoor() {
        std::ifstream file(test::bakedResources() / "games/garage/door_row.yaml");
        std::string row{std::istreambuf_iterator<char>(file), {}};
        // The row carries this entry commented out. Cutting its first two characters, the hash and
        // the space, turns it into a live entry. The row is written before the scene starts, which
        // is when the doors are made from it.
        const std::string_view hidden = "# - {use: games/garage/door, with: {garage: movies}";
        const std::size_t at = row.find(hidden);
        // If the entry is worded differently in the row, this fails here and not later at a door
        // that never came.
        ASSERT_NE(at, std::string::npos);
        row.replace(at, hidden.size(), hidden.substr(2));
        writeResource("games/garage/door_row.yaml", row);
        startAtTheDoors();
    }

    void openDoorInFront() {
        tap(onTheDoor);
        play("until tabbutton\nwait 1.5");
    }

    void closeDoor() {
        play("tap workshop/back");
        // The workshop takes a while to zoom away, so closing is over when the state changes and
        // not at the tap.
        ASSERT_TRUE(stepUntil([] { return screen().CurrentState() == State::GarageSelect; }));
    }

    /// Moves that many pixels in each of three frames.
    void swipe(float pixels) {
        drag(onTheDoor, onTheDoor + Vector2{3 * pixels, 0}, 3);
        stepSeconds(0.8f);
    }

    static std::string doorInFront() { return screen().SelectedGarageDoor()->name(); }

    static std::vector<engine::Handle<engine::SceneObject>> activeButtons(std::string_view prefix) {
        std::vector<engine::Handle<engine::SceneObject>> found;
        for (const auto& button : engine::Scene::findComponents<quern::button>()) {
            if (button->name().starts_with(prefix)) found.emplace_back(&button->sceneObject());
        }
        return found;
    }

    static Vector2 onScreen(Vector2 world) { return screen().VectorCamera->worldToScreen({world, 0}).xy(); }
    static Vector2 buttonPoint(std::string_view prefix, int index) {
        return onScreen(activeButtons(prefix).at(index)->transform().position().xy());
    }

    void chooseSlot(CarPartId slot) {
        // The number of a slot is also the place of its button among the part buttons, just as a
        // variation is the place of its icon among the tab buttons in dropFromTab.
        tap(buttonPoint("partbutton", static_cast<int>(slot)));
        stepSeconds(0.8f);
    }

    void dropFromTab(int variation, Vector2 world) {
        drag(buttonPoint("tabbutton", variation), onScreen(world));
        // The frames after the drop let the part change before a test reads the car.
        step(2);
    }

    static CarPart& part(CarPartId slot, int offset = 0) {
        // The offset picks one of several parts in a slot. The wheels fill four entries in a row,
        // so with offset 2 this is the third wheel, the first of the second pair.
        return *screen().ActiveParts().at(screen().GetActivePartIndex(slot) + offset);
    }

    /// The variation of each part; the last four are the wheels.
    static std::vector<int> car() {
        std::vector<int> variations;
        // A part that is hidden counts as -1, so a test that expects zeros throughout also fails
        // when a part does not show.
        for (const auto& part : screen().ActiveParts()) variations.push_back(part->active() ? part->CarIndex : -1);
        return variations;
    }

    static std::vector<bool> shownInTab() {
        std::vector<bool> shown;
        for (const auto& button : activeButtons("tabbutton")) {
            // The icon is the first child of its button. It is hidden while its part is on the
            // car, so a false marks the variation in use.
            shown.push_back(button->transform().child(0).sceneObject().activeSelf());
        }
        return shown;
    }

    /// Starts again on a store that another program holds past the wait, with that car and 40 stars in it. Brings it
    /// in with `letTheStoreGo`.
    void holdTheStore(const std::string& storedCar) {
        std::filesystem::remove_all(held());  // What the last hold left there.
        engine::writePreferenceFile(held(), {{std::string(savedCar), storedCar}, {"StarsCollected", 40}});
        // The file has to go first, because a directory cannot take the name of a file that
        // exists.
        std::filesystem::remove(store());
        std::filesystem::create_directory(store());  // It cannot be opened, as one held past the wait cannot.
        restart();
        // Taking the error also removes it from the log, so a later check that the log has no
        // errors still holds.
        EXPECT_TRUE(log.takeError("Could not read " + store().string()));
    }

    void letTheStoreGo() {
        // The two swap places: the real file gets the store's name and the directory gets the
        // other one. That is why holdTheStore clears that name before it writes there again.
        test::exchange(held(), store());
        ASSERT_TRUE(stepUntil([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));  // The store is tried again once a second.
            // The 40 stars stand in the held file alone, so reading them proves that it has come
            // in.
            return Preferences::getInt("StarsCollected") == 40;
        }));
    }

    /// The car on the disk, once what was changed has reached it.
    std::string carOnDisk() const {
        EXPECT_TRUE(Preferences::flush());
        // Reads the file itself, past the values in memory, so a car that was set but never
        // written cannot pass for a saved one.
        const auto stored = engine::readPreferenceFile(store());
        const auto car = stored.find(savedCar);
        return car == stored.end() ? "none" : std::get<std::string>(car->second);
    }

    std::filesystem::path store() const { return dataFolder() / "preferences.db"; }
    std::filesystem::path held() const { return dataFolder() / "held.db"; }

    /// Pieces that show although they belong to nothing.
    static int strayParts() {
        // Parts on the car and icons in the tab have a parent, so one without is a piece that came
        // loose in a drag or was not put away.
        return std::ranges::count_if(engine::Scene::findComponents<CarPart>(),
                                     [](const auto& part) { return !part->transform().parent(); });
    }
};

// In every group's tab the icons stand side by side from the first slot: the one of the part on the car, which is
// hidden, leaves no gap among them.
TEST_F(GarageApp, EachTabFillsFromItsFirstSlot) {
    enter("garage");
    // The points of the groups are gathered before the first tap, so the loop over them does not
    // depend on what the taps change.
    std::vector<Vector2> groups;
    for (const auto& button : engine::Scene::findComponents<quern::button>()) {
        if (button->sceneObject().name().starts_with("partbutton")) {
            groups.push_back(*playtest::screenPoint(button->sceneObject()));
        }
    }
    ASSERT_EQ(groups.size(), 6);
    for (const Vector2 group : groups) {
        SCOPED_TRACE(fmt::format("the group at {:.0f},{:.0f}", group.x, group.y));
        tap(group);
        stepSeconds(1);
        std::vector<std::pair<float, bool>> slots;  // Where each tab button is, and whether its icon shows.
        for (const auto& button : engine::Scene::findComponents<quern::button>()) {
            const engine::Transform& place = button->transform();
            if (button->sceneObject().name() != "tabbutton" || place.childCount() == 0) continue;
            slots.emplace_back(place.position().x, place.child(0).sceneObject().activeSelf());
        }
        // Pairs sort by their first value, so the slots end up from left to right.
        std::ranges::sort(slots);
        ASSERT_FALSE(slots.empty());
        // True counts as greater than false, so icons must come before gaps: shown, shown, hidden
        // passes, while shown, hidden, shown fails.
        EXPECT_TRUE(std::ranges::is_sorted(slots, std::greater{}, &std::pair<float, bool>::second));
    }
}

TEST_F(GarageApp, ACarBuiltByTouchIsThereAgainAfterARestart) {
    enter("garage");
    dropFromTab(2, part(CarPartId::Front).position2());
    chooseSlot(CarPartId::Roof);
    dropFromTab(1, part(CarPartId::Roof).position2());
    chooseSlot(CarPartId::Wheels);
    // Dropped on the third wheel, the variation goes to the third and fourth alike, while the
    // first pair keeps its 0.
    dropFromTab(3, part(CarPartId::Wheels, 2).position2());
    const std::vector<int> built = car();
    EXPECT_THAT(built, ElementsAre(2, 0, 0, 1, 0, 0, 0, 3, 3));
    play("tap interiorbtn\nwait 1.5");
    dropFromTab(2, screen().InteriorRoot->position().xy());

    closeDoor();
    // Each part is stored as slot and variation, a wheel also with its place, and the cockpit
    // comes last. So 0;2 is front 2, 3;1 is roof 1, 5;3;2 is variation 3 on the third wheel, and
    // the closing 2 is the cockpit.
    EXPECT_EQ(Preferences::getString(savedCar), "0;2;1;0;2;0;3;1;4;0;5;0;0;5;0;1;5;3;2;5;3;3;2;");
    play("tap hub_back\nuntil door_garage");

    restart();
    enter("garage");
    EXPECT_EQ(car(), built);
    EXPECT_EQ(screen().SelectedInterior(), 2);
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

TEST_F(GarageApp, ACarThatTheDiskRefusesShakesTheWayOutAndIsKeptOnceThereIsRoom) {
    // Ends the fault in its destructor, so the disk works again for the tests that follow even
    // when an assertion leaves this one early.
    struct Healed {
        ~Healed() { engine::simulateDiskFault(engine::DiskFault::None); }
    } healed;
    enter("garage");
    dropFromTab(2, part(CarPartId::Front).position2());
    const std::vector<int> built = car();

    engine::simulateDiskFault(engine::DiskFault::Full);
    const auto back = engine::Scene::find("workshop/back");
    // Read before the tap, because the button is already moving when it is compared.
    const float restingX = back->transform().localPosition().x;
    tap(pointOf("workshop/back"));
    EXPECT_TRUE(log.takeError("Could not save the car Garage.Brolf in"));
    step(8);
    EXPECT_GT(std::abs(back->transform().localPosition().x - restingX), 1) << "it does not shake";
    EXPECT_EQ(find<engine::AudioSource>("One shot audio")->clip()->name(), "wrong");
    // The refusal does not keep the child in: after the shake the workshop still closes.
    ASSERT_TRUE(stepUntil([] { return screen().CurrentState() == State::GarageSelect; }));
    EXPECT_TRUE(log.takeError("preferences.db"));

    engine::simulateDiskFault(engine::DiskFault::None);
    // Nothing is changed again from here on. The car built before the fault has to reach the disk
    // from what was kept in memory, or the restart would show another one.
    stepSeconds(2);
    play("tap hub_back\nuntil door_garage");
    restart();
    enter("garage");
    EXPECT_EQ(car(), built);
}

// The way to the bead game and the films leads through Brolf's workshop. Passed through while the store could not be
// read, it shows a car made from nothing, which is not the child's: only a car that the child changed meanwhile takes
// the stored one's place once the store comes in.
TEST_F(GarageApp, ACarPassedThroughWhileTheStoreIsHeldGivesWayToTheStoredOne) {
    const std::string built = "0;2;1;0;2;0;3;1;4;0;5;0;0;5;0;1;5;3;2;5;3;3;2;";
    // Differs from a car made from nothing in its front alone, and from the stored one also in
    // roof, wheels and cockpit.
    const std::string changed = "0;1;1;0;2;0;3;0;4;0;5;0;0;5;0;1;5;0;2;5;0;3;0;";
    for (const bool childChangesIt : {false, true}) {
        SCOPED_TRACE(childChangesIt ? "changed by the child" : "passed through");
        holdTheStore(built);
        enter("garage");
        // The stored car has front 2, so zeros throughout show that the workshop could not read
        // it.
        EXPECT_THAT(car(), testing::Each(0));
        if (childChangesIt) dropFromTab(1, part(CarPartId::Front).position2());
        // Saved on a view that lacks the store, the child's car cannot reach the disk yet, and says so.
        const auto leaveFor = [&](std::string_view tool, State state) {
            tap(pointOf(tool));
            ASSERT_TRUE(stepUntil([state] { return screen().CurrentState() == state; }));
            // The error is expected just when the child changed the car. Passing through must not
            // even try to save, or the car made from nothing could later replace the stored one.
            EXPECT_EQ(log.takeError("Could not save the car " + std::string(savedCar)), childChangesIt);
        };
        play("tap back2\nwait 1.8");
        leaveFor("tool_games/games", State::ContentMenu);
        play("until game1:BeadGame\nwait 0.7\ntap menu_root/home\nuntil tool_garages/garages\nwait 1");
        leaveFor("tool_garages/garages", State::GarageSelect);

        letTheStoreGo();
        EXPECT_EQ(carOnDisk(), childChangesIt ? changed : built);
        play("tap hub_back\nuntil door_garage");
        restart();
        enter("garage");
        // Read again after a restart and another visit, since entering the workshop must not
        // overwrite the car either.
        EXPECT_EQ(carOnDisk(), childChangesIt ? changed : built);
        EXPECT_EQ(screen().SelectedInterior(), childChangesIt ? 0 : 2);
    }
}

// When the store comes in while the workshop shows a car made from nothing, the workshop takes the stored car, its
// A car that the child changed is the child's, even once it is changed back to the car made from nothing: the last
// one left in the workshop is the one kept, not the one saved before it.
TEST_F(GarageApp, ACarChangedAndChangedBackWhileTheStoreIsHeldIsKeptAsTheChildLeftIt) {
    holdTheStore("0;2;1;0;2;0;3;1;4;0;5;0;0;5;0;1;5;3;2;5;3;3;2;");
    enter("garage");
    // Goes out through the games and back into the workshop, which saves the car on the way. The
    // argument says whether a save, and so its error, is expected.
    const auto leaveAndComeBack = [&](bool saved) {
        play("tap back2\nwait 1.8");
        tap(pointOf("tool_games/games"));
        ASSERT_TRUE(stepUntil([] { return screen().CurrentState() == State::ContentMenu; }));
        // Saved on a view that lacks the store, the child's car cannot reach the disk yet, and says so.
        EXPECT_EQ(log.takeError("Could not save the car " + std::string(savedCar)), saved);
        play(
            "until game1:BeadGame\nwait 0.7\ntap menu_root/home\nuntil tool_garages/garages\nwait 1\ntap build\n"
            "wait 2");
    };
    dropFromTab(1, part(CarPartId::Front).position2());
    leaveAndComeBack(true);
    ASSERT_EQ(part(CarPartId::Front).CarIndex, 1);
    dropFromTab(0, part(CarPartId::Front).position2());
    ASSERT_EQ(part(CarPartId::Front).CarIndex, 0);
    // The car now equals the one made from nothing, and a save is expected all the same. Comparing
    // it with that car would not show that the child had touched it.
    leaveAndComeBack(true);

    letTheStoreGo();
    step();
    const std::string fromNothing = "0;0;1;0;2;0;3;0;4;0;5;0;0;5;0;1;5;0;2;5;0;3;0;";
    // Keeping the stored car would give front 2, and keeping the save before the last would give
    // front 1.
    EXPECT_EQ(carOnDisk(), fromNothing);
    EXPECT_THAT(car(), testing::Each(0));
}

// tab included, and leaving it keeps that car.
TEST_F(GarageApp, AStoreThatComesInWhileTheWorkshopIsOpenBringsItsCarIntoIt) {
    const std::string built = "0;2;1;0;2;0;3;1;4;0;5;0;0;5;0;1;5;3;2;5;3;3;2;";
    // Leaves out the check for hidden parts that car() makes, as that would give -1 for parts that
    // are out of sight.
    const auto variations = [] {  // Of the car, which is out of sight in the cockpit.
        std::vector<int> variations;
        for (const auto& part : screen().ActiveParts()) variations.push_back(part->CarIndex);
        return variations;
    };
    for (const bool inTheCockpit : {false, true}) {
        SCOPED_TRACE(inTheCockpit ? "in the cockpit" : "at the car");
        holdTheStore(built);
        enter("garage");
        if (inTheCockpit) play("tap interiorbtn\nwait 1.5");
        EXPECT_THAT(variations(), testing::Each(0));

        letTheStoreGo();
        // One frame is enough for the workshop to take up the car once the store is in.
        step();
        EXPECT_THAT(variations(), ElementsAre(2, 0, 0, 1, 0, 0, 0, 3, 3));
        EXPECT_EQ(screen().SelectedInterior(), 2);
        if (inTheCockpit) {
            // The open tab here holds the three cockpits, with number 2 hidden as the one in use.
            // In the other branch it holds the four fronts, and there too number 2 is hidden.
            EXPECT_THAT(shownInTab(), ElementsAre(true, true, false));
            // A second horn would mean that the old cockpit was left standing under the new one.
            EXPECT_EQ(activeButtons("Horn").size(), 1u);
        } else {
            EXPECT_THAT(shownInTab(), ElementsAre(true, true, false, true));
        }
        EXPECT_EQ(strayParts(), 0);

        closeDoor();
        EXPECT_EQ(carOnDisk(), built);
        EXPECT_THAT(log.errors(), testing::IsEmpty());
        play("tap hub_back\nuntil door_garage");
    }
}

TEST_F(GarageApp, EachGarageKeepsItsOwnCarAndLooksTheSameOnTheNextVisit) {
    enter("garage");
    dropFromTab(1, part(CarPartId::Front).position2());
    // The garage is closed and opened once before the picture is taken, so both pictures show a
    // car that was loaded and not one just put together.
    closeDoor();
    openDoorInFront();
    const engine::Image before = screenshot();

    for (int other = 0; other < 2; ++other) {
        closeDoor();
        swipe(-40);
        openDoorInFront();
        EXPECT_THAT(car(), testing::Each(0));
        // The other garages are left from the cockpit, so the first one must look the same even
        // after that.
        play("tap interiorbtn\nwait 1.5");
    }
    closeDoor();
    swipe(40);
    swipe(40);
    openDoorInFront();

    const engine::Image after = screenshot();
    // Samples every eighth pixel along two rows, 256 points in all, and they must match exactly.
    for (int x = 0; x < 1024; x += 8) {
        for (const int y : {115, 350}) ASSERT_EQ(after.at(x, y), before.at(x, y)) << x << "," << y;
    }
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

TEST_F(GarageApp, ASwipeScrollsOneDoorAndWrapsButASlowDragOpens) {
    startAtTheDoors();
    // Three frames of 31 pixels count as a swipe, while the 29 below are a slow drag that opens
    // the door. The limit is a speed, and it lies between the two.
    swipe(31);
    EXPECT_EQ(doorInFront(), "door_stardoor") << "the star door is last, one scroll back from the first";
    swipe(-31);
    EXPECT_EQ(doorInFront(), "door_brolf");
    play("tap scrollbuttonforward\ntap scrollbuttonforward\nwait 1");
    EXPECT_EQ(doorInFront(), "door_wimsa");
    EXPECT_NEAR(pointOf("button_car_wimsa").x, 512, 0.5f);

    swipe(29);
    EXPECT_TRUE(log.hasInfo("Loading garage: Garages/wimsa"));
}

TEST_F(GarageApp, ADoorDragEndsWhenAnotherFingerOpensTheDoor) {
    startAtTheDoors();
    // Finger 1 starts a drag on the row and finger 2 opens the door meanwhile. The 30% that finger
    // 1 then travels must not scroll another door to the front.
    play("down 1 50%,30%\ndown 2 button_car_brolf\nup 2\nmove 1 80%,30%\nup 1\nuntil tabbutton");
    EXPECT_EQ(doorInFront(), "door_brolf");
    EXPECT_FALSE(isActive("loading_fader"));
}

TEST_F(GarageApp, RefusalsLeaveTheDoorRowAsItWas) {
    startAtTheDoorsWithTheFilmsDoor();
    // No garage is open yet, so closing must change nothing.
    screen().Close();
    EXPECT_EQ(screen().CurrentState(), State::GarageSelect);

    // With its inner object under another name, the door has no animator to be opened with. The
    // tap must end in a warning and leave the row usable.
    engine::Scene::find("door_brolf/inner")->setName("jammed");
    tap(onTheDoor);
    step();
    EXPECT_TRUE(log.hasWarning("NO ANIMATOR"));

    // Set before the films door is tapped, so the tap finds no network and brings up a message
    // instead of the list.
    engine::Application::environment().reachability = engine::Reachability::NotReachable;
    play("tap scrollbuttonback\nwait 1\ntap scrollbuttonback\nwait 1\ntap button_car_movies\nwait 1");
    EXPECT_TRUE(isActive("message/panel"));
    EXPECT_EQ(screen().CurrentState(), State::GarageSelect);

    play("tap btn_lang\nwait 0.5");
    EXPECT_TRUE(isActive("language_popup/panel"));
    // At 100 pixels a frame this is far faster than a swipe needs to be, but the language popup
    // lies over the row.
    drag({100, 100}, {400, 100}, 3);
    EXPECT_EQ(screen().CurrentState(), State::GarageSelect);
}

TEST_F(GarageApp, TheMoviesDoorLeadsToTheOnlineListAndBack) {
    startAtTheDoorsWithTheFilmsDoor();
    play("tap scrollbuttonback\nwait 1\ntap scrollbuttonback\nwait 1\ntap button_car_movies");
    ASSERT_TRUE(stepUntil([] { return isActive("online"); }));
    const auto listZoom = engine::Scene::find("online")->getComponentInChildren<quern::easeAnimator2>(true);
    const auto workshopZoom = screen().GarageScaleInnerTween;
    stepSeconds(0.6f);
    EXPECT_FALSE(listZoom->IsPlaying() || workshopZoom->IsPlaying()) << "the workshop zooms only for a garage";
    play("wait 2");
    EXPECT_FALSE(isActive("door_row"));
    play("tap online/back\nwait 0.1");
    EXPECT_TRUE(workshopZoom->IsPlaying() && workshopZoom->Reverse()) << "and back out for the movies door too";
    play("wait 1.4");
    EXPECT_FALSE(isActive("online"));
    EXPECT_EQ(VavurazUzirozApp::Instance->CurrentScreen(), AppScreen::MainMenu);
    // The way through the films door opens no workshop, so it must not leave a saved car behind.
    EXPECT_FALSE(Preferences::hasKey(savedCar));
}

TEST_F(GarageApp, AWheelDroppedWithinReachChangesOnlyItsPair) {
    enter("garage");
    chooseSlot(CarPartId::Wheels);
    // The reach is measured from the edge of the wheel and not from its centre. Dropped 201 beyond
    // the edge the wheel is refused, and at 199 it is taken.
    const Vector2 rim = part(CarPartId::Wheels).position2() - Vector2{part(CarPartId::Wheels).Radius(), 0};
    dropFromTab(1, rim - Vector2{201, 0});
    EXPECT_THAT(car(), testing::Each(0));
    dropFromTab(1, rim - Vector2{199, 0});
    EXPECT_THAT(car(), ElementsAre(0, 0, 0, 0, 0, 1, 1, 0, 0));

    // The front tab's hidden icon has gone back to its pool, and must stay there.
    EXPECT_THAT(shownInTab(), testing::Each(true));
    EXPECT_EQ(strayParts(), 0);
}

TEST_F(GarageApp, TheTabHidesWhatIsOnTheCar) {
    enter("garage");
    const Vector2 front = part(CarPartId::Front).position2();
    EXPECT_THAT(shownInTab(), ElementsAre(false, true, true, true));
    dropFromTab(1, front);
    dropFromTab(3, front);
    // Too far away, so the drop changes nothing and number 3 from the drop before stays on the car
    // and out of the tab.
    dropFromTab(2, front - Vector2{900, 0});
    EXPECT_THAT(shownInTab(), ElementsAre(true, true, true, false));

    // The finger presses the button whose icon is hidden, because that part is on the car. There
    // is nothing to drag, so no piece may come loose.
    fingerDown(buttonPoint("tabbutton", 3));
    step(2);
    EXPECT_EQ(strayParts(), 0);
    // One step left from the first group wraps round to the last, the wheels.
    play("up 0\ntap tab_left\nwait 0.8");
    dropFromTab(2, part(CarPartId::Wheels).position2());
    EXPECT_THAT(car(), ElementsAre(3, 0, 0, 0, 0, 2, 2, 0, 0));
}

TEST_F(GarageApp, ACockpitSwapsWhenDroppedWithinReach) {
    enter("garage");
    play("tap interiorbtn\nwait 1.5");
    // It is carried 200 units in front of its place, so 458 to the side make 500.
    const Vector2 place = screen().InteriorRoot->position().xy();
    // With the 200 in front, 460 to the side makes about 501.6 and is refused; the 456 below makes
    // about 497.9 and is taken.
    dropFromTab(1, place + Vector2{460, 0});
    EXPECT_EQ(screen().SelectedInterior(), 0);
    EXPECT_THAT(shownInTab(), ElementsAre(false, true, true));
    dropFromTab(1, place + Vector2{456, 0});
    EXPECT_EQ(screen().SelectedInterior(), 1);
    EXPECT_THAT(shownInTab(), ElementsAre(true, false, true));
    EXPECT_EQ(activeButtons("Horn").size(), 1u);
}

TEST_F(GarageApp, GoingToTheMenuAndBackKeepsOneRow) {
    enter("garage");
    // Going out and in three times would show a row that is added again on each visit: there would
    // be more than six part buttons.
    for (int round = 0; round < 3; ++round) play("tap back2\nwait 1.5\ntap build\nwait 2");
    EXPECT_EQ(activeButtons("partbutton").size(), 6u);
    EXPECT_FALSE(isActive("build"));
    EXPECT_EQ(screen().CurrentState(), State::Builder);
}

TEST_F(GarageApp, AToolTappedOnItsWayOutLeadsToOneWholeView) {
    enter("garage");
    // The second tool is tapped while the first tap is still moving the tools out. The later one
    // has to win, and with a whole view: the car without the cockpit.
    play("tap back2\nwait 1.5\ntap interiorbtn\ntap build\nwait 3");
    EXPECT_TRUE(isActive("car_view") && !isActive("cockpit_view"));
    EXPECT_THAT(shownInTab(), ElementsAre(false, true, true, true));

    play("tap back2\nwait 1.5\ntap interiorbtn\ntap tool_movies/movies\nuntil movie:1\nwait 1");
    play("tap menu_root/home\nwait 3");
    EXPECT_TRUE(isActive("car_view") && isActive("build"));
    EXPECT_FALSE(isActive("cockpit_view") || isActive("tab"));
}

TEST_F(GarageApp, HidingTheTabActsOnlyOnATabThatHasComeIn) {
    enter("garage");
    play("tap back2\nwait 1.5");
    EXPECT_FALSE(isActive("tab"));
    play("tap build\nwait 1.5\ntap tab_right\nwait 0.05\ntap back2\nwait 1.5");
    EXPECT_TRUE(isActive("tab")) << "hidden while on its way out, it keeps the slot asked for";
    play("tap build\nwait 1.5");
    EXPECT_THAT(shownInTab(), ElementsAre(false, true, true, true));
}

TEST_F(GarageApp, LeavingInTheMiddleOfAnythingGivesAWholeWorkshopNextTime) {
    enter("garage");
    // These stop at moments when something is under way: a piece held by a finger, a tab changing,
    // or a view on its way in or out. Some leave finger 1 down.
    for (const char* doing : {"down 1 tabbutton", "tap tab_right", "tap interiorbtn", "tap back2",
                              "tap tab_left\nwait 0.8\ndown 1 tabbutton\nmove 1 50%,50%",
                              "tap interiorbtn\nwait 1.5\ndown 1 50%,90%", "tap interiorbtn\nwait 1.5\ntap carbtn"}) {
        SCOPED_TRACE(doing);
        play(doing);
        // Closes directly instead of by the back button, so it works from any of these moments.
        // The finger is lifted afterwards, when what it held is already gone.
        screen().Close();
        fingerUp(1);
        ASSERT_TRUE(stepUntil([] { return screen().CurrentState() == State::GarageSelect; }));
        // The parts have to go with the workshop, including one that was being dragged, or they
        // would turn up at the next visit.
        EXPECT_THAT(engine::Scene::findComponents<CarPart>(), testing::IsEmpty());
        EXPECT_THAT(activeButtons("Horn"), testing::IsEmpty());

        openDoorInFront();
        EXPECT_THAT(car(), testing::Each(0));
        EXPECT_THAT(shownInTab(), ElementsAre(false, true, true, true));
        EXPECT_EQ(activeButtons("partbutton").size(), 6u);
        EXPECT_FALSE(isActive("build"));
    }
}

TEST_F(GarageApp, AGarbledSavedCarNeverCostsAPart) {
    // Everything but the cockpit, whose number would come last. The two cases built on it add that
    // number in a form that cannot be used.
    const std::string wholeCar = "0;1;1;0;2;0;3;0;4;0;5;0;0;5;0;1;5;0;2;5;0;3;";
    const struct {
        std::string text;
        bool loads;
        bool isKept;
        // The front after loading. What was read before the bad value stays on the car: 0;2;x puts
        // on front 2 and then stops.
        int front;
    } cases[] = {
        {"", true, true, 0},
        {"0;2;x", false, true, 2},
        {"0;3;1;9;", false, false, 3},
        {"0;-1;", false, false, 3},
        {"0;99999999999999999999;", false, false, 3},
        {"5;0;7;", false, false, 3},
        {"8;0;", false, false, 3},
        {wholeCar + "x", false, true, 1},
        {wholeCar + "3;", false, false, 1},
    };
    enter("garage");
    for (const auto& [text, loads, isKept, front] : cases) {
        SCOPED_TRACE(text);
        Preferences::setString(savedCar, text);
        EXPECT_EQ(screen().LoadParts(), loads);
        EXPECT_EQ(Preferences::hasKey(savedCar), isKept);
        EXPECT_THAT(car(), ElementsAre(front, 0, 0, 0, 0, 0, 0, 0, 0));
        // Checked in each case, because a load that put in a cockpit without taking out the old
        // one would make this number grow.
        EXPECT_EQ(screen().InteriorRoot->childCount(), 2);
    }
}

TEST_F(GarageApp, ACarIsPutTogetherInTheWorkshopAtRestWhereverItsZoomHasLeftIt) {
    const auto saved = [](int front) { return fmt::format("0;{};1;0;2;0;3;0;4;0;5;0;0;5;0;1;5;0;2;5;0;3;0;", front); };
    const auto frontAt = [] { return part(CarPartId::Front).transform().localPosition(); };
    const engine::Vector3 half{0.5f, 0.5f, 1};
    startAtTheDoors();
    openDoorInFront();
    // The places of front 0 and front 2 with the workshop at rest, noted as the measure for
    // everything below.
    const engine::Vector3 first = frontAt();
    Preferences::setString(savedCar, saved(2));
    ASSERT_TRUE(screen().LoadParts());
    const engine::Vector3 second = frontAt();

    SCOPED_TRACE("A door that closed zoomed the workshop out; opened again, it shows the car in the same place.");
    closeDoor();
    // The key has to go after the door is closed, or opening would bring back front 2, whose place
    // is not the one compared.
    Preferences::deleteKey(savedCar);  // Closing saved the car.
    screen().CarRoot->setLocalScale(half);
    openDoorInFront();
    EXPECT_LT(engine::distance(frontAt(), first), 0.01f);
    // The scale must be as it was found. Putting the car together at rest may not leave the
    // workshop at rest.
    EXPECT_EQ(screen().CarRoot->localScale(), half);
    screen().CarRoot->setLocalScale(engine::Vector3::one());

    SCOPED_TRACE("A saved car read while the workshop is zoomed out.");
    engine::Transform& root = screen().GarageBuilderRoot->transform();
    const engine::Vector3 place = root.localPosition();
    // Scale and position are both changed, so a place worked out from either without allowing for
    // the zoom would come out wrong.
    root.setLocalScale(half);
    root.setLocalPosition(place + engine::Vector3{300, 100, 0});
    Preferences::setString(savedCar, saved(2));
    ASSERT_TRUE(screen().LoadParts());
    EXPECT_EQ(part(CarPartId::Front).CarIndex, 2);
    EXPECT_LT(engine::distance(frontAt(), second), 0.01f);
    EXPECT_EQ(root.localScale(), half);
    EXPECT_EQ(root.localPosition(), place + engine::Vector3(300, 100, 0));
}

TEST_F(GarageApp, AuthoringFindsTheSlotsOfWholeCarsAndNamesTheirIcons) {
    startAtTheDoors();
    const auto garage = engine::Resources::load<Garage>("Garages/wimsa");
    // A copy and not a reference, so it keeps the values from before the slots are searched anew
    // in the same garage.
    const CarPartCollection baked = *garage->GetCarPartCollection(CarPartId::Wheels);
    garage->AutoSetExteriorVariations();

    const CarPartCollection& found = *garage->GetCarPartCollection(CarPartId::Wheels);
    EXPECT_EQ(found.Variations, baked.Variations);
    EXPECT_EQ(found.ExtraVariations.at(3).Variations, baked.ExtraVariations.at(3).Variations);

    garage->AutoSetIcons();
    // Places count from 0 and the names from 01, so the third icon ends in 03.
    EXPECT_EQ(garage->GetCarPartCollection(CarPartId::Roof)->IconSprites.at(2), "Icons.Exterior.Roof.Wimsa_03");
}

}  // namespace
}  // namespace tovemark
